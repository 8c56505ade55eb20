/*
 * Each packet comes in through the routes set up in the constructor; its handler changes the model
 * first and then has the cards, buttons and seats show the new state. Taps go the other way: a
 * button only sends a request, and the cards move when the server's answer arrives. A round runs
 * from start through turns, draws and discards to onResult, which spreads its display over several
 * seconds. Those delayed steps sit in separate pools, because a new round must cancel some of them
 * and not others.
 */
#include "games/king/DiceRoomController.h"

#include <algorithm>

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "room/TableBalance.h"
#include "room/anim/ResultOverlay.h"
#include "room/turns/TurnRoomScene.h"
#include "ui/Audio.h"

namespace king {
namespace {

namespace wire = protocol::king;
using room::ownUid;
using Result = wire::Result;

constexpr Vec2 kAutoPlayButton{0, -262};
constexpr base::Seconds kDiscardButtonAfter = 0.8s, kCallBalancesAfter = 2s;
// The table is cleared at 5s, after the latest reveal and money step of a result, which come at
// 1.5s and 3s for a PK.
constexpr base::Seconds kBadgesAfter = 1s, kShowCardsSound = 1s, kTableClearedAfter = 5s;
constexpr base::Seconds kOverlayAfter = 5s, kOverlayShown = 5s, kWaitTipAfter = 7s;
// Both ends count: 3 and 8 are special, 2 and 9 are not.
constexpr int kFirstSpecial = 3, kLastSpecial = 8;

room::ControllerOptions controllerOptions() {
  return {.roundEnd = Result::kCommand,
          .alsoKept = {protocol::AutoPlay::kCommand},
          .roomUpdate = app::events::GAPLE_ROOM_UPDATE,
          .tellsIdleStand = false};
}

// The own entry takes the app's own user info instead of parsing the packet's; everyone else's is
// parsed. The order of the reply is kept, and no users give an empty list.
std::vector<room::SeatedPlayer> playersOf(const wire::LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const wire::Player& user : reply.users) {
    const bool own = user.uid == ownUid();
    players.push_back(
        {user.uid, user.seatId, user.money, own ? app::UserInfo::own() : app::UserInfo::parse(user.userinfo)});
  }
  return players;
}

bool isSpecial(int cardtype) { return cardtype >= kFirstSpecial && cardtype <= kLastSpecial; }

bool isPk(int type) { return type == Result::kPkWon || type == Result::kPkLost; }

}  // namespace

// The model and the touch manager must exist before the bottom manager, which takes references to
// both; the order of the fields in the header ensures it. The callbacks hold this, so they must
// not be called after the controller is gone.
DiceRoomController::DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats)
    : TurnRoomController(scene, seats, controllerOptions(), {.buttonAt = kAutoPlayButton},
                         room::TurnClock::Redrawn::partly),
      scene_(scene),
      nodes_(nodes),
      seatManager_(seats),
      touchManager_(nodes, seats,
                    {.pk = [this] { send(wire::Pk{ownUid()}); },
                     .get = [this] { send(wire::GetCard{ownUid()}); },
                     .discard =
                         [this] {
                           // The selection is read at the moment of the press, so it holds the
                           // taps made up to then.
                           send(wire::OutCard{ownUid(), model_.selection()});
                         }}),
      bottomManager_(nodes, model_, seats, touchManager_) {
  bottomManager_.onTap = [this](int card) { tapCard(card); };
  bottomManager_.isTrustShip = [this] { return isTrustShip(); };
  using Self = DiceRoomController;
  // A handler receives nothing until it is listed here; declaring it is not enough.
  routes.to(*this, &Self::enterGame, &Self::start, &Self::broadcastAction, &Self::onGetCardReply, &Self::onDrew,
            &Self::onDiscarded, &Self::onOutCardReply, &Self::onPkReply, &Self::onCallPaid, &Self::onResult);
}

void DiceRoomController::send(const protocol::MessageRef& message) const { qv().socket.send(message); }

// Cancels the wait tip and the overlay's removal, but not an overlay still due in overlayStart_,
// which therefore appears even after this call.
void DiceRoomController::clearResultAnim() {
  overlaySteps_.clearAll();
  nodes_.cardsTipNode.removeAllChildren();
}

void DiceRoomController::onAutoPlayChanged() {
  nodes_.touchNode.setVisible(!isTrustShip());
  isTrustShip() ? bottomManager_.myCardsAddDark() : bottomManager_.myCardsRemoveDark();
}

// The result steps go first: a clean-up still pending from the last round would otherwise empty
// the hand just dealt. The overlay's pools are left running.
void DiceRoomController::clearTable() {
  resultSteps_.clearAll();
  model_.clear();
  bottomManager_.reset();
  touchManager_.reset();
  seatManager_.cancelAmounts();
}

