/*
 * Connects the app's routes to this feature's screens, so that callers open them through the
 * routes without including their headers. Each handler captures nothing and creates its screen
 * when the route is called.
 */
#include "features/social/Feature.h"

#include "app/Routes.h"
#include "app/Services.h"
#include "features/social/FeedbackPopup.h"
#include "features/social/FriendPopup.h"
#include "features/social/GiftMallPopup.h"
#include "features/social/MessagePopup.h"
#include "features/social/PlayerCard.h"
#include "features/social/RankListPopup.h"
#include "features/social/SettingPopup.h"

namespace social {

void install() {
  app::Routes& routes = qv().routes;
  routes.openFriends.set([](std::optional<int> tab) { ui::show<FriendPopup>(tab); });
  // The card is requested by player id instead of being shown directly like the popups.
  routes.openPlayerCard.set([](int uid, app::CardAvatar avatar) { PlayerCard::request(uid, avatar); });
  routes.openMessages.set([] { ui::show<MessagePopup>(); });
  routes.openFeedback.set([] { ui::show<FeedbackPopup>(); });
  routes.openSettings.set([] { ui::show<SettingPopup>(); });
  routes.openRanks.set([] { ui::show<RankListPopup>(); });
  routes.openGiftShop.set([](const app::GiftShopRequest& request) { ui::show<GiftMallPopup>(request); });
}

}  // namespace social
