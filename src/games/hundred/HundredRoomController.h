#pragma once

#include <optional>

#include "core/SchedulerPool.h"
#include "games/hundred/TableModel.h"
#include "protocol/messages/Banker.h"
#include "room/RoomController.h"
#include "room/seats/PlacedSeat.h"
#include "room/seats/Seats.h"

namespace room {
class BettingClock;
class DealerButton;
class HouseBanker;
class WaitNotice;
}  // namespace room

namespace hundred {

class ChipBar;
class Heaps;
class PotButton;
class RegionLayer;
class TableChips;

using Seats = room::SeatsOf<room::PlacedSeat>;

struct Views {
  RegionLayer& regions;
  TableChips& chips;
  Heaps& heaps;
  ChipBar& bar;
  room::SeatView& ownFigure;
  PotButton& pot;
  room::HouseBanker& banker;
  room::BettingClock& clock;
  room::WaitNotice& waiting;
  room::DealerButton& bankButton;
  room::Node& overlays;
  Seats& seats;
};

// Turns the packets of a Hundred table into its model and shows each change: bets fly onto the regions, the heaps
// are dealt and turned, the banker settles and the own result shows. The server decides everything.
class HundredRoomController : public room::RoomController {
 public:
  HundredRoomController(room::RoomScene& scene, const Views& views);

  const TableModel& model() const { return model_; }
  void tapRegion(int regionId);
  void chooseChip(int button);
  void tip();
  void askForPot();
  void askForCrowd();
  // What the banker needs, in the table's currency, as the level's row says.
  std::int64_t dealLimit() const { return dealLimit_; }
  const std::string& prizeTable() const { return prize_; }

 private:
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  void enterGame(const protocol::hundred::LoginReply& reply);
  void readRoom(int level);
  void onStart(const protocol::hundred::Start& start);
  void onBetReply(const protocol::hundred::BetReply& reply);
  void onSeatedBet(const protocol::hundred::SeatedBet& bet);
  void onCrowdBet(const protocol::hundred::CrowdBet& bet);
  void onGameOver(const protocol::hundred::GameOver& over);
  void onBankerChanged(const protocol::banker::Changed& changed);
  void onGrabReply(const protocol::banker::GrabReply& reply);
  void onQuitReply(const protocol::banker::QuitReply& reply);
  void onQueue(const protocol::banker::Queue& queue);
  void onTipped(const protocol::Tipped& tipped);
  void onPotInfo(const protocol::hundred::PotInfo& info);
  void onPlayerList(const protocol::hundred::PlayerList& list);
  void watchBankerSeat(const protocol::SatDown& sat);

  void deal();
  void settle();
  // Balances and rising amounts of the game that has ended; with `animated` the own result shows and the jackpot
  // follows, else the game ends at once.
  void finish(bool animated);
  void afterOwnResult();
  void waitForNextGame();
  // A start or a login ends the last game's deal and settlement at once.
  void finishPendingGame();
  void showOwnResult(std::int64_t net);
  void clearOwnResult();
  void showJackpot(const protocol::hundred::GameOver& over);
  void showBet(int regionId, int uid, std::int64_t amount, bool animated);
  void showTexts();
  void showChips();
  void showOwnBalance(std::int64_t balance);
  void showBankerPlace();
  std::optional<room::Vec2> placeOf(int uid) const;

  room::RoomScene& scene_;
  Views views_;
  TableModel model_;
  std::vector<std::int64_t> chips_{10, 100, 1'000, 10'000, 100'000};
  std::int64_t dealLimit_ = 0;
  std::string prize_;
  std::optional<protocol::hundred::GameOver> pending_;
  room::Ref<room::Node> overlay_, jackpot_;
  std::function<void()> pendingAfterOverlay_;
  // Ends what the overlay's closing would start when the room clears it, or goes.
  base::Lifetime overlayChain_;
  poker::SchedulerPool roundTimers_{*this}, overlayTimers_{*this}, jackpotTimers_{*this};
};

}  // namespace hundred
