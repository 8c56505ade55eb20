/*
 * Runs the game itself: packets that change the table go to TableModel first, and the views and
 * buttons are then brought up to date from it. Taps change the choice in the model, and moves go
 * to the server as requests whose effect is shown when its packet arrives. offer_ holds the
 * phase's buttons and standing_ the knock and once-knock; refresh() turns both into what is seen.
 * turnEnds_ ends the own ring, while moverShows_ delays scores and may outlast a game. restore()
 * and start() expect a model that has already taken the same packet.
 */
#include "games/dummy/PlayFlow.h"

#include <algorithm>
#include <utility>

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "room/TableBalance.h"
#include "room/flows/TurnClock.h"
#include "ui/Audio.h"

namespace dummy {
namespace {

namespace wire = protocol::dummy;
using namespace engine::actions;
using room::ownUid;
using Choosing = TableModel::Choosing;

constexpr base::Seconds kMarkFades = 0.5s;
// After a build, a meld or a lay-off the mover's card count and score change once the cards have moved.
constexpr base::Seconds kMoverShownAfter = 0.3s;
// The stock shown while no game is running.
constexpr int kFullDeck = 52;

// The server's turn time counts the second it takes to arrive; the ring runs one less. No turn lasts longer than
// this, whatever a server says.
constexpr int kLongestTurn = 600;
// The clamp comes before the subtraction: 15 gives 14, 1000 gives 599, and 0 or less gives -1.
// Both 0 and 1 therefore count as no time left.
int secondsLeft(int time) { return std::clamp(time, 0, kLongestTurn) - 1; }
base::Seconds ringTime(int time) { return base::Seconds(secondsLeft(time)); }
bool hasTimeLeft(int time) { return secondsLeft(time) > 0; }

}  // namespace

PlayFlow::PlayFlow(const base::Owner& owner, TableModel& model, const TableNodes& nodes, SeatManager& seats,
                   room::TurnClock& clock)
    : model_(model),
      seats_(seats),
      clock_(clock),
      hand_(nodes.roomNode, model,
            {.tap = [this](int card) { tapHand(card); },
             .dragged = [this] { model_.dropChosenHand(); },
             .moved =
                 [this](int card, std::size_t slot) {
                   // The model takes the new order, since the hand is drawn from it. sortsBySuit_
                   // is what the next press of sort passes to sortHand(), here false.
                   model_.moveInHand(card, slot);
                   sortsBySuit_ = false;
                 }}),
      pile_(nodes.roomNode, model, [this](int card) { tapPile(card); }),
      melds_(nodes.roomNode, nodes.buttonNode, model),
      buttons_(nodes.buttonNode, nodes.roomNode,
               {.build = [this] { build(); },
                .draw = [this] { draw(); },
                .meld = [this] { meld(); },
                .layOff = [this] { layOff(); },
                .discard = [this] { discard(); },
                .knock = [this] { knock(); },
                .onceKnock = [this] { onceKnock(); },
                .cancel = [this] { cancel(); },
                .ok = [this] { confirm(); },
                .sort = [this] { sort(); },
                .ready = [] { qv().socket.send(wire::Ready{ownUid()}); }}),
      flowers_(nodes.roomNode, model,
               [this](int uid, int delta) {
                 // Flowers may still be showing after the game has ended; their score is then no
                 // longer played at the seat.
                 if (model_.isPlaying()) seats_.playAddScore(uid, delta);
               }),
      turnEnds_(owner),
      moverShows_(owner) {
  // One hidden mark is made for each view; the room node holds the sprites and turnMarks_ only
  // points at them.
  for (int view = 0; view < kViews; ++view) {
    turnMarks_[static_cast<std::size_t>(view)] = &nodes.roomNode.add<Sprite>(
        {.at = TurnPosition(view), .name = base::fill("dummy.turn.%s", view), .visible = false},
        base::fill(DummyRes::dummy_turn, view));
  }
}

void PlayFlow::addRoutes(room::PacketRoutes& routes) {
  routes.to(*this, &PlayFlow::onTurn, &PlayFlow::onDrew, &PlayFlow::onBuilt, &PlayFlow::onMelded, &PlayFlow::onLaidOff,
            &PlayFlow::onDiscarded, &PlayFlow::onKnocked, &PlayFlow::onOnceKnockReply, &PlayFlow::onFlower);
  // These replies are taken without action, as the table changes on Built, Discarded and Melded,
  // which come for the own moves too.
  routes.swallow<wire::BuildCardReply, wire::FoldCardReply, wire::SuitCardReply>();
}

void PlayFlow::send(const protocol::MessageRef& message) { qv().socket.send(message); }

// Goes further than gameOver(): waiting scores, flowers and the sort order are dropped as well, so
// nothing from the last table shows up on the new one.
void PlayFlow::clearTable() {
  moverShows_.clearAll();
  flowers_.clear();
  sortsBySuit_ = true;
  gameOver();
}

void PlayFlow::restore(const wire::LoginReply& reply) {
  clearTable();
  if (!model_.isPlaying()) return;
  pile_.showStock(model_.stock());
  pile_.sync();
  melds_.sync();
  hand_.sync();
  buttons_.showSort(true);
  const auto* mover = model_.playerAt(reply.operId);
  // If the player to move is not known, the cards are shown but no ring or offer is started.
  if (!mover) return;
  startRing(mover->uid, reply.operTime);
  // OPER1 means the player has yet to draw, OPER2 that the draw is done. In the second case a
  // single card left in hand brings the knock instead of the phase's buttons.
  if (mover->uid == ownUid() && reply.operType == TableModel::OPER1) offerPhase(Offer::draw);
  if (mover->uid == ownUid() && reply.operType == TableModel::OPER2) {
    if (model_.hand().size() == 1) {
      standing_.knock = true;
    } else {
      offerPhase(Offer::discard);
    }
  }
  showTurn();
  refresh();
}

void PlayFlow::start(const wire::GameStart& start) {
  clearTable();
  pile_.showStock(start.remainCardNum);
  pile_.sync();
  hand_.sync(HandView::Arrival::dealt);
  buttons_.showSort(true);
  // Without cards of one's own, as when watching, the deal is silent.
  if (!model_.hand().empty()) qv().sound.playSound(Audio::DUMMY_DEAL);
}

// The flowers and a mover's score still to show, and the order of the sort, outlast the game.
void PlayFlow::gameOver() {
  flowers_.clearKnockNode();
  // A ring's end still waiting here would otherwise run after the table is cleared.
  turnEnds_.clearAll();
  ownRing_ = false;
  offer_ = Offer::none;
  standing_ = {};
  hand_.clear();
  pile_.clear();
  melds_.clear();
  buttons_.hideAll();
  buttons_.showSort(false);
  pile_.showStock(kFullDeck);
  // The marks fade out only if the model no longer counts as playing, so the model has to end its
  // game before this is called.
  showTurn();
}

void PlayFlow::redraw() {
  melds_.sync();
  hand_.sync();
  pile_.sync();
  showTurn();
  refresh();
}

// offer_ and standing_ are kept while auto play is on, so the buttons still due come back when it
// ends.
void PlayFlow::setAutoPlay(bool on) {
  isAuto_ = on;
  refresh();
}

// A time of 1 s or less leaves every ring as it was, and the end that the running one will bring.
void PlayFlow::startRing(int uid, int time) {
  if (!hasTimeLeft(time)) return;
  // Any new ring, also another player's, first ends the own one together with its offer and
  // choice.
  stopRing();
  clock_.start(uid, ringTime(time));
  if (uid != ownUid()) return;
  ownRing_ = true;
  // Only the own ring needs an end here: a time of 15 takes the buttons away after 14 s. The hand
  // and pile are synced because stopRing() may have cleared chosen cards.
  turnEnds_.delayCall(ringTime(time), [this] {
    stopRing();
    hand_.sync();
    pile_.sync();
    refresh();
  });
}

// The phase's buttons and the cards being chosen go; knock and the once-knock stay.
void PlayFlow::stopRing() {
  turnEnds_.clearAll();
  // Without a running own ring nothing more happens, so repeated calls are harmless and another
  // player's ring leaves the choice alone.
  if (!std::exchange(ownRing_, false)) return;
  offer_ = Offer::none;
  if (model_.choosing() != Choosing::none) model_.clearChoice();
}

void PlayFlow::offerPhase(Offer phase) {
  // The once-knock takes the place of the phase's buttons: while it stands, offer_ is none. It
  // needs an own side without melds and the model's consent.
  standing_.onceKnock = !model_.hasOwnMeld() && model_.mayOnceKnock();
  offer_ = standing_.onceKnock ? Offer::none : phase;
}

void PlayFlow::startTurn(int uid, int time, Offer offer) {
  startRing(uid, time);
  // The offer is set after startRing(), which may clear it through stopRing(). It is also reset
  // here because startRing() returns early when no time is left.
  offer_ = Offer::none;
  if (uid == ownUid()) offerPhase(offer);
  showTurn();
  refresh();
}

void PlayFlow::offer(Offer offer) {
  offer_ = offer;
  refresh();
}

void PlayFlow::refresh() {
  // Under auto play the buttons are given an empty offer and nothing standing, whatever the fields
  // hold.
  if (isAuto_) return buttons_.refresh(model_, Offer::none, {});
  buttons_.refresh(model_, offer_, standing_);
}

void PlayFlow::showTurn() {
  const int seat = model_.turnSeat();
  const bool shown = model_.isPlaying() && seat >= 0 && seat < TableModel::kSeats;
  // -1 matches no view, so without a running game or a valid seat every visible mark fades out.
  const int turnView = shown ? model_.viewOf(seat) : -1;
  for (int view = 0; view < kViews; ++view) {
    Sprite& mark = *turnMarks_[static_cast<std::size_t>(view)];
    mark.stopAllActions();
    if (view == turnView) {
      // Only a hidden mark starts from opacity 0; one caught while fading out continues from where
      // it is. vanish() hides the mark at the end of its fade, which makes this test work the next
      // time.
      if (!mark.isVisible()) {
        mark.setOpacity(0);
        mark.setVisible(true);
      }
      mark.run(fadeIn(kMarkFades).eased(sineOut));
    } else if (mark.isVisible()) {
      mark.run(sequence(fadeOut(kMarkFades).eased(sineOut), vanish()));
    }
  }
}

void PlayFlow::onTurn(const wire::Turn& turn) {
  model_.turn(turn);
  hand_.sync();
  pile_.sync();
  if (turn.uid == ownUid()) qv().sound.playSound(Audio::DUMMY_MYTURN);
  startTurn(turn.uid, turn.time, Offer::draw);
}

void PlayFlow::onDrew(const wire::Drew& drew) {
  model_.drew(drew);
  qv().sound.playSound(Audio::DUMMY_GET);
  pile_.startMoveCard();
  // The stock number comes from the model, which has already counted this draw.
  pile_.showStock(model_.stock());
  seats_.getCardAction(drew.uid);
  seats_.showFrom(model_);
  // Only the own draw changes the hand on the screen; for other players the stock and the seat's
  // count are enough.
  if (drew.uid == ownUid()) {
    standing_.onceKnock = false;
    sortsBySuit_ = false;
    hand_.sync(HandView::Arrival::drawn);
    pile_.sync();
  }
  startTurn(drew.uid, drew.time, Offer::discard);
}

void PlayFlow::onBuilt(const wire::Built& built) {
  model_.built(built);
  qv().sound.playSound(Audio::DUMMY_MAKEUP);
  // The new meld is the last at its seat, so after a third meld the index is 2. This relies on
  // model_.built() having added it. A seat outside the table gives 0 without asking the model.
  const std::size_t made =
      built.seatId >= 0 && built.seatId < TableModel::kSeats ? model_.meldsAt(built.seatId).size() - 1 : 0;
  melds_.sync(MeldsView::News{built.seatId, made, MeldsView::Kind::build, built.seatId});
  pile_.sync();
  if (built.uid == ownUid()) {
    // The next press of sort passes true to sortHand() again, as at the start of a game.
    sortsBySuit_ = true;
    hand_.sync();
  }
  showMoverLater(built.uid, built.score);
  offerAfterMove(built.uid, built.time, false);
}

void PlayFlow::onMelded(const wire::Melded& melded) {
  model_.melded(melded);
  const Seated* seated = model_.player(melded.uid);
  // For a player who is unknown or has no valid seat there is nowhere to draw the meld, so sound,
  // score and offer are skipped too.
  if (!seated || seated->seat < 0 || seated->seat >= TableModel::kSeats) return;
  qv().sound.playSound(Audio::DUMMY_MAKEUP);
  melds_.sync(
      MeldsView::News{seated->seat, model_.meldsAt(seated->seat).size() - 1, MeldsView::Kind::meld, seated->seat});
  if (melded.uid == ownUid()) hand_.sync();
  showMoverLater(melded.uid, melded.score);
  offerAfterMove(melded.uid, melded.time, false);
}

void PlayFlow::onLaidOff(const wire::LaidOff& laid) {
  model_.laidOff(laid);
  if (laid.toSeatId >= 0 && laid.toSeatId < TableModel::kSeats) qv().sound.playSound(Audio::DUMMY_MAKEUP);
  // whichSuit is the meld's index at the receiving seat. A negative one becomes 0 before the cast,
  // which would otherwise turn -1 into a huge index. The last field is the seat that laid the card
  // off, which may differ from the receiver.
  melds_.sync(MeldsView::News{laid.toSeatId, static_cast<std::size_t>(std::max(laid.whichSuit, 0)),
                              MeldsView::Kind::layOff, laid.seatId});
  if (laid.uid == ownUid()) hand_.sync();
  showMoverLater(laid.uid, laid.score);
  offerAfterMove(laid.uid, laid.time, true);
}

void PlayFlow::showMoverLater(int uid, int score) {
  // The score is captured now, but the seats are read from the model when the delay ends, so they
  // show the latest state if more moves have come in between.
  moverShows_.delayCall(kMoverShownAfter, [this, uid, score] {
    seats_.showFrom(model_);
    seats_.playAddScore(uid, score);
  });
}

// With time left the own player knocks with one card, else goes on with the trio; a lay-off that empties the hand
// brings neither.
void PlayFlow::offerAfterMove(int uid, int time, bool laidOff) {
  startRing(uid, time);
  if (uid != ownUid()) return;
  // Reset even if startRing() did nothing. With time 15, one card left gives the knock and three
  // give the discard phase; with time 1 neither is offered.
  offer_ = Offer::none;
  const std::size_t left = model_.hand().size();
  if (hasTimeLeft(time) && left == 1) standing_.knock = true;
  if (hasTimeLeft(time) && left != 1 && (!laidOff || left > 1)) offer_ = Offer::discard;
  showTurn();
  refresh();
}

void PlayFlow::onDiscarded(const wire::Discarded& discarded) {
  model_.discarded(discarded);
  qv().sound.playSound(Audio::DUMMY_FOLD);
  pile_.sync();
  if (discarded.uid == ownUid()) {
    hand_.sync(HandView::Arrival::none, true);
    stopRing();
    // stopRing() clears the offer only if an own ring was running, so it is cleared here in any
    // case.
    offer_ = Offer::none;
    standing_.onceKnock = false;
  }
  clock_.endTurnOf(discarded.uid);
  seats_.showFrom(model_);
  refresh();
}

void PlayFlow::onKnocked(const wire::Knocked& knocked) {
  // No player and no seat means that this is no knock: only the tip is shown, and model, clock and
  // scores stay as they are.
  if (knocked.uid == 0 && knocked.seatId == protocol::kNoSeat) {
    buttons_.showNoCardTip();
  } else {
    model_.knocked(knocked);
    clock_.endTurnOf(knocked.uid);
    seats_.showFrom(model_);
    seats_.playAddScore(knocked.uid, knocked.score);
  }
  if (knocked.uid == ownUid()) {
    stopRing();
    standing_.knock = false;
  }
  refresh();
}

// The reply's content is not read; its arrival alone withdraws the once-knock.
void PlayFlow::onOnceKnockReply(const wire::OnceKnockReply& /*reply*/) {
  standing_.onceKnock = false;
  refresh();
}

void PlayFlow::onFlower(const wire::FlowerCard& flower) {
  model_.flower(flower);
  // The flower's score reaches the seat later, through the callback given to flowers_ in the
  // constructor.
  flowers_.flower(flower);
  seats_.showFrom(model_);
}

void PlayFlow::tapHand(int card) {
  model_.tapHand(card);
  hand_.sync();
  refresh();
}

void PlayFlow::tapPile(int card) {
  // Pile cards can be chosen only for a build; at other times a tap does nothing.
  if (model_.choosing() != Choosing::build) return;
  model_.tapPile(card);
  pile_.sync();
  refresh();
}

void PlayFlow::draw() {
  // The button goes before the request is sent, so a second tap cannot ask for another card. The
  // card itself arrives with onDrew().
  offer(Offer::none);
  send(wire::GetCard{ownUid()});
}

// With a valid choice the move goes at once; otherwise the rules' proposal is laid out to be confirmed.
void PlayFlow::build() {
  // A build is sent only from confirm(), since this only lays out the choice.
  model_.choose(Choosing::build);
  hand_.sync();
  pile_.sync();
  refresh();
}

void PlayFlow::meld() {
  const Cards chosen = model_.chosenHand();
  // The chosen cards are read before clearChoice() because the message still needs them. If the
  // rules refuse them or none are chosen, the model goes over to choosing a meld and nothing is
  // sent.
  if (!chosen.empty() && rules::dummy::canSelSuitCard(model_.melds(), chosen, model_.ownSeat())) {
    offer(Offer::none);
    model_.clearChoice();
    hand_.sync();
    return send(wire::SuitCard{ownUid(), chosen});
  }
  model_.choose(Choosing::meld);
  hand_.sync();
  refresh();
}

void PlayFlow::layOff() {
  const Cards chosen = model_.chosenHand();
  // Exactly one card can go straight to the server; with two chosen, the model proposes a lay-off
  // instead.
  if (chosen.size() == 1 && rules::dummy::canSelSaveCard(model_.melds(), chosen, model_.ownSeat())) {
    offer(Offer::none);
    model_.clearChoice();
    hand_.sync();
    return send(wire::SaveCard{ownUid(), chosen.front()});
  }
  model_.choose(Choosing::layOff);
  hand_.sync();
  refresh();
}

void PlayFlow::discard() {
  const auto request = model_.discardRequest();
  // Without a valid request the buttons stay and nothing is sent.
  if (!request) return;
  offer(Offer::none);
  send(*request);
}

void PlayFlow::knock() {
  // Withdrawn at once so that the knock is sent one time; onKnocked() clears it again when the
  // server confirms.
  standing_.knock = false;
  refresh();
  send(wire::Knock{ownUid()});
}

void PlayFlow::onceKnock() {
  standing_.onceKnock = false;
  refresh();
  send(wire::OnceKnock{ownUid()});
}

void PlayFlow::confirm() {
  // Each case sets offer_ to none only when it has a request to send, and the test after the
  // switch takes that as the sign that the move is on its way.
  switch (model_.choosing()) {
    case Choosing::build:
      if (const auto request = model_.buildRequest()) {
        offer_ = Offer::none;
        send(*request);
      }
      break;
    case Choosing::meld:
      if (const auto request = model_.meldRequest()) {
        offer_ = Offer::none;
        send(*request);
      }
      break;
    case Choosing::layOff:
      if (const auto request = model_.layOffRequest()) {
        offer_ = Offer::none;
        send(*request);
      }
      break;
    case Choosing::none:
      return;
  }
  // A choice that is no move, after a drag dropped it, say, is proposed again.
  if (offer_ == Offer::none) {
    model_.clearChoice();
  } else {
    model_.choose(model_.choosing());
  }
  hand_.sync();
  pile_.sync();
  refresh();
}

void PlayFlow::cancel() {
  // offer_ is left alone, so the phase's buttons are there again for another try.
  model_.clearChoice();
  hand_.sync();
  pile_.sync();
  refresh();
}

void PlayFlow::sort() {
  model_.sortHand(sortsBySuit_);
  // Presses alternate: after a fresh deal the first passes true, the second false, the third true
  // again.
  sortsBySuit_ = !sortsBySuit_;
  hand_.sync();
  pile_.sync();
  refresh();
}

}  // namespace dummy
