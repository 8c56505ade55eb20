#pragma once

#include <optional>

#include "core/SchedulerPool.h"
#include "games/dice/TableModel.h"
#include "games/dice/Variant.h"
#include "room/RoomController.h"
#include "room/seats/PlacedSeat.h"
#include "rules/DiceChips.h"
#include "rules/WinStreak.h"

namespace room {
class BettingClock;
class HouseBanker;
}  // namespace room

namespace dice {

class AreaLayer;
class ChipBar;
class WaitingDisplay;
class ChipLayer;
class Cup;
class History;

using Seats = room::SeatsOf<room::PlacedSeat>;

struct Views {
  AreaLayer& areas;
  ChipLayer& chips;
  room::HouseBanker& banker;
  Cup& cup;
  WaitingDisplay& waiting;
  room::BettingClock& clock;
  History& history;
  ChipBar& bar;
  Seats& seats;
};

// Turns the packets of a dice table into its model and shows each change: bets fly onto the areas, the cup opens on
// the roll, the winning areas blink and the chips are settled. The server decides everything.
class DiceRoomController : public room::RoomController {
 public:
  // `streaks` are the app's: they outlive the room.
  DiceRoomController(room::RoomScene& scene, const Variant& variant, const Views& views, rules::WinStreaks& streaks);

  const TableModel& model() const { return model_; }
  const rules::WinStreaks& streaks() const { return streaks_; }
  static Vec2 fireBeside(room::Place place, int level);
  // A tap on an area: true when it was taken.
  bool tapArea(rules::dice::Bet bet);
  void repeat();
  // The third room chip at Hi-Lo, the first at fish-prawn-crab.
  void tip();

 private:
  void onSatDown(int uid, room::SeatView& view) override;
  void userinfoUpdate() override;
  void onStoodUp(int uid) override;

  void enterGame(const protocol::dice::LoginReply& reply);
  void onStart(const protocol::dice::Start& start);
  void onStartBet(const protocol::dice::StartBet& start);
  void onBetReply(const protocol::dice::BetReply& reply);
  void onOtherBet(const protocol::dice::OtherBet& bet);
  void onGameEnd(const protocol::dice::GameEnd& end);
  void onRebetReply(const protocol::dice::RebetReply& reply);
  void onTipped(const protocol::Tipped& tipped);

  void readRoom(int level);
  void stepDoubling();
  void restoreSeats(const protocol::dice::LoginReply& reply);
  void showBet(const PlacedBet& placed, bool animated);
  void light();
  void settle();
  // Once a round, when its settlement starts or is cut short.
  void recordRoll();
  // Balances and streaks of the round that has ended. Settled on time (`animated`), it also shows the rising amounts,
  // the own result and the banker's kisses; cut short, none of them.
  void finish(bool animated);
  // Ends a round that has no chip on the table before its settlement; false when it has chips or is settling.
  bool endWithoutChips(bool onTime);
  // A round's start or a login ends the last round's reveal and settlement at once.
  void finishPendingRound();
  void takeNoBetStep(const protocol::dice::GameEnd& end);
  void showFires(bool animated);
  void showOwnBalance(std::int64_t balance);
  void showOwnResult(const protocol::dice::Outcome& outcome, rules::dice::Roll roll);
  void clearOwnResult();
  void showOwnStakes();
  std::optional<Vec2> onTable(int uid) const;
  Vec2 tableCentre() const;

  room::RoomScene& scene_;
  const Variant& variant_;
  Views views_;
  TableModel model_;
  rules::WinStreaks& streaks_;
  std::vector<std::int64_t> chips_{std::begin(rules::dice::kDefaultChips), std::end(rules::dice::kDefaultChips)};
  int rateNum_ = 0, doubling_ = 0;
  bool ownWon_ = false;
  std::optional<protocol::dice::GameEnd> pending_;
  bool rollRecorded_ = false;
  int ownWins_ = 0, ownLosses_ = 0;  // in a row
  room::Ref<room::Node> overlay_;
  poker::SchedulerPool overlayTimers_{*this};
  poker::SchedulerPool roundTimers_{*this};
};

}  // namespace dice
