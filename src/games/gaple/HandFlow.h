#pragma once

#include "core/SchedulerPool.h"
#include "games/gaple/BottomManager.h"
#include "games/gaple/SeatManager.h"
#include "protocol/messages/Gaple.h"
#include "room/flows/Flow.h"

namespace room {
class DelayedBalances;
class TurnClock;
}  // namespace room

namespace gaple {

class RestTiles;

// A hand of Gaple: the own tiles and the chain, whose turn it is, the tiles laid and the passes paid, and the tiles
// left when the chain is blocked.
class HandFlow : public room::Flow {
 public:
  HandFlow(const TableNodes& nodes, SeatManager& seats, room::TurnClock& clock, room::DelayedBalances& balances,
           std::function<bool()> autoPlaying);

  // Stacks the tiles of the players who paid the ante; deal() hands them out.
  void start(const protocol::gaple::Start& start, std::vector<int> uids);
  void deal();
  // Lays the hand of a login reply at once.
  void restore(const protocol::gaple::LoginReply& snapshot);
  void takeTurn(int uid, int seconds);
  // Offers the pass when no own tile fits.
  void checkLewat();
  void clear();

  const TableModel& model() const { return model_; }

  void addRoutes(room::PacketRoutes& routes) override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

 private:
  void onDealerTurn(const protocol::gaple::DealerTurn& turn);
  void onTurn(const protocol::gaple::Turn& turn);
  void onPlayReply(const protocol::gaple::PlayReply& reply);
  void onPlayed(const protocol::gaple::Played& played);
  void onPassReply(const protocol::gaple::PassReply& reply);
  void onPassPaid(const protocol::gaple::PassPaid& pass);
  void onShowCards(const protocol::gaple::ShowCards& shown);

  void finishTurn();
  void showBlockedHands(const std::vector<protocol::gaple::Hand>& hands);

  SeatManager& seats_;
  room::TurnClock& clock_;
  room::DelayedBalances& balances_;
  std::function<bool()> autoPlaying_;
  TableModel model_;
  BottomManager bottomManager_;
  RestTiles& restTiles_;
  poker::SchedulerPool dealSteps_;
};

}  // namespace gaple
