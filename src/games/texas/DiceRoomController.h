/*
 * Keeps the state of one table in a single Hand, which the packet handlers, the betting flow and
 * the redraw code share. The flow calls back through the private overrides to have bars, toggles
 * and statuses drawn. A login reply takes a path of its own: it clears the hand, fills it again
 * and draws it without motion.
 */
#pragma once

#include "games/texas/Context.h"
#include "protocol/messages/Texas.h"
#include "room/RoomController.h"
#include "room/betting/BettingFlow.h"
#include "room/flows/TurnClock.h"

namespace texas {

// Turns the packets of a hold'em table into its Hand and shows each change. The server decides everything.
class DiceRoomController : public room::RoomController, room::betting::BettingTable {
 public:
  DiceRoomController(room::RoomScene& scene, const Context& ctx);

  // Dealt into the running hand, and not folded.
  bool getISIngame() const;

 private:
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;
  void showSeatButton();
  void onTipped(const protocol::Tipped& tipped);

  // The course of a hand.
  void onGameStart(const protocol::texas::GameStart& start);
  void onHoleCards(const protocol::texas::HoleCards& cards);
  // The betting, through the flow.
  void showActionBar(const Turn& turn) override;
  void hideActionBar() override;
  void showPreActions(std::int64_t toCall, std::int64_t stack) override;
  void hidePreActions() override;
  const PreAction& readyAnswer() const override;
  void showStatus(int uid, Status status) override;
  void onTurnStarted(int uid) override;
  void onFlop(const protocol::texas::Flop& flop);
  void onTurnCard(const protocol::texas::TurnCard& turn);
  void onRiverCard(const protocol::texas::RiverCard& river);
  void onShowdown(const protocol::texas::Showdown& showdown);
  void onPotsPaid(const protocol::betting::PotsPaid& paid);
  void onEnd(const protocol::texas::End& end);

  void setSmallBlind(std::int64_t smallBlind);
  void postBlind(int seatId, std::int64_t amount);
  void dealCard(int uid, std::size_t index, Motion motion);
  void finishDealing();
  void dealBoard(std::size_t first, std::span<const int> cards, Motion motion, base::Seconds typeAfter);
  void showMyCardType();
  void markOwnHand(CardMarks marks);
  void showHand(const protocol::texas::ShownHand& shown);
  void payOut(std::size_t index, const protocol::betting::PaidPot& pot);
  void endBetting();
  void clearHand();

  // Drawing the table afresh, in Restore.cpp.
  void enterGame(const protocol::texas::LoginReply& reply);
  void restoreSeats(const protocol::texas::LoginReply& reply);
  void restorePlayers(const protocol::texas::LoginReply& reply);
  void restoreTurn(const protocol::texas::LoginReply& reply);
  void restoreBoard(const protocol::texas::LoginReply& reply);
  void redrawHand();
  void redrawPlayer(int uid, Status status);

  // The server counts in seats, the screen in places. The rotation between them can change, so ask
  // for the place when it is needed and do not keep it.
  Place placeOf(room::Seat seat) const { return ctx_.seatManager.rotation().placeOf(seat); }
  // Empty when the player has no seat to be found; the restore code then skips that player.
  std::optional<room::Seat> seatOf(int uid) const;
  Hand::Cards facesOf(int uid) const;

  room::RoomScene& scene_;
  // Held by value, because the scene passes a temporary that is gone once the constructor returns.
  Context ctx_;
  Hand hand_;
  room::TurnClock clock_;
  // Its initialiser uses hand_, ctx_ and clock_, and members are built in the order they are
  // declared, so it has to stay below them. BettingTable is a private base, so only code within
  // the class can pass *this as one.
  room::betting::BettingFlow betting_{hand_, ctx_.seatManager, ctx_.feltChips, clock_, *this};
  std::int64_t smallBlind_ = 0;
  // Declared last and so destroyed first, before the flow and the hand.
  poker::SchedulerPool handTimers_{*this};
};

}  // namespace texas
