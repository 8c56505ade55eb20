/*
 * Plays the end of a round as a chain of timed steps. onGameOver() books the result in the model
 * and keeps the packet in pending_; deal(), settle() and finish() then follow by timer, and each
 * returns at once if pending_ is empty. finish() empties it, shows balances and streaks, and leads
 * through the own result and the jackpot, where there are any, to waitForNextGame().
 * finishPending() cuts the chain short and still books what was outstanding. overlayChain_ decides
 * whether the closing of an overlay or panel may still continue the game.
 */
#include "games/hundred/Settlement.h"

#include <array>

#include "app/Services.h"
#include "core/Services.h"
#include "games/hundred/Layout.h"
#include "games/hundred/Payouts.h"
#include "games/hundred/views/Heaps.h"
#include "games/hundred/views/Jackpot.h"
#include "games/hundred/views/PotButton.h"
#include "games/hundred/views/RegionLayer.h"
#include "games/hundred/views/TableChips.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/anim/Banner.h"
#include "room/anim/ResultOverlay.h"
#include "room/seats/Streaks.h"
#include "room/table/BettingClock.h"
#include "room/table/WaitNotice.h"
#include "room/turns/TurnsRes.h"
#include "ui/Audio.h"

namespace hundred {
namespace {

namespace messages = protocol::hundred;
using room::ownUid;

// finish() runs kClearedAfter later than the reset of the region area, which settle() starts after
// the first two of these times.
constexpr base::Seconds kSettled = TableChips::kPaysAfter + TableChips::kHomeAfter + TableChips::kClearedAfter;
constexpr base::Seconds kNobodyBet = 2s, kOwnResultShown = 4s;
// A seat's rising amount starts above its centre.
constexpr Vec2 kAmountRise{0, 40};
constexpr Vec2 kKissFrom{0, -100};  // from the top centre
constexpr int kOverlayZ = 90;
constexpr std::string_view kEndBanner = "platform/image/hundredroom/end_bet.png";

}  // namespace

Settlement::Settlement(Table& table) : table_(table), overlayChain_(base::Owner(table.scene)) {}

void Settlement::addRoutes(room::PacketRoutes& routes) { routes.to(*this, &Settlement::onGameOver); }

// Streaks are kept by uid, so they are dropped both on sitting down and on standing up; a player
// who returns starts anew.
void Settlement::onSatDown(int uid, room::SeatView&) { streaks_.forget(uid); }

void Settlement::onStoodUp(int uid) { streaks_.forget(uid); }

void Settlement::onGameOver(const messages::GameOver& over) {
  // This has to come before gameOver(): for a round still pending it resets the region area, which
  // would forget the own result the model is about to store, and it uses up pending_.
  finishPending();
  // The own balance is the server's from now on, so that a purchase while the heaps turn counts on top of it; the
  // table shows it when the chips are home.
  if (table_.model.gameOver(over, ownUid())) room::setTableBalance(table_.model.ownBalance());
  table_.views.clock.stop();
  // The steps run from timers after this handler has returned, so they need a copy of the packet.
  pending_ = over;
  qv().sound.playSound(Audio::HUNDRED_END_BET);
  table_.scene.add<room::Banner>({.at = fromCentre({}), .z = kOverlayZ}, kEndBanner, room::Banner::Entrance::pop);
  roundTimers_.delayCall(room::Banner::kShown, [this] { deal(); });
  table_.showChips();
}

void Settlement::deal() {
  if (!pending_) return;
  table_.views.heaps.deal(pending_->dealCardInfo);
  roundTimers_.delayCall(Heaps::kDealt + Heaps::kLastTurned, [this] { settle(); });
}

void Settlement::settle() {
  if (!pending_) return;
  // Without chips on the table there is nothing to fly. Emptying pending_ here skips finish(), so
  // neither amounts nor an own result are shown, just the streaks and then a pause before the
  // wait.
  if (table_.views.chips.chipCount() == 0) {
    recordStreaks(*std::exchange(pending_, std::nullopt), true);
    roundTimers_.delayCall(kNobodyBet, [this] { waitForNextGame(); });
    return;
  }
  // A region without a heap in the packet stays false and counts as lost.
  std::array<bool, kRegions> won{};
  for (const messages::Heap& heap : pending_->dealCardInfo) {
    if (heap.regionId >= 1 && heap.regionId <= kRegions) won[heap.regionId - 1] = heap.isWin == 1;
  }
  table_.views.chips.settle(won, payoutsOf(*pending_, ownUid()), table_.model.chips(),
                            [this](int uid) { return table_.placeOf(uid); });
  roundTimers_.delayCall(TableChips::kPaysAfter + TableChips::kHomeAfter, [this] { table_.resetRegionArea(); });
  roundTimers_.delayCall(kSettled, [this] { finish(true); });
}

void Settlement::finish(bool animated) {
  if (!pending_) return;
  // pending_ is emptied before anything else, so a round can't be finished twice.
  const messages::GameOver over = *std::exchange(pending_, std::nullopt);
  std::optional<std::int64_t> ownNet;
  for (const messages::Outcome& outcome : over.users) {
    if (outcome.uid == ownUid()) {
      ownNet = outcome.deltaMoney;
      // The room's balance was set from the server at the game over and may have grown by a
      // purchase since, so it is shown instead of the packet's older money. The own seat gets no
      // rising amount, as the overlay shows the result.
      table_.showOwnBalance(room::tableBalance());
      continue;
    }
    room::PlacedSeat* seat = table_.views.seats.viewOf(outcome.uid);
    if (animated && seat) showSeatResult(*seat, outcome.deltaMoney);
    table_.views.seats.updateMoney(outcome.uid, outcome.money);
  }
  if (over.isNoSeatPlayer == 1 && over.own) {
    ownNet = over.own->deltaMoney;
    table_.showOwnBalance(room::tableBalance());
  }
  recordStreaks(over, animated);
  // A round that is cut short ends here, with balances and streaks up to date but without glow,
  // overlay or jackpot.
  if (!animated) return;
  // An empty optional compares as less than 0, so a player without a result gets no glow.
  if (ownNet > 0) table_.views.ownFigure.playWinnerGlow();
  const bool jackpot = over.isPotPrize == 1;
  // The lambda copies the packet because it can be kept in pendingAfterOverlay_ long after this
  // method has returned.
  const auto afterwards = [this, over, jackpot] {
    if (jackpot) return showJackpot(over);
    waitForNextGame();
  };
  if (!ownNet) return afterwards();
  table_.views.heaps.clear();
  table_.resetRegionArea();
  showOwnResult(*ownNet);
  pendingAfterOverlay_ = afterwards;
}

// A win rises in the win digits with the winner's glow; anything else, a round sat out too, in the loss digits, as -0.
void Settlement::showSeatResult(room::PlacedSeat& seat, std::int64_t delta) {
  const bool won = delta > 0;
  table_.scene.effects().playDiceMoneyResult(won ? room::TurnsRes::winNumberPath : room::TurnsRes::loseNumberPath,
                                             room::signedAmount(delta), seat.pointAt() + kAmountRise);
  if (won) seat.playWinnerGlow();
}

// Every seated player's streak takes the round's net, and the seats show their fires.
void Settlement::recordStreaks(const messages::GameOver& over, bool animated) {
  for (const messages::Outcome& outcome : over.users) streaks_.record(outcome.uid, outcome.deltaMoney);
  room::showStreaks(table_.views.seats, streaks_, table_.scene.effects(),
                    animated ? std::optional(fromTopCentre(kKissFrom)) : std::nullopt);
}

void Settlement::showOwnResult(std::int64_t net) {
  using Kind = room::ResultOverlay::Kind;
  // Renewing ends the owners handed out earlier, so an older overlay that closes late can't
  // continue this round's chain.
  overlayChain_.renewLifetime();
  // The overlay's closing goes on with the game, unless the room cleared it or went.
  const base::Owner chain = overlayChain_;
  const room::ResultOverlay::Options options{.kind = net > 0 ? Kind::win : Kind::loss,
                                             .amount = room::ResultOverlay::amountOf(net),
                                             .onClosed = [this, chain] {
                                               if (chain.alive()) afterOwnResult();
                                             }};
  overlay_ = table_.views.overlays.add<room::ResultOverlay>({.z = kOverlayZ, .name = "hundred.overlay"}, options);
  overlayTimers_.delayCall(kOwnResultShown, [this] { overlay_.remove(); });
}

void Settlement::afterOwnResult() {
  // The step is taken out before it runs, so it runs at most once.
  if (auto next = std::exchange(pendingAfterOverlay_, nullptr)) next();
}

void Settlement::clearOwnResult() {
  // The chain is ended before overlay and panel are closed; their closing callbacks then find a
  // dead owner and don't start the jackpot or the wait.
  overlayChain_.renewLifetime();
  pendingAfterOverlay_ = nullptr;
  overlayTimers_.clearAll();
  overlay_.remove();
  if (JackpotWon* panel = jackpot_.get()) panel->hide();
}

void Settlement::showJackpot(const messages::GameOver& over) {
  // The panel's closing, by itself or at a tap, goes on with the game, unless the room cleared it or went.
  const base::Owner chain = overlayChain_;
  jackpot_ = ui::show<JackpotWon>(over, [this, chain] {
    if (chain.alive()) waitForNextGame();
  });
}

void Settlement::waitForNextGame() {
  table_.views.heaps.clear();
  table_.resetRegionArea();
  // The model has had the new pot since the game over, but the button shows it only now, after the
  // settlement.
  table_.views.pot.setAmount(table_.model.pot());
  if (!table_.model.isBettingOpen()) table_.views.waiting.show();
}

void Settlement::finishPending() {
  // This runs even with nothing pending, because finish() has already emptied pending_ when the
  // own result or the jackpot is on screen.
  clearOwnResult();
  if (!pending_) return;
  // The timers go first, so that no step of the old round can run later on the next one's table;
  // finish(false) then books the result without animation.
  roundTimers_.clearAll();
  table_.views.heaps.clear();
  table_.views.chips.clear();
  table_.resetRegionArea();
  finish(false);
}

}  // namespace hundred