void DiceRoomController::onReadyTime(const protocol::ReadyTime& ready) {
  clearTable();
  touchManager_.hidePokersNode();
  TurnRoomController::onReadyTime(ready);
}

void DiceRoomController::onSatDown(int uid, room::SeatView& view) {
  TurnRoomController::onSatDown(uid, view);
  if (uid != ownUid()) return;
  // The table has turned: everything is laid again at its new place.
  seatManager_.cancelAmounts();
  // The model is not touched, so restore lays again just what reset took away.
  bottomManager_.reset();
  bottomManager_.restore();
  touchManager_.hideBanker();
  // The banker's uid is read after hideBanker, so hiding has to keep it.
  touchManager_.showBanker(touchManager_.getBankerUid());
}

void DiceRoomController::onStoodUp(int uid) {
  if (uid == ownUid()) {
    touchManager_.hideAllBtn();
    touchManager_.hidePokerPoint();
    scene_.notStartTipNode().setVisible(false);
  }
  // The count is set to zero before the backs are laid, since they are drawn from the model.
  model_.setCardNum(uid, 0);
  bottomManager_.layBacks(uid);
  // Somebody standing up in mid-round leaves the other cards lying; the table is emptied only when
  // no round runs and the own player is not in a hand.
  if (!scene_.isInHand() && !model_.isRunning()) {
    bottomManager_.reset();
    touchManager_.reset();
  }
  TurnRoomController::onStoodUp(uid);
}

// The table is cleared before the reply is checked, so a refused login leaves no old cards behind.
// With a negative dealerId nobody's waiting mark is set and the own player does not count as dealt
// in.
void DiceRoomController::enterGame(const wire::LoginReply& reply) {
  clearTable();
  touchManager_.hideBanker();
  touchManager_.hidePokersNode();
  if (!acceptTurnLogin(reply.ret, reply.level)) return;
  touchManager_.setBetTx(reply.bet);
  seatManager_.restore(playersOf(reply));
  model_.restore(reply, ownUid());
  if (reply.dealerId >= 0) {
    for (const wire::Player& user : reply.users) seatManager_.setWaiting(user.uid, user.state != wire::kPlaying);
  }
  const bool dealtIn = reply.dealerId >= 0 && model_.isDealtIn();
  if (!dealtIn && !reply.users.empty()) showWait();
  if (reply.tstatus == wire::kPlaying) restoreGame(reply);
}

void DiceRoomController::restoreGame(const wire::LoginReply& reply) {
  const bool dealtIn = reply.dealerId >= 0 && model_.isDealtIn();
  scene_.setInHand(dealtIn);
  if (dealtIn) scene_.setChgBtnVisible(false);
  bottomManager_.restore();
  touchManager_.showBanker(model_.dealerUid());
  touchManager_.setPokerNum(model_.deckLeft());
  touchManager_.showPokersNode();
  // If nobody sits at the acting seat, the cards are still restored but no clock starts.
  const room::SeatedPlayer* mover = seatManager_.findAt(reply.actionSeatId);
  if (!mover) return;
  if (mover->uid == ownUid()) {
    if (reply.actiontype == wire::kChoiceTurn) {
      if (reply.canOut == 1) {
        // The call matches the discard of the player before, in seat order.
        std::vector<wire::RoundPlayer> order = reply.playerUsers;
        std::ranges::sort(order, {}, &wire::RoundPlayer::seatId);
        const auto own = std::ranges::find(order, ownUid(), &wire::RoundPlayer::uid);
        // The first in seat order follows the last. With seats 0, 2 and 3, the player at 2 looks
        // at the cards of seat 0, and the player at 0 at those of seat 3.
        if (own != order.end()) model_.setLastCard((own == order.begin() ? order.back() : *(own - 1)).cards);
      }
      offerChoice(reply.canOut == 1);
    } else if (reply.actiontype == wire::kDiscardTurn) {
      bottomManager_.checkMyPoker(true);
      // Shown at once, unlike in a live turn, where the button waits 0.8s.
      touchManager_.showOutcardBtn();
    }
  }
  startTurn(mover->uid, reply.time);
}

