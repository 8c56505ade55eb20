#pragma once

#include <string>

#include "games/hundred/BankFlow.h"
#include "games/hundred/Settlement.h"
#include "games/hundred/Table.h"
#include "room/RoomController.h"

namespace hundred {

// Turns the packets of a Hundred table into its model and shows each change: bets fly onto the regions, the heaps
// are dealt and turned, the banker settles and the own result shows. The server decides everything.
class HundredRoomController : public room::RoomController {
 public:
  HundredRoomController(room::RoomScene& scene, const Views& views);

  const TableModel& model() const { return table_.model; }
  const rules::WinStreaks& streaks() const { return settlement_.streaks(); }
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
  void userinfoUpdate() override;

  void enterGame(const protocol::hundred::LoginReply& reply);
  void readRoom(int level);
  void onStart(const protocol::hundred::Start& start);
  void onBetReply(const protocol::hundred::BetReply& reply);
  void onSeatedBet(const protocol::hundred::SeatedBet& bet);
  void onCrowdBet(const protocol::hundred::CrowdBet& bet);
  void onPotInfo(const protocol::hundred::PotInfo& info);
  void onPlayerList(const protocol::hundred::PlayerList& list);
  // What a new round or a login leaves on the table: nothing.
  void clearTable();

  room::RoomScene& scene_;
  Table table_;
  BankFlow bank_{table_};
  Settlement settlement_{table_};
  std::int64_t dealLimit_ = 0;
  std::string prize_;
};

}  // namespace hundred
