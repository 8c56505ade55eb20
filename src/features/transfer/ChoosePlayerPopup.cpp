/*
 * Shows the recent recipients three to a row and lets the player look up another by id. The
 * server's list fills playerList_ after the popup is shown, and curSelect_ is an index into it. A
 * lookup that succeeds puts its result in searchData_ and shows a single card instead of the list;
 * clearing the entry undoes that. OK takes the recipient from choice(), hands it to the callback
 * and closes.
 */
#include "features/transfer/ChoosePlayerPopup.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/InputField.h"
#include "ui/ListView.h"
#include "ui/UIButton.h"

namespace transfer {
namespace {

using base::Json;
using ui::Vec2;

constexpr Vec2 kEntryAt{-98, 172}, kFindAt{284, 170}, kListAt{0, -30}, kSearchCardAt{-307, 42};
constexpr ui::Size kEntrySize{548, 60}, kWellSize{960, 292}, kListSize{960, 272}, kRowSize{919, 128};
constexpr std::size_t kCellsInRow = 3, kLongestId = 10;
constexpr float kCellPitch = 307, kAvatarSize = 78;
constexpr Vec2 kAvatarAt{58, 58}, kNameAt{110, 76}, kIdAt{110, 40};
constexpr int kNameLength = 13, kNameSize = 26;
constexpr engine::LabelStyle kNameStyle{.size = kNameSize, .color = engine::kBlack, .bold = true, .maxWidth = 170};
constexpr engine::LabelStyle kIdStyle{.size = 22, .color = ui::Color::hex(0x6b5a8f), .maxWidth = 170};

void drawCell(ui::Node& cell, const app::UserInfo& player, std::string id, bool selected) {
  cell.add<ui::Sprite>({.at = cell.center(), .name = "choose.frame", .visible = selected}, Res::send_frame);
  cell.add<app::Avatar>({.at = kAvatarAt}, kAvatarSize).show(player.icon, player.gender);
  cell.add<ui::Label>({.at = kNameAt, .anchor = ui::anchors::kLeft},
                      app::NameUtil::getNewSplitName(player.nickName, kNameLength, kNameSize), kNameStyle);
  cell.add<ui::Label>({.at = kIdAt, .anchor = ui::anchors::kLeft}, std::move(id), kIdStyle);
}

}  // namespace

ChoosePlayerPopup::ChoosePlayerPopup(const base::Owner& owner, Callback callback)
    : Dialog(ui::kLargeFrame.sized({1010, 615}), Res::choose_title, {.name = "ChoosePlayerPopup", .modal = false}),
      entry_(add<ui::InputField>({.at = kEntryAt, .name = "choose.id"},
                                 {.size = kEntrySize,
                                  .placeHolder = poker::text("SENDTOOTHERS", "INPUT_PLAYER_ID"),
                                  .maxLength = kLongestId,
                                  .callback =
                                      [this](const std::string& id) {
                                        if (id.empty()) showPlayerListView();
                                      }})),
      list_(add<ui::ListView>({.at = kListAt, .z = 1, .name = "choose.list"}, kListSize)) {
  add<ui::NineSlice>({.at = kListAt}, Res::Common_pop_content, kWellSize);
  list_.addNodes(kRowSize, [this](ui::Node& row, std::size_t index) { fillRow(row, index); });
  add<ui::UIButton>({.at = kFindAt, .name = "choose.find"}, {.normal = Res::common_btn_blue_mid,
                                                             .text = poker::text("SENDTOOTHERS", "FIND"),
                                                             .callback = [this] { findPlayer(); }});
  addBottomButton(Slot::Middle, "choose.ok", Res::Common_btn_green_big, poker::text("COMMON", "OK"),
                  [this, owner, callback = std::move(callback)] {
                    if (const auto chosen = choice(); chosen && owner.alive()) callback(*chosen);
                    hide();
                  });
}

void ChoosePlayerPopup::onShowed() {
  // There is one list of recipients, which serves gold as well.
  qv().web.call("Agency-transferList", {{"type", "money"}})
      .withSpinner()
      .withTimeoutTip(app::TimeoutTip::once)
      .apply([](const Json& info) { qv().consts.SERVICE_FEE_PERCENT = info["serviceFeePercent"].asDouble(); })
      .then(*this, [this](const Json& info) { updateList(info["userList"]); });
}

void ChoosePlayerPopup::onClearPopup() {
  // A lookup may still be under way when the popup closes. The event after it brings back the
  // amount entry and OK that SendToOthersPopup hid when it opened this one.
  qv().player.cancelRequestUserInfoByFieldV2();
  qv().bus.pushEvent(app::events::EVT_CHOOSEFRIEND);
}

void ChoosePlayerPopup::updateList(const Json& userList) {
  for (const Json& user : userList.items()) {
    // A user whose uid is no number is left out, so indexes count playerList_ and not the server's
    // array.
    if (const auto uid = user["uid"].toInt()) playerList_.push_back({*uid, app::UserInfo::from(user)});
  }
  // Rounds up: 7 players give (7 + 2) / 3 = 3 rows, and none give 0.
  list_.setLengthAndJump((playerList_.size() + kCellsInRow - 1) / kCellsInRow);
}

void ChoosePlayerPopup::fillRow(ui::Node& row, std::size_t rowIndex) {
  const std::size_t first = rowIndex * kCellsInRow;
  // The last row may be short: with 7 players row 2 starts at 6 and ends at min(9, 7), which
  // leaves one cell.
  for (std::size_t index = first; index < std::min(first + kCellsInRow, playerList_.size()); ++index) {
    const auto select = [this, index] {
      // The frame follows curSelect_ only when a row is filled, so the rows are reloaded to move
      // it.
      curSelect_ = index;
      list_.reloadRows();
    };
    const Vec2 at = row.center() + Vec2{kCellPitch * (index - first) - kCellPitch, 0};
    auto& cell = row.add<ui::UIButton>({.at = at, .name = base::fill("choose.player.%s", index + 1)},
                                       {.normal = Res::choose_item_bg, .callback = select});
    drawCell(cell, playerList_[index].info, playerList_[index].idText(), index == curSelect_);
  }
}

void ChoosePlayerPopup::findPlayer() {
  if (entry_.getText().empty()) return qv().tips.showTopTip(poker::text("FRIEND", "NO_MID_ERROR"));
  if (!base::parseDouble(entry_.getText())) return;
  const auto tellNoPlayer = [] { qv().tips.showTopTip(poker::text("SENDTOOTHERS", "NO_PLAYER")); };
  // Cut or wrapped to fit, a number that is no id would name somebody else.
  const auto number = base::parseInt(entry_.getText());
  // Ten digits can exceed an int: 4000000000 parses but is out of range, and 12.5 is a number but
  // not a whole one. Both are answered as an unknown player.
  if (!number || !std::in_range<int>(*number)) return tellNoPlayer();

  const int id = static_cast<int>(*number);
  // An answer without a name counts as no player; the list or card shown before then stays, and so
  // does the choice.
  qv().player.requestUserInfoByFieldV2(
      id, Json::array({"icon", "gender", "name"}), *this,
      [this, id, tellNoPlayer](const Json& info) { info.has("name") ? showSearchPlayer(info, id) : tellNoPlayer(); });
}

void ChoosePlayerPopup::showSearchPlayer(const Json& data, int playerId) {
  searchData_ = {playerId, app::UserInfo::from(data)};
  list_.setVisible(false);
  searchCard_.remove();
  searchCard_ = add<ui::Sprite>({.at = kSearchCardAt, .name = "choose.found"}, Res::choose_item_bg);
  drawCell(*searchCard_, searchData_->info, std::to_string(playerId), true);
}

void ChoosePlayerPopup::showPlayerListView() {
  // choice() prefers searchData_, so it must be emptied here for the list's selection, kept in
  // curSelect_ meanwhile, to count again.
  searchData_.reset();
  searchCard_.remove();
  list_.setVisible(true);
}

std::optional<Recipient> ChoosePlayerPopup::choice() const {
  // A found player wins over the list. Otherwise the selected one is taken, which is the first
  // until a cell is tapped. With an empty list 0 >= 0 holds and the empty searchData_ is returned,
  // so OK only closes.
  if (searchData_ || curSelect_ >= playerList_.size()) return searchData_;
  return playerList_[curSelect_];
}

}  // namespace transfer
