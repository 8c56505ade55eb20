/*
 * Shows friend requests and chip gifts together in one list. A load brings the rows, and the list
 * is rebuilt from them, each row getting either a refuse and agree pair or a claim button. Answers
 * go out through FriendUtil and claims through the web API. Both lead back to a fresh load and a
 * new check of the popup's red point, so rows are not edited in place.
 */
#include "features/social/FriendInboxPage.h"

#include <ranges>

#include "app/Events.h"
#include "app/FriendUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "features/social/FriendPopup.h"
#include "features/social/FriendRow.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace social {
namespace {

using base::Json;
using ui::Vec2;

constexpr FriendRowLook kLook{.nameLength = 10, .nameSize = 27, .chipsAndFollow = false};
constexpr base::Seconds kReloadAfterClaim = 1.5s;

constexpr ui::Size kListSize{900, 450}, kButton{140, 60};
constexpr Vec2 kListAt{0, -70};
// Measured from a row's left edge. Buttons 140 wide centred on 660 and 812 span 590 to 730 and 742
// to 882, within the row's 900.
constexpr float kTextX = 560, kRefuseX = 660, kAgreeX = 812;

constexpr engine::LabelStyle kTextStyle{.size = 24, .maxWidth = 340};

std::string text(std::string_view key) { return poker::text("FRIEND", key); }

}  // namespace

FriendInboxPage::FriendInboxPage(FriendPopup& popup)
    : popup_(popup),
      list_(add<ui::UIListView>({.at = kListAt, .name = "inbox.list"}, kListSize)),
      empty_(add<ui::Label>({.at = kListAt, .name = "inbox.empty", .visible = false}, text("NO_FRIEND_MESSAGE"),
                            engine::LabelStyle{.size = 28, .color = ui::palette::kMuted})) {}

void FriendInboxPage::reload() {
  empty_.setVisible(false);
  qv().web.call("Friend-applyList")
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .replied(*this, [this](const Json& reply) {
        // A reply that is no object leaves the old rows standing.
        if (!reply.isObject()) return;
        // A missing ret counts as -1, so a refused reply passes on a null Json, and the update
        // still runs and clears the old rows.
        updateFriendMessageList(reply["ret"].asInt(-1) == 0 ? reply["info"] : Json());
      });
}

void FriendInboxPage::updateFriendMessageList(const Json& rows) {
  list_.removeAllItems();
  const bool empty = rows.items().empty();
  list_.setVisible(!empty);
  empty_.setVisible(empty);
  for (const Json& row : rows.items() | std::views::take(app::kMostRows)) {
    ui::Node& line = addFriendRow(popup_, list_, row, kLook);
    // An id that is present and 0 marks a friend request: {id: 0, uid: 7} gets the two answer
    // buttons, while {id: 35, gift: 500} gets a claim for 500. A row without an id is drawn as a
    // gift too, but its claim sends nothing, since onRewardBtnClicked stops on a null id.
    if (row.has("id") && row["id"].asInt() == 0) {
      addRequest(line, row["uid"].asInt());
    } else {
      addGift(line, row);
    }
  }
}

void FriendInboxPage::addRequest(ui::Node& line, int uid) {
  // The text starts at 360 and is at most 220 wide, so it ends by 580, short of the refuse button.
  line.add<ui::Label>({.at = {kTextX - 200, 0}, .anchor = ui::anchors::kLeft, .name = "inbox.text"},
                      text("ADDFRIENDTXT"), engine::LabelStyle{.size = 24, .maxWidth = 220});
  const auto answered = [this] { refreshAll(); };
  line.add<ui::UIButton>(
      {.at = {kRefuseX, 0}, .name = "inbox.refuse"},
      {.normal = Res::Common_btn_yellow_small_2,
       .size = kButton,
       .text = text("REFUSE_REQUEST"),
       .textSize = 24,
       .callback = [this, uid, answered] { app::FriendUtil::onRefuseFriendBtnClicked(uid, *this, answered); }});
  line.add<ui::UIButton>(
      {.at = {kAgreeX, 0}, .name = "inbox.agree"},
      {.normal = Res::Common_btn_green_2,
       .size = kButton,
       .text = text("AGREE_REQUEST"),
       .textSize = 24,
       .callback = [this, uid, answered] { app::FriendUtil::onAgreeFriendBtnClicked(uid, *this, answered); }});
}

void FriendInboxPage::addGift(ui::Node& line, const Json& row) {
  const std::string gift = std::to_string(row["gift"].asInt64());
  line.add<ui::Label>({.at = {kTextX, 0}, .name = "inbox.text"},
                      text("MSG_REWARD_TXT1") + gift + text("MSG_REWARD_TXT2"), kTextStyle);
  line.add<ui::UIButton>({.at = {kAgreeX, 0}, .name = "inbox.claim"},
                         {.normal = Res::Common_btn_green_2,
                          .size = kButton,
                          .text = text("REWARDTXT"),
                          .textSize = 24,
                          .callback = [this, id = row["id"]] { onRewardBtnClicked(id); }});
}

void FriendInboxPage::onRewardBtnClicked(const Json& id) {
  if (id.isNull()) return;
  // The callback holds page and popup through Ref and not through this, because the claimed chips
  // must be booked even if the popup closes before the reply.
  qv().web.call("Friend-acceptMoney", {{"id", id}})
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .apply([page = ui::Ref<FriendInboxPage>(*this), popup = ui::Ref<FriendPopup>(popup_)](const Json& info) {
        // Without a money field the balance stays as it is; the celebration depends on addMoney
        // alone.
        if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
        qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        if (const auto added = info["addMoney"].asInt64(); added > 0) app::celebrate({.money = added});
        // The reload runs on after the popup has gone, and then keeps only the red point.
        engine::after(qv().lifetime, kReloadAfterClaim, [page, popup] {
          if (page) {
            page->reload();
          } else {
            qv().web.call("Friend-applyList");
          }
          FriendPopup::requestRedPoint(popup);
        });
      });
}

void FriendInboxPage::refreshAll() {
  reload();
  FriendPopup::requestRedPoint(popup_);
}

}  // namespace social
