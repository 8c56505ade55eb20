/*
 * Turns the server's hold'em messages into the state of one hand and into calls on the table's
 * views. A hand runs from game start through hole cards, board and showdown to the payout, and
 * hand_ holds what is known of it. Delayed steps of the hand wait in handTimers_, so that a
 * showdown or a new hand can drop them together. Views are looked up by uid each time, since
 * players may leave between a message and its delayed step.
 */
#include "games/texas/DiceRoomController.h"

#include "app/Events.h"
#include "app/Services.h"
#include "games/texas/views/AnimManager.h"
#include "games/texas/views/DealerManager.h"
#include "games/texas/views/PublicCardManager.h"
#include "protocol/messages/Connection.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/betting/ActionBar.h"
#include "room/betting/FeltChips.h"
#include "room/betting/PreActionBar.h"
#include "room/table/DealerFigure.h"
#include "ui/Audio.h"

namespace texas {

namespace {

namespace betting = protocol::betting;
namespace messages = protocol::texas;
using room::ownUid;
using Lift = PublicCardManager::Lift;

constexpr base::Seconds kCardGap = 0.08s;
// The type is shown only after the new cards have had time to land. The river passes 0s and shows
// it at once.
constexpr base::Seconds kTypeAfterFlop = 0.7s, kTypeAfterTurn = 0.3s;
constexpr base::Seconds kPotGap = 0.7s, kCheerAfterPot = 0.7s;
// The flop fills board slots 0 to 2, so the turn and river take 3 and 4.
constexpr std::size_t kTurnSlot = 3, kRiverSlot = 4;

// A stand-up in the middle of a hand may be refused.
room::Family bettingFamily() {
  room::Family family = room::families::table();
  family.standMayBeRefused = true;
  return family;
}

}  // namespace

DiceRoomController::DiceRoomController(room::RoomScene& scene, const Context& ctx)
    : RoomController(scene, ctx.seatManager,
                     {.roundEnd = messages::SVR_TEXAS_END,
                      .roomUpdate = app::events::TEXAS_ROOM_UPDATE,
                      .family = bettingFamily(),
                      .amount = room::SeatAmount::stack,
                      .asksSlotConfig = true}),
      scene_(scene),
      ctx_(ctx),
      // A ring that is drawn again starts from empty.
      clock_(ctx.seatManager, room::TurnClock::Redrawn::whole) {
  addFlow(clock_);
  addFlow(betting_);
  // The account's balances are not the stack, which is all that this table shows.
  routes.swallow<protocol::RefreshMoney>();
  using Self = DiceRoomController;
  routes.to(*this, &Self::enterGame, &Self::onGameStart, &Self::onHoleCards, &Self::onFlop, &Self::onTurnCard,
            &Self::onRiverCard, &Self::onShowdown, &Self::onPotsPaid, &Self::onEnd, &Self::onTipped);
}

// False for an own player who has folded, even though that player was dealt in; showMyCardType
// relies on the difference.
bool DiceRoomController::getISIngame() const { return hand_.isPlaying(ownUid()); }

void DiceRoomController::onSatDown(int uid, room::SeatView&) {
  // A new sitter isn't part of the running hand, so an entry left under the same uid must go.
  // onGameStart adds them to the next one.
  hand_.players.erase(uid);
  if (uid != ownUid()) return;
  showSeatButton();
  redrawHand();
}

void DiceRoomController::onStoodUp(int uid) {
  // The hand is updated for any player who leaves; the bars and buttons below concern the own
  // player alone.
  hand_.standUp(uid);
  if (uid != ownUid()) return;
  showSeatButton();
  ctx_.bottomManager.hideNode();
  ctx_.bottomWaitManager.hideNode();
  ctx_.publicCardManager.hideBigCard();
}

void DiceRoomController::showSeatButton() {
  // Exactly one of the two buttons shows: stand up while seated, change while watching.
  scene_.setStandUpBtnVisible(ctx_.seatManager.isSelfSeated());
  scene_.setChgBtnVisible(!ctx_.seatManager.isSelfSeated());
}

void DiceRoomController::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  const SeatView* tipper = ctx_.seatManager.viewOf(tipped.uid);
  // A watcher has no seat to throw the chip from, so the start point is left empty.
  ctx_.animManager.playSendChipAnimation(tipper ? std::optional(tipper->pointAt()) : std::nullopt, tipped.tips);
  // A watcher has no stack and pays from the account.
  ctx_.seatManager.updateMoney(tipped.uid, tipper ? tipped.curry : tipped.money);
}

