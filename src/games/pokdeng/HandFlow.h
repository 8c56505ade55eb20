#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/SchedulerPool.h"
#include "games/pokdeng/views/SeatView.h"
#include "protocol/messages/PokDeng.h"
#include "room/flows/Flow.h"
#include "room/flows/TurnClock.h"

namespace room {
class AnimManager;
class TableLight;
class YouWin;
}  // namespace room

namespace pokdeng {

class BetBar;
class Felt;

// The dealer's seat and who deals from it: the house (uid 0) or a player.
struct Dealer {
  int seat = 0;
  int uid = 0;
};

// One hand: the bets, the deal, the turns to draw or stand, the show and the settlement, drawn as the server sends
// them. Who deals is the controller's; the hand reads it.
class HandFlow : public room::Flow {
 public:
  struct Views {
    SeatManager& seats;
    Felt& felt;
    BetBar& bar;
    room::AnimManager& effects;
    room::YouWin& youWin;
    room::TableLight& light;
  };

  HandFlow(const Views& views, const Dealer& dealer);

  void addRoutes(room::PacketRoutes& routes) override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  // The table as the room login reply left it.
  void restore(const protocol::pokdeng::LoginReply& reply);
  void setLeastBet(std::int64_t leastBet) { leastBet_ = leastBet; }
  // Cards, stakes, marks and flights of the last hand go.
  void clearTable();
  // The own player has a stake in the running hand.
  bool isBet() const { return isBet_; }
  bool isFinalGame() const { return isFinalGame_; }
  room::TurnClock& clock() { return clock_; }

 private:
  struct Hand {
    std::int64_t bet = 0;
    std::vector<int> cards;
    int cardType = 0, multiple = 0;
    bool playing = false, shown = false;
  };

  void onStart(const protocol::pokdeng::Start& start);
  void onOwnBet(const protocol::pokdeng::BetReply& reply);
  void onBet(const protocol::pokdeng::OtherBet& bet);
  void onDeal(const protocol::pokdeng::HandCard& deal);
  void onTurn(const protocol::pokdeng::Turn& turn);
  void onOwnOper(const protocol::pokdeng::OperReply& reply);
  void onOper(const protocol::pokdeng::OtherOper& oper);
  void onShow(const protocol::pokdeng::ShowCards& show);
  void onGameOver(const protocol::pokdeng::GameOver& over);

  void placeBet(int uid, std::int64_t bet, std::int64_t balance, Motion motion);
  void drawThird(int uid, int card);
  void redrawHand(int uid);
  void showLabel(int uid);
  void lightTo(int seatId);
  bool ownDealsOrWatches() const;
  bool isDealer(int uid) const { return uid == dealer_.uid; }
  // A player's view; none for the house.
  SeatView* viewOf(int uid) const;
  Place placeOf(int uid) const;
  Vec2 seatPoint(int uid) const;

  Views views_;
  const Dealer& dealer_;
  room::TurnClock clock_;
  std::map<int, Hand> hands_;  // by uid; 0 is the house
  std::int64_t leastBet_ = 0;
  bool isBet_ = false, isFinalGame_ = false;
  poker::SchedulerPool dealing_, clearing_;
};

}  // namespace pokdeng