void DiceRoomController::start(const wire::Start& start) {
  clearResultAnim();
  clearTable();
  std::vector<const room::SeatedPlayer*> seated;
  for (const room::SeatedPlayer& player : seatManager_.players()) seated.push_back(&player);
  std::ranges::sort(seated, {}, &room::SeatedPlayer::seatId);
  // Round the table from the dealer.
  const auto dealer = std::ranges::find(seated, start.dealerUid, &room::SeatedPlayer::uid);
  // With seats 0, 1, 3 and 4 and the dealer at 3, the order becomes 3, 4, 0, 1. If the dealer is
  // not found, plain seat order stays.
  if (dealer != seated.end()) std::ranges::rotate(seated, dealer);
  std::vector<int> order;
  for (const room::SeatedPlayer* player : seated) order.push_back(player->uid);

  // The deal has to precede beginGame, which asks whether the own player is dealt in, and the
  // animation, which draws from the model.
  model_.deal(start.dealerUid, order, start.cards, ownUid());
  beginGame(model_.isDealtIn());
  touchManager_.setPokerNum(GapleConst::kFullDeck);
  touchManager_.showBanker(start.dealerUid);
  touchManager_.showPokersNode();
  bottomManager_.dealerCardAnim(order);
  if (isTrustShip()) bottomManager_.myCardsAddDark();
  coverAgain();
}

void DiceRoomController::broadcastAction(const wire::Turn& turn) {
  startTurn(turn.uid, turn.time);
  if (turn.uid != ownUid()) return touchManager_.hideAllBtn();
  if (turn.type == wire::kChoiceTurn) offerChoice(turn.cancall == 1);
  if (turn.type == wire::kDiscardTurn) touchManager_.showOutcardBtnAfter(kDiscardButtonAfter);
}

// A call is offered only if the server allows it, a last discard is known, auto play is off and
// preselectCall succeeds. Under auto play the checks stop before preselectCall, so the selection
// stays as it was.
void DiceRoomController::offerChoice(bool mayCall) {
  if (isTrustShip()) {
    bottomManager_.myCardsRemoveDark();
  } else {
    qv().sound.playSound(Audio::QIUQIU_TURN);
  }
  const std::optional<int> last = model_.lastCard();
  const bool offersCall = mayCall && last && !isTrustShip() && model_.preselectCall(*last);
  if (mayCall && last && !isTrustShip()) bottomManager_.showSelection();
  touchManager_.showActionBtn(offersCall);
}

void DiceRoomController::tapCard(int card) {
  if (isTrustShip()) return;
  // The model is told which buttons are showing just before each tap, because that decides what
  // the tap may select. The discard button takes precedence over the choice buttons.
  model_.setOffer(touchManager_.getIsShowOutcardBtn()  ? Offer::discard
                  : touchManager_.getIsShowActionBtn() ? Offer::choice
                                                       : Offer::nothing);
  if (model_.tap(card)) bottomManager_.showSelection();
}

// Only ret 0 brings a card; 1 just hides the buttons and other values change nothing. A nexttype
// of 1 leads to another choice and 2 to a discard.
void DiceRoomController::onGetCardReply(const wire::GetCardReply& reply) {
  if (reply.ret == 1) touchManager_.hideAllBtn();
  if (reply.ret != 0) return;
  if (reply.nexttype == 1) {
    offerChoice(false);
  } else {
    touchManager_.hideActionBtn();
    if (reply.nexttype == 2) touchManager_.showOutcardBtnAfter(kDiscardButtonAfter);
  }
  model_.setDeckLeft(reply.pokernum);
  touchManager_.setPokerNum(model_.deckLeft());
  startTurn(ownUid(), reply.time);
  // The card is drawn on screen only if the model accepts it, which keeps the two in step.
  if (model_.take(reply.card)) bottomManager_.getACard(reply.card);
}

void DiceRoomController::onDrew(const wire::Drew& drew) {
  startTurn(drew.uid, drew.time);
  model_.setDeckLeft(drew.cards);
  touchManager_.setPokerNum(model_.deckLeft());
  // The own card's face is not in this packet; it arrives with GetCardReply, so only the clock,
  // the deck and the choice change here.
  if (drew.uid == ownUid()) return offerChoice(false);
  model_.drew(drew.uid);
  bottomManager_.userGetACard(drew.uid);
}

void DiceRoomController::onDiscarded(const wire::Discarded& discarded) {
  // Each time the dealer discards, the old piles go to the deck before the new cards are laid.
  if (model_.dealerUid() >= 0 && discarded.uid == model_.dealerUid()) bottomManager_.clearOutPokerCards();
  const Discard& laid = model_.discard(discarded, ownUid());
  bottomManager_.discard(laid, true);
  // Restores the cover that offerChoice took off for the turn.
  if (discarded.uid == ownUid() && isTrustShip()) bottomManager_.myCardsAddDark();
}

void DiceRoomController::onOutCardReply(const wire::OutCardReply& reply) {
  // The cards stay in the hand until the Discarded packet, which takes them out of the model.
  if (reply.ret == 0) touchManager_.hideAllBtn();
}

void DiceRoomController::onPkReply(const wire::PkReply& reply) {
  if (reply.ret == 0) bottomManager_.checkMyPoker(false);
  if (reply.ret == 1 || reply.ret == 2) touchManager_.hideAllBtn();
}

