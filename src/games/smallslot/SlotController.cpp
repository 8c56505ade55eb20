/*
 * Turns pulls of the lever into spin requests and the server's answers into turning reels. A pull
 * sends the bet and sets awaitsResult_; a good answer sets slotActive_ and starts the reels; the
 * last landing clears it, shows the win and either frees the lever or schedules the next pull.
 * Together the two flags cover a spin from request to rest. Which win display is used depends on
 * whether the drawer is open.
 */
#include "games/smallslot/SlotController.h"

#include <array>
#include <optional>

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "core/PushCenter.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "games/smallslot/BetChipBar.h"
#include "games/smallslot/SlotPopup.h"
#include "games/smallslot/TurningContent.h"
#include "games/smallslot/WinViews.h"
#include "room/slots/Lever.h"
#include "ui/Audio.h"
#include "ui/Services.h"
#include "ui/TopTipManager.h"

namespace smallslot {
namespace {

using namespace engine::actions;
using protocol::smallslot::BuyReply;
// The one refusal that is explained to the player. Other codes that are not 0 end the spin without
// a tip.
constexpr int kNotEnoughChips = 1;

// The server's areas as the reels' symbols: 9 shows as 8 and 12 as 9. Nothing for an area the reels cannot show.
std::optional<int> symbolOf(int area) {
  // The order matters: 12 becomes 9 after the test for 9. With the lines swapped, 12 would become
  // 9 and then 8.
  if (area == 9) area = 8;
  if (area == 12) area = 9;
  if (area < 0 || area >= TurningContent::kSymbols) return std::nullopt;
  return area;
}

}  // namespace

// Only keeps the view and registers listeners, without touching the view's parts, because the view
// creates its controller before them. The listeners are tagged with this object, and dispose
// removes them by that tag.
SlotController::SlotController(SlotPopup& view) : view_(view) {
  auto& bus = qv().bus;
  bus.addListener(app::events::SLOT_SMALL_PLAY_RESULT, *this,
                  [this](const protocol::Packet& pack) { onPlayResultListener_(pack); });
  bus.addListener(app::events::SLOT_SMALL_CONFIG, *this,
                  [this](const protocol::Packet& pack) { onConfigListener_(pack); });
  // A request lost with the connection gets no answer.
  bus.addListener(app::GameSocket::EVT_CONNECTED, *this, [this] { awaitsResult_ = false; });
}

void SlotController::sideBarCallback_(std::string_view event) {
  if (event != "clicked") return;
  const bool opening = !isOpened_;
  // isOpened_ changes when the slide has ended, so a result that lands during it is still shown in
  // the way of the side the drawer is leaving.
  view_.run(sequence(moveTo(SlotPopup::sideBtnAminTime, {opening ? view_.getEndX() : view_.getSrcX(), view_.y()}),
                     call([this, opening] { isOpened_ = opening; })));
  view_.getAddMoneyView().stop();
}

void SlotController::handlerCallback() {
  if (awaitsResult_) return;
  const int bet = view_.getBetBar().getBet();
  if (!isOpened_) view_.getSideBar().handlerAnim();
  awaitsResult_ = true;
  qv().socket.send(protocol::smallslot::Buy{.uid = qv().player.getUid(), .bet = bet});
}

void SlotController::onPlayResultListener_(const protocol::Packet& pack) {
  const auto* result = pack.as<BuyReply>();
  if (!result) return;
  // Cleared for refusals as well, otherwise the lever would stay dead after the first one.
  awaitsResult_ = false;
  if (result->ret == kNotEnoughChips) qv().tips.showTopTip(poker::text("COMMON", "MONEY_NOT_ENOUGH"));
  if (result->ret != 0) return;
  TurningContent::Spin spin{.rewardMoney = *result};
  const int areas[] = {result->area0, result->area1, result->area2};
  // All three symbols are translated before anything changes, so an area without a symbol leaves
  // the old win, the lever and the reels as they are.
  for (int reel = 0; reel < TurningContent::kReels; ++reel) {
    const auto symbol = symbolOf(areas[reel]);
    // The reels have no symbol for it.
    if (!symbol) return;
    spin.values[reel] = *symbol;
  }
  view_.hideWinNum();
  // The flag and the lever are set before the reels start, so the state is already right when a
  // landing reports back.
  slotActive_ = true;
  view_.getHandler().setEnabled(false);
  view_.getTurningContent().start(spin);
}

void SlotController::turningContentCallback(int reel, const BuyReply& result) {
  // Runs for each landing, while everything below waits for the last reel.
  view_.freshMoney();
  if (reel != TurningContent::kReels) return;
  // Not before the last reel: a pull meanwhile would start the reels over the turning ones.
  slotActive_ = false;
  // From a rate of 10 up a win counts as big, which brings the sound and the longer pause, and the
  // big banner if the drawer is open.
  const bool bigWin = result.rate >= kBigWinRate;
  if (bigWin) ui::kit().sound.playSound(Audio::SMALL_SLOT_BIG_WIN);
  if (isOpened_) {
    if (result.winNum > 0) bigWin ? view_.showBigWin(result.winNum) : view_.updateWinNum(result.winNum);
  } else {
    view_.getSideBar().glowAnim();
    if (result.winNum > 0) {
      view_.getAddMoneyView().playAnim(result.winNum);
      view_.showHideAnim();
    }
  }
  if (view_.getAutoCheckBox().isChecked()) {
    // The pauses leave room for the banners: a small win takes 0.5 + 1.5 = 2 seconds and a big one
    // 0.5 + 2 + 0.5 = 3, against waits of 2 and 4. The lever stays disabled between automatic
    // pulls.
    view_.getHandler().schedulePull(bigWin ? kNextPullAfterBigWin : kNextPull);
  } else {
    view_.getHandler().setEnabled(true);
  }
}

void SlotController::autoCheckCallback(bool isChecked) {
  room::Lever& lever = view_.getHandler();
  if (isChecked) {
    // Nothing to schedule while the reels turn: the last landing sees the checked box and
    // continues the chain.
    if (slotActive_) return;
    lever.setEnabled(false);
    lever.schedulePull(kAutoPull);
    return;
  }
  // With the reels still turning the lever stays disabled, and the last landing enables it.
  if (!slotActive_) lever.setEnabled(true);
  lever.cancelScheduledPull();
}

void SlotController::onConfigListener_(const protocol::Packet& pack) {
  const auto* config = pack.as<protocol::smallslot::Config>();
  if (!config) return;
  view_.baseBet(*config);
  // A refused or unanswered spin schedules no further pull, so a new configuration is where a
  // broken automatic chain picks up again.
  if (!slotActive_ && view_.getAutoCheckBox().isChecked()) view_.getHandler().schedulePull(kAfterConfig);
}

void SlotController::dispose() {
  // The listeners go first, so that no packet reaches views already disposed of.
  qv().bus.removeListenersByTag(*this);
  view_.getAddMoneyView().dispose();
  view_.getAutoCheckBox().dispose();
  view_.getBetBar().dispose();
  view_.getHandler().dispose();
  view_.getSideBar().dispose();
  view_.getTurningContent().dispose();
}

}  // namespace smallslot
