/*
 * Joins the friend list, the search and the inbox as three tabs and keeps the badge on the inbox
 * tab. Choosing a tab loads its page afresh. The badge follows consts.acceptMoney, which
 * requestRedPoint renews from the server, so the value outlives the popup and also decides which
 * tab opens first.
 */
#include "features/social/FriendPopup.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "engine/Sprite.h"
#include "features/social/AddFriendPage.h"
#include "features/social/FriendInboxPage.h"
#include "features/social/FriendListPage.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using base::Json;

constexpr ui::Vec2 kBadgeOffset{-18, -14};

std::string text(std::string_view key) { return poker::text("FRIEND", key); }

}  // namespace

FriendPopup::FriendPopup(std::optional<int> defaultIndex)
    : TabbedDialog(Res::friend_pop_title,
                   {{"friends.listTab", text("TAG_FRIENDLIST")},
                    {"friends.addTab", text("TAG_ADDFRIEND")},
                    {"friends.inboxTab", text("TAG_REQUESTFRIEND")}},
                   {.name = "FriendPopup"}),
      defaultIndex_(defaultIndex),
      friends_(page(TAG_FRIENDLIST - 1).add<FriendListPage>({}, *this)),
      finder_(page(TAG_ADDFRIEND - 1).add<AddFriendPage>({}, *this)),
      inbox_(page(TAG_REQUESTFRIEND - 1).add<FriendInboxPage>({}, *this)),
      badge_([this]() -> ui::Sprite& {
        // Tab numbers count from 1 and pages and buttons from 0, hence the minus one here and
        // above: tab 3 is button 2.
        ui::UIButton& button = tabs().button(TAG_REQUESTFRIEND - 1);
        return button.add<ui::Sprite>(
            {.at = ui::Vec2{button.width(), button.height()} + kBadgeOffset, .name = "friends.badge"}, Res::Common_new);
      }()) {
  showBadge();
  // The list reloads whichever tab is showing when a friend is deleted.
  qv().bus.addListener(app::events::EVT_DELETE_FRIEND, *this, [this] { friends_.reload(); });
}

void FriendPopup::onShowed() {
  // An empty optional compares below every number, so it fails the first test and falls through to
  // the choice by acceptMoney, as does a number outside 1 to 3.
  if (defaultIndex_ >= TAG_FRIENDLIST && defaultIndex_ <= TAG_REQUESTFRIEND) return gotoTab(*defaultIndex_);
  gotoTab(qv().consts.acceptMoney == 1 ? TAG_REQUESTFRIEND : TAG_FRIENDLIST);
}

void FriendPopup::gotoTab(int tab) {
  const auto index = static_cast<std::size_t>(tab - 1);
  // Each choice loads the tab afresh, the current one too.
  if (tabs().selected() == index) return onTabSelected(index);
  tabs().select(index);
}

void FriendPopup::onTabSelected(std::size_t index) {
  showBadge();
  switch (static_cast<int>(index) + 1) {
    case TAG_FRIENDLIST:
      return friends_.reload();
    case TAG_ADDFRIEND:
      return finder_.show();
    default:
      return inbox_.reload();
  }
}

void FriendPopup::showBadge() {
  const bool onInbox = tabs().selected() == std::size_t{TAG_REQUESTFRIEND - 1};
  // The badge points to the inbox, so it is hidden while that tab is open.
  badge_.setVisible(!onInbox && qv().consts.acceptMoney == 1);
}

void FriendPopup::requestRedPoint(ui::Ref<FriendPopup> popup) {
  // The first callback stores acceptMoney before the second reads it for the badge. The popup may
  // be gone by then, so its Ref is tested; a reply without a redPoint object changes neither.
  qv().web.call("Config-load")
      .apply([](const Json& info) {
        if (!info["redPoint"].isObject()) return;
        qv().consts.acceptMoney = info["redPoint"]["acceptMoney"].asInt();
        if (qv().consts.acceptMoney != 1) qv().bus.pushEvent(app::events::EVT_FRIEND_NEW);
      })
      .then(qv().lifetime, [popup](const Json& info) {
        if (popup && info["redPoint"].isObject()) popup->badge_.setVisible(qv().consts.acceptMoney == 1);
      });
}

// The pages' calls keep the spinner up on failure, so closing the popup has to take it down.
void FriendPopup::onClearPopup() { qv().loading.hide(); }

}  // namespace social