void DiceRoomController::onCallPaid(const wire::CallPaid& paid) {
  endTurn();
  seatManager_.passAnim(paid);
  touchManager_.showTipCall(paid.uid);
  balances.showAfter(kCallBalancesAfter, paid.uid, paid.money);
  balances.showAfter(kCallBalancesAfter, paid.touid, paid.tomoney);
}

void DiceRoomController::onResult(const Result& result) {
  qv().sound.playSound(Audio::KING_KAIPAI);
  if (isTrustShip()) bottomManager_.myCardsRemoveDark();
  // Auto play goes on; its cover returns with the next deal.
  qv().bus.pushEvent(app::events::GAPLE_LEWAT, app::events::Lewat::autoPlayEnded);
  // A PK is asked for by the player on turn. The others' changes count their calls too, so a sign alone may name two.
  const int pkAsker = clock().uid();
  endGame();
  endTurn();
  model_.endRound();
  model_.clearPiles();
  bottomManager_.clearOutPokerCards();
  bottomManager_.checkMyPoker(false);
  touchManager_.hideAllBtn();
  if (result.type == Result::kCallWin) touchManager_.showCardTypeCall(result.calluid, 0);
  for (const wire::Outcome& outcome : result.users) showResultOf(result, outcome, pkAsker);
  resultSteps_.delayCall(kShowCardsSound, [] { qv().sound.playSound(Audio::KING_SHOWCARDS); });
  // The own hand stays in the model until now so that it can still be seen; clearTable cancels
  // this step if a new round comes sooner.
  resultSteps_.delayCall(kTableClearedAfter, [this] {
    model_.clearHand();
    bottomManager_.reset();
    touchManager_.reset();
  });
}

void DiceRoomController::showResultOf(const Result& result, const wire::Outcome& outcome, int pkAsker) {
  const int uid = outcome.uid;
  const bool wins = outcome.changemoney > 0;
  const bool special = result.type == Result::kSpecialHand && isSpecial(outcome.cardtype) && wins;
  if (isPk(result.type) && uid == pkAsker) touchManager_.showTipPK(uid, result.type);
  if (wins) {
    // The values are copied into the step, since the packet may be gone when it runs.
    resultSteps_.delayCall(kBadgesAfter, [this, uid, type = result.type, cardtype = outcome.cardtype] {
      if (type == Result::kSpecialHand && isSpecial(cardtype)) touchManager_.showSpecialCardType(uid, cardtype);
      if (type == Result::kKnock) touchManager_.showCardTypeKnock(uid);
      if (type == Result::kCallWin) touchManager_.showCardTypeCall(uid, 1);
    });
  }
  // In a PK the hands open at 1.5s and the money moves at 3s; otherwise at 1s and 2s.
  const base::Seconds revealAfter = isPk(result.type) ? 1.5s : 1s, moneyAfter = isPk(result.type) ? 3s : 2s;
  if (uid == ownUid()) {
    playResultAnim(outcome.gamemoney, result.type);
    if (special) {
      resultSteps_.delayCall(kBadgesAfter, [this, cards = outcome.cards] {
        bottomManager_.showOwnSpecialHand(cards);
        touchManager_.hidePokerPoint();
      });
    }
  } else {
    resultSteps_.delayCall(revealAfter, [this, uid, cards = outcome.cards, special] {
      bottomManager_.showResultCards(uid, cards, special);
      if (!special) touchManager_.setSeatPoint(uid, cards);
    });
  }
  balances.showAfter(moneyAfter, uid, outcome.money);
  resultSteps_.delayCall(moneyAfter,
                         [this, uid, change = outcome.changemoney] { seatManager_.gameResultAnim(uid, change); });
}

// Zero counts as no win and leads to the wait tip at 7s, which clearResultAnim can still cancel. A
// win shows the overlay from 5s to 10s.
void DiceRoomController::playResultAnim(std::int64_t amount, int type) {
  closePlayerCards();
  if (amount <= 0) {
    overlaySteps_.delayCall(kWaitTipAfter, [this] { scene_.notStartTipNode().setVisible(true); });
    return;
  }
  // The overlay comes even when the next round has begun meanwhile.
  overlayStart_.delayCall(kOverlayAfter, [this, amount, type] {
    qv().sound.playSound(type == Result::kSpecialHand ? Audio::KING_WIN_SPECIAL : Audio::KING_WIN);
    nodes_.cardsTipNode.removeAllChildren();
    nodes_.cardsTipNode.add<room::ResultOverlay>(
        {}, {.kind = room::ResultOverlay::Kind::niceWin, .amount = room::ResultOverlay::amountOf(amount)});
    overlaySteps_.delayCall(kOverlayShown, [this] { clearResultAnim(); });
  });
}

}  // namespace king
