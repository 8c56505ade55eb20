/*
 * Shows the dealer queue and sends the player's choice about it. The list starts empty: the queue
 * is requested once the popup is up, and showQueue() stores the answer and has the list build its
 * rows through addRow(). The bottom button acts on the current state, which setState() changes
 * together with the button's words. Joining and leaving only send a request, so the button keeps
 * its words until the room passes on a new state.
 */
#include "room/banker/DealerQueuePopup.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/net/GameSocket.h"
#include "app/player/UserRecord.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "room/TableBalance.h"
#include "ui/ListView.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace room {
namespace {

using engine::LabelStyle;
using protocol::banker::Candidate;

// The uid that marks the house as dealer instead of a player.
constexpr int kHouse = 0;
constexpr Size kList{800, 310}, kRow{816, 102}, kRowPicture{800, 96};
constexpr Vec2 kTipAt{0, 180}, kDividerAt{0, 157}, kListAt{0, -5};
constexpr float kDividerWidth = 740, kAvatarSize = 90;
constexpr int kNameCount = 13, kNameSize = 24;

// In a row, from its bottom left corner.
constexpr Vec2 kMarkAt{64, 51}, kAvatarAt{160, 51}, kGenderAt{222, 78}, kNameAt{240, 51}, kCoinAt{560, 51},
    kAmountAt{584, 51};
constexpr LabelStyle kTipStyle{.size = 24, .box = {740, 60}};
constexpr LabelStyle kNameStyle{.size = kNameSize, .box = {300, 34}};
constexpr LabelStyle kNumberStyle{.size = 26, .bold = true};
constexpr LabelStyle kAmountStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 180};

std::string text(std::string_view key) { return poker::text("POKDENG", key); }

std::string limitTip(std::int64_t dealLimit) {
  return base::fill(text(isGoldRoom() ? "BEDEALER_TIPS2" : "BEDEALER_TIPS"), amountText(dealLimit));
}

void addPositionMark(Node& row, std::size_t index) {
  // The first entry is the dealer and gets a picture; the rest show their index, so the second row
  // reads 1, the first in the queue.
  if (index == 0) return void(row.add<Sprite>({.at = kMarkAt, .name = "queue.dealer"}, Res::PokDeng_d));
  auto& mark = row.add<Sprite>({.at = kMarkAt}, Res::dealer_queue_place);
  mark.add<Label>({.at = mark.center()}, std::to_string(index), kNumberStyle);
}

}  // namespace

DealerQueuePopup::DealerQueuePopup(DealerState state, std::int64_t dealLimit)
    : Dialog(ui::kMediumFrame, Res::be_dealer_title, {.name = kName}),
      state_(state),
      action_(addBottomButton(Slot::Middle, "queue.action", Res::Common_btn_green_big, text(dealerActionKey(state)),
                              [this] { act(); })) {
  // The market's number raises the title from its usual place; its picture keeps the words that much lower.
  title().setY(ui::kMediumFrame.titleY + qv().style.getAttr("DQueuePop", "TITLEY").asInt());
  // The limit is written once, so an open popup keeps the amount it was opened with.
  add<Label>({.at = kTipAt, .name = "queue.tip"}, limitTip(dealLimit), kTipStyle);
  add<NineSlice>({.at = kDividerAt}, Res::Common_line_2, Size{kDividerWidth, 2});
  list_ = &add<ui::ListView>({.at = kListAt, .z = 1, .name = "queue.list"}, kList);
  // The list calls this back with a row's index, and addRow() reads users_ at that index.
  list_->addNodes(kRow, [this](Node& row, std::size_t index) { addRow(row, index); });
}

void DealerQueuePopup::setState(DealerState state) {
  state_ = state;
  // Returns before the relabelling, because dealerActionKey() has no words of its own for `hidden`
  // and would give those for joining.
  if (state == DealerState::hidden) return hide();
  action_.setButtonLabelString(text(dealerActionKey(state)));
}

void DealerQueuePopup::showQueue(const std::vector<Candidate>& users) {
  if (users.empty()) return;
  // The entries are replaced before the list gets its new length, because the rows it then builds
  // read users_. In the other order an index could lie past the end of the old entries.
  users_ = users;
  list_->setLengthAndJump(users_.size());
}

void DealerQueuePopup::requestQueue() {
  // Without a connection the request is dropped, not kept for later; the rows stay as they are.
  if (qv().socket.isConnected()) qv().socket.send(protocol::banker::GetQueue{.uid = ownUid()});
}

// The limit is not asked again here: the dealer button did that before the popup opened.
void DealerQueuePopup::act() {
  using protocol::banker::Grab;
  // A tap without a connection does nothing, and for a dealer it also leaves the popup open.
  if (!qv().socket.isConnected()) return;
  switch (state_) {
    case DealerState::free:
      return qv().socket.send(Grab{.uid = ownUid(), .operType = Grab::kJoin});
    case DealerState::queued:
      return qv().socket.send(Grab{.uid = ownUid(), .operType = Grab::kLeave});
    case DealerState::dealing:
      qv().socket.send(protocol::banker::Quit{.uid = ownUid()});
      // Stepping down closes the popup at once, without waiting for the answer, unlike joining and
      // leaving.
      return hide();
    case DealerState::hidden:
      return;
  }
}

void DealerQueuePopup::addRow(Node& row, std::size_t index) {
  const Candidate& entry = users_[index];
  const bool house = entry.uid == kHouse;
  const app::UserInfo user = app::UserInfo::parse(entry.userinfo);
  // A gender of 0 counts as not given, as does empty user info.
  const bool hasGender = !entry.userinfo.empty() && user.gender != 0;
  row.add<Sprite>({.at = row.center(), .name = "queue.row." + std::to_string(entry.uid)},
                  entry.uid == ownUid() ? Res::dealer_pop_self_bg : Res::dealer_pop_item_bg)
      .setSize(kRowPicture);
  addPositionMark(row, index);

  // The house gets the stock dealer picture only when its entry names no gender; with one, its own
  // icon is shown like a player's.
  if (house && !hasGender) {
    row.add<Sprite>({.at = kAvatarAt}, Res::PokDeng_head_dealer).setSize({kAvatarSize, kAvatarSize});
  } else {
    // A player without a known gender is passed on as a boy, which agrees with the male icon
    // chosen below.
    row.add<app::Avatar>({.at = kAvatarAt}, kAvatarSize)
        .show(user.icon, hasGender ? user.gender : app::UserRecord::SEX_BOY);
  }
  if (!house) {
    const bool male = !hasGender || user.gender == app::UserRecord::SEX_BOY;
    row.add<Sprite>({.at = kGenderAt}, male ? Res::common_male_icon : Res::common_female_icon);
  }

  // The house has a fixed translated name; a player's nickname is shortened to fit the row.
  const std::string name =
      house ? text("SYSTEM_DEALER") : app::NameUtil::getNewSplitName(user.nickName, kNameCount, kNameSize);
  row.add<Label>({.at = kNameAt, .anchor = anchors::kLeft, .name = "queue.name"}, name, kNameStyle);
  // The house's row ends here, without a coin or an amount.
  if (house) return;
  row.add<Sprite>({.at = kCoinAt}, isGoldRoom() ? Res::Common_gold : Res::Common_coin_2);
  row.add<Label>({.at = kAmountAt, .anchor = anchors::kLeft, .name = "queue.money"}, amountText(entry.money),
                 kAmountStyle);
}

}  // namespace room