// The end of the last hand may have been skipped.
void DiceRoomController::onGameStart(const messages::GameStart& start) {
  // Must come first: it replaces hand_, which the lines below fill with the dealer, blinds and
  // players.
  clearHand();
  ctx_.publicCardManager.gameEnd();
  // Comes before the blinds are posted, because it gives the felt chips their unit.
  setSmallBlind(start.smallblin);
  hand_.dealer = ctx_.seatManager.rotation().seat(start.dealer);
  if (hand_.dealer) ctx_.feltChips.showBanker(placeOf(*hand_.dealer));
  qv().sound.playSound(Audio::CALL);
  postBlind(start.smallblindseatid, start.smallblin);
  postBlind(start.bigblindseatid, start.bigblind);
  for (const betting::Entrant& entrant : start.users) {
    // Entrants without a known seat are left out of the hand and so get no cards.
    if (!seatOf(entrant.uid)) continue;
    hand_.players[entrant.uid] = Status::playing;
    ctx_.seatManager.updateMoney(entrant.uid, entrant.curry);
    ctx_.seatManager.setWaiting(entrant.uid, false);
  }
}

// Everyone gets a first card, from the dealer's left round to the dealer, before anyone gets a second.
void DiceRoomController::onHoleCards(const messages::HoleCards& cards) {
  // Kept before the dealer check: with no dealer nothing is dealt here, but finishDealing can
  // still lay the cards at showdown.
  hand_.ownCards = {cards.card1, cards.card2};
  if (!hand_.dealer) return;
  // Counts cards, not seats, so an empty seat leaves no pause. With three players the first cards
  // go at 0, 0.08 and 0.16 s, the second ones from 0.24 s.
  int dealt = 0;
  for (std::size_t index = 0; index < hand_.ownCards.size(); ++index) {
    for (int step = 1; step <= UserNum; ++step) {
      // Steps run from 1 to UserNum and wrap, so the last step comes back to the dealer's own
      // seat.
      const room::SeatedPlayer* player = ctx_.seatManager.findAt((number(*hand_.dealer) + step) % UserNum);
      if (!player || !hand_.isDealtIn(player->uid)) continue;
      // Keeps the uid, not the player pointer, since the player may be gone when the card is due;
      // dealCard looks the seat up again.
      handTimers_.delayCall(kCardGap * dealt++,
                            [this, uid = player->uid, index] { dealCard(uid, index, Motion::animated); });
    }
  }
}

void DiceRoomController::onTurnStarted(int uid) {
  if (SeatView* view = ctx_.seatManager.viewOf(uid))
    view->userTurnsAnim([&dealer = ctx_.dealerManager.figure()] { dealer.knock(); });
}

void DiceRoomController::showActionBar(const Turn& turn) { ctx_.bottomManager.showNode(turn, smallBlind_); }

void DiceRoomController::hideActionBar() { ctx_.bottomManager.hideNode(); }

void DiceRoomController::showPreActions(std::int64_t toCall, std::int64_t stack) {
  ctx_.bottomWaitManager.showNode(toCall, stack);
}

void DiceRoomController::hidePreActions() { ctx_.bottomWaitManager.hideNode(); }

const PreAction& DiceRoomController::readyAnswer() const { return ctx_.bottomWaitManager.getState(); }

void DiceRoomController::showStatus(int uid, Status status) {
  // The uid must belong to a seated player here.
  SeatView& view = *ctx_.seatManager.viewOf(uid);
  view.showStatus(status);
  if (status != Status::folded) return;
  view.fold();
  // Empty marks take the highlight off the own cards and the board, as the folded hand can't win.
  if (view.isOwn()) markOwnHand({});
}

void DiceRoomController::onFlop(const messages::Flop& flop) {
  dealBoard(0, std::array{flop.card1, flop.card2, flop.card3}, Motion::animated, kTypeAfterFlop);
}

