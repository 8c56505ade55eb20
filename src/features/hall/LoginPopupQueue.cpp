/*
 * Shows the popups that the server lists for a login one at a time, each opened by the closing of
 * the one before. The waiting entries are kept in the app-wide constants, so they survive a new
 * hall scene and can be resumed there. An entry that cannot be shown is skipped, and when none is
 * left the end callback runs. No popup opens while the player is away from the hall or the scene
 * is changing.
 */
#include "features/hall/LoginPopupQueue.h"

#include <algorithm>

#include "app/Const.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "features/hall/GiftbagPopup.h"
#include "ui/CommonPopup.h"

namespace hall {
namespace {

using base::Json;
using OnClosed = app::Routes::OnClosed;

constexpr std::string_view kGiftBagEntry = "registerReward";

bool showNotice(const Json& param, OnClosed onClosed) {
  const auto content = param["content"].toString();
  // False tells the queue that nothing opened, so it moves on; onClosed is then never called.
  if (!content) return false;
  ui::show<ui::CommonPopup>({.text = *content, .titleRes = Res::notice_title, .hideCallback = std::move(onClosed)});
  return true;
}

bool showGiftBag(OnClosed onClosed) {
  const Json reward = qv().player.getRegisterReward();
  if (reward["addMoney"].asInt64() <= 0) return false;
  // Cleared before the bag opens, so a second entry for it finds no money and is skipped.
  qv().player.setRegisterReward(Json::object());
  ui::show<GiftbagPopup>({.giftType = qv().player.getIsCreate() == 1 ? GiftType::NEWGIFTTYPE : GiftType::RETURNGIFTTYPE,
                          .addMoney = reward["addMoney"].asInt64(),
                          .giftImg = reward["giftImg"].asString(),
                          .closeCallback = std::move(onClosed)});
  return true;
}

}  // namespace

LoginPopupQueue::LoginPopupQueue(const base::Owner& hall, std::function<void()> onEnd)
    : lifetime_(hall), onEnd_(std::move(onEnd)) {}

void LoginPopupQueue::start(const Json& entries) {
  app::Const& consts = qv().consts;
  consts.loginPop = entries.items();
  // The names are noted for the launch notification, which must not repeat a screen from this
  // list. They are copied now because the queue shrinks as it is shown.
  for (const Json& entry : consts.loginPop) consts.hasShowPop.push_back(entry["name"].asString());
  showLoginNextPop();
}

void LoginPopupQueue::resume() {
  // Without this test each return to the hall would run the end callback again, and with it the
  // guide or the notification.
  if (!qv().consts.loginPop.empty()) advance();
}

// The next popup opens at once, so that a popup which its predecessor opens after closing lies above it. One that is
// swept away by a change of place reports it before the place has changed, so then the step waits until that is known.
void LoginPopupQueue::advance() {
  const auto inHall = [] { return qv().app.name == app::kHallScene && !qv().director.isChangingScene(); };
  if (!qv().popups.isRemovingAll() && inHall()) return showLoginNextPop();
  // Drops a step that is still waiting, so that two closings in a row lead to only one next popup.
  nextStep_.renewLifetime();
  engine::after(nextStep_, 0s, [this, inHall] {
    // If the player has left by then, the entry stays in the list until resume() is called.
    if (inHall()) showLoginNextPop();
  });
}

// True for a bag that is open as well as for one still waiting, since start() may already have
// taken its entry off the list.
bool LoginPopupQueue::holdsGiftBag() const {
  const auto isGiftBag = [](const Json& entry) { return entry["name"].asString() == kGiftBagEntry; };
  return qv().popups.find<GiftbagPopup>() || std::ranges::any_of(qv().consts.loginPop, isGiftBag);
}

void LoginPopupQueue::showLoginNextPop() {
  auto& entries = qv().consts.loginPop;
  while (!entries.empty()) {
    const Json entry = std::move(entries.front());
    // The entry leaves the list before it is shown, so a closing always goes on with the one after
    // it. With a notice without content followed by "sign" and "firstPay", the notice is skipped,
    // a sign-in that opens ends the loop, and "firstPay" waits.
    entries.erase(entries.begin());
    if (show(entry)) return;
  }
  onEnd_();
}

// Returns whether a popup opened. Only then will onClosed come and move the queue on.
bool LoginPopupQueue::show(const Json& entry) {
  // A popup can outlive the hall that opened it, so the callback checks the owner before it
  // touches the queue.
  const OnClosed onClosed = [this, owner = base::Owner(lifetime_)] {
    if (owner.alive()) advance();
  };
  const app::Routes& routes = qv().routes;
  const std::string name = entry["name"].asString();
  const Json& param = entry["param"];
  if (name == "turntable") return routes.openWheel(onClosed);
  if (name == "luckyNumber") return routes.openLuckyNumbers(onClosed);
  if (name == "notice") return showNotice(param, onClosed);
  if (name == "activity") return param["id"].toInt() && routes.openActivities(param["id"].toInt(), onClosed);
  if (name == "sign") return param.has("reward_info") && routes.openSignIn(param, onClosed);
  if (name == "firstPay") return routes.openFirstPay(onClosed);
  // A name that matches nothing gives false and is skipped like an entry without content.
  return name == kGiftBagEntry && showGiftBag(onClosed);
}

}  // namespace hall
