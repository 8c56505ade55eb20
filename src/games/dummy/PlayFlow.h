#pragma once

#include <array>

#include "core/SchedulerPool.h"
#include "games/dummy/SeatManager.h"
#include "games/dummy/TableModel.h"
#include "games/dummy/TableNodes.h"
#include "games/dummy/views/FlowerShow.h"
#include "games/dummy/views/HandView.h"
#include "games/dummy/views/MeldsView.h"
#include "games/dummy/views/MoveButtons.h"
#include "games/dummy/views/PileView.h"
#include "room/flows/Flow.h"

namespace room {
class TurnClock;
}

namespace dummy {

// The game as it is played: the turns, the moves of every player and the own player's buttons, hand, pile, melds
// and flowers. The model changes with each packet and the views draw it.
class PlayFlow : public room::Flow {
 public:
  PlayFlow(const base::Owner& owner, TableModel& model, const TableNodes& nodes, SeatManager& seats,
           room::TurnClock& clock);

  void addRoutes(room::PacketRoutes& routes) override;

  // A new table or a new game: nothing of the last one stays.
  void clearTable();
  // A login reply has rebuilt the model: the table is drawn from it.
  void restore(const protocol::dummy::LoginReply& reply);
  void start(const protocol::dummy::GameStart& start);
  void gameOver();
  // The own seat has changed, and with it every view.
  void redraw();
  // Under auto play the own player offers nothing.
  void setAutoPlay(bool on);
  void showReady(bool shown) { buttons_.showReady(shown); }

  const HandView& hand() const { return hand_; }

 private:
  using Offer = MoveButtons::Offer;

  void onTurn(const protocol::dummy::Turn& turn);
  void onDrew(const protocol::dummy::Drew& drew);
  void onBuilt(const protocol::dummy::Built& built);
  void onMelded(const protocol::dummy::Melded& melded);
  void onLaidOff(const protocol::dummy::LaidOff& laid);
  void onDiscarded(const protocol::dummy::Discarded& discarded);
  void onKnocked(const protocol::dummy::Knocked& knocked);
  void onOnceKnockReply(const protocol::dummy::OnceKnockReply& reply);
  void onFlower(const protocol::dummy::FlowerCard& flower);

  // The turn's ring, when the time leaves one; for the own turn, its phase's buttons go when it runs out or stops.
  void startRing(int uid, int time);
  void stopRing();
  // The own turn offers a phase: its buttons, or only the once-knock to a player without a meld who can go out.
  void offerPhase(Offer phase);
  void startTurn(int uid, int time, Offer offer);
  // After a build, meld or lay-off, with the time the broadcast left.
  void offerAfterMove(int uid, int time, bool laidOff);
  // The mover's card count and the score the move brought.
  void showMoverLater(int uid, int score);
  void offer(Offer offer);
  void refresh();
  void showTurn();

  void tapHand(int card);
  void tapPile(int card);
  void draw();
  void build();
  void meld();
  void layOff();
  void discard();
  void knock();
  void onceKnock();
  void confirm();
  void cancel();
  void sort();
  void send(const protocol::MessageRef& message);

  TableModel& model_;
  SeatManager& seats_;
  room::TurnClock& clock_;
  HandView hand_;
  PileView pile_;
  MeldsView melds_;
  MoveButtons buttons_;
  FlowerShow flowers_;
  std::array<Sprite*, kViews> turnMarks_{};
  Offer offer_ = Offer::none;
  MoveButtons::Standing standing_;
  bool ownRing_ = false;
  bool sortsBySuit_ = true, isAuto_ = false;
  poker::SchedulerPool turnEnds_;
  poker::SchedulerPool moverShows_;
};

}  // namespace dummy