void DiceRoomController::onTurnCard(const messages::TurnCard& turn) {
  dealBoard(kTurnSlot, std::array{turn.card}, Motion::animated, kTypeAfterTurn);
}

void DiceRoomController::onRiverCard(const messages::RiverCard& river) {
  dealBoard(kRiverSlot, std::array{river.card}, Motion::animated, 0s);
}

// What is still waiting to be dealt or marked would spoil the marks of the winning hand.
void DiceRoomController::onShowdown(const messages::Showdown& showdown) {
  // The order matters. Clearing drops waiting cards and the delayed card type, so the next two
  // calls do both at once. Then the own marks are removed, to leave only those that showHand sets
  // for the winning hand.
  handTimers_.clearAll();
  finishDealing();
  showMyCardType();
  markOwnHand({});
  endBetting();
  for (const messages::ShownHand& shown : showdown.users) {
    if (shown.flag == 1) showHand(shown);
  }
}

void DiceRoomController::onPotsPaid(const betting::PotsPaid& paid) {
  endBetting();
  for (SeatView* view : ctx_.seatManager.views()) view->hideAllinAnim();
  // The first pot is paid after 0.7 s, the second after 1.4 s. Each timer holds its own copy of
  // the pot, because the message may not outlive this call.
  for (std::size_t index = 0; index < paid.pots.size(); ++index)
    handTimers_.delayCall(kPotGap * (index + 1), [this, index, pot = paid.pots[index]] { payOut(index, pot); });
}

void DiceRoomController::onEnd(const messages::End& end) {
  // Also drops pots whose payout timer hasn't run yet.
  clearHand();
  ctx_.publicCardManager.gameEnd();
  // A watcher has no stack, so the packet says nothing of their balance.
  if (ctx_.seatManager.isSelfSeated()) ctx_.seatManager.updateMoney(ownUid(), end.curry);
}

void DiceRoomController::setSmallBlind(std::int64_t smallBlind) {
  // The cleaned value is stored once and shared, so the action bar, the chips and the dealer work
  // from the same small blind.
  smallBlind_ = saneAmount(smallBlind);
  ctx_.feltChips.setUnit(smallBlind_);
  ctx_.dealerManager.setSmallBlind(smallBlind_);
}

void DiceRoomController::postBlind(int seatId, std::int64_t amount) {
  const auto seat = ctx_.seatManager.rotation().seat(seatId);
  // A seat id that the rotation can't place posts nothing.
  if (!seat) return;
  hand_.bets[*seat] = saneAmount(amount);
  ctx_.feltChips.bet(placeOf(*seat), amount, Motion::animated);
  ctx_.feltChips.updateBetMoney(placeOf(*seat), amount);
}

void DiceRoomController::dealCard(int uid, std::size_t index, Motion motion) {
  SeatView* view = ctx_.seatManager.viewOf(uid);
  if (!view) return;
  // A zero card means that the own hand isn't known yet, so nothing is laid. The own player gets
  // cards even after folding, while others must still be playing.
  const bool hasOwnCards = hand_.isDealtIn(uid) && hand_.ownCards[0] != 0 && hand_.ownCards[1] != 0;
  if (!(view->isOwn() ? hasOwnCards : hand_.isPlaying(uid))) return;
  if (motion == Motion::animated) qv().sound.playSound(Audio::DELIVER_CARD);
  view->showHandcard(index, facesOf(uid), motion);
}

// A backlog, or blinds that put everyone all-in, can bring the showdown before the last card has landed.
void DiceRoomController::finishDealing() {
  for (const SeatView* view : ctx_.seatManager.views()) {
    if (view->holdsBothCards()) continue;
    // Lays both cards again even if one has landed, at once and without sound.
    for (std::size_t index = 0; index < hand_.ownCards.size(); ++index) dealCard(view->uid(), index, Motion::instant);
  }
}

void DiceRoomController::dealBoard(std::size_t first, std::span<const int> cards, Motion motion,
                                   base::Seconds typeAfter) {
  // Stored before the type is worked out, since showMyCardType evaluates hand_. The cards must fit
  // from first on: the river puts one card in slot 4.
  std::ranges::copy(cards, hand_.board.begin() + first);
  ctx_.dealerManager.setLogoShown(false);
  ctx_.publicCardManager.deal(first, cards, motion);
  if (typeAfter == 0s) return showMyCardType();
  handTimers_.delayCall(typeAfter, [this] { showMyCardType(); });
}

// A player who has folded still sees what the hand would be, without marks.
void DiceRoomController::showMyCardType() {
  SeatView* own = ctx_.seatManager.viewOf(ownUid());
  if (!own || !hand_.isDealtIn(ownUid())) return;
  const rules::PokerEvaluator evaluator = hand_.evaluate(hand_.ownCards);
  const auto best = evaluator.getPokerHand();
  own->showMyCardType(best ? std::optional(best->type) : std::nullopt);
  // With no hand to name yet, the type is cleared above and the marks stay as they are.
  if (best && getISIngame()) markOwnHand(evaluator.getSpecialPokers());
}

void DiceRoomController::markOwnHand(CardMarks marks) {
  // Hidden first so that marks from an earlier street don't stay beside the new ones.
  ctx_.publicCardManager.hideBigCard();
  ctx_.publicCardManager.showBigCard(marks, Lift::none);
  if (SeatView* own = ctx_.seatManager.viewOf(ownUid())) own->markCards(marks);
}

void DiceRoomController::showHand(const messages::ShownHand& shown) {
  const Hand::Cards cards{shown.card1, shown.card2};
  SeatView* view = ctx_.seatManager.viewOf(shown.uid);
  if (view) view->reveal(cards);
  // Evaluated even when the player has left, so the winning cards on the board can still be
  // raised.
  const auto best = hand_.evaluate(cards).getPokerHand();
  if (shown.isBigCardType != 1 || !best) return;
  if (view) view->markCards(best->cards);
  ctx_.publicCardManager.showWinCardType(best->type);
  ctx_.publicCardManager.showBigCard(best->cards, Lift::raised);
}

void DiceRoomController::payOut(std::size_t index, const betting::PaidPot& pot) {
  std::vector<Place> places;
  for (const betting::Winner& winner : pot.users) {
    const SeatView* view = ctx_.seatManager.viewOf(winner.uid);
    // A winner without a seat gets no place on the felt and no balance update; the other winners
    // of the pot are still handled.
    if (!view) continue;
    places.push_back(view->place());
    ctx_.seatManager.updateMoney(winner.uid, winner.money);
    if (winner.money <= 0) continue;
    // Runs in the scene's pool, not handTimers_, so the cheer still comes if the hand is cleared
    // within 0.7 s. The seat is looked up again because the winner may have left by then.
    sceneSchedulerPool.delayCall(kCheerAfterPot, [this, uid = winner.uid] {
      if (SeatView* seat = ctx_.seatManager.viewOf(uid)) seat->playDiceResultAnim();
    });
  }
  ctx_.feltChips.payOut(index, pot.money, places);
}

void DiceRoomController::endBetting() {
  betting_.endBetting();
  ctx_.bottomWaitManager.resBtnState();
}

void DiceRoomController::clearHand() {
  // Comes first so that no waiting card or payout of the old hand can reach the new one. The board
  // isn't cleared here: onGameStart and onEnd call gameEnd themselves.
  handTimers_.clearAll();
  endBetting();
  hand_ = {};
  for (SeatView* view : ctx_.seatManager.views()) view->endGame();
  ctx_.feltChips.hideChips();
  ctx_.dealerManager.setLogoShown(true);
}

// Empty both for a uid that isn't seated and for a seat id that the rotation can't place.
std::optional<room::Seat> DiceRoomController::seatOf(int uid) const {
  const room::SeatedPlayer* player = ctx_.seatManager.find(uid);
  return player ? ctx_.seatManager.rotation().seat(player->seatId) : std::nullopt;
}

// Other players' cards are dealt with empty faces; showHand reveals them at showdown.
Hand::Cards DiceRoomController::facesOf(int uid) const { return uid == ownUid() ? hand_.ownCards : Hand::Cards{}; }

}  // namespace texas
