#pragma once

#include <cstdint>

#include "games/pokdeng/HandFlow.h"
#include "protocol/messages/Room.h"
#include "room/RoomController.h"
#include "room/TableBalance.h"

namespace pokdeng {

class DealerManager;

// The views of the table, which the scene owns and the controller drives.
struct Context {
  SeatManager& seats;
  DealerManager& dealerManager;
  Felt& felt;
  BetBar& bar;
  room::YouWin& youWin;
  room::AnimManager& effects;
  room::TableLight& light;
};

// Turns the packets of a Pok Deng table into its seats, its dealer and its hands. The server decides everything.
class PokDengRoomController : public room::RoomController {
 public:
  PokDengRoomController(room::RoomScene& scene, const Context& ctx);

  // A player with a stake, or the dealer, while a hand is in play.
  bool isInHand() const;
  // The own player is named the dealer and sits at the dealer's seat.
  bool ownDeals() const;
  std::int64_t dealLimit() const { return dealLimit_; }
  std::int64_t dealerBalance() const;
  // A tip to the house is the level's first stake.
  std::int64_t tipAmount() const;
  void betSent() { hand_.clock().endTurnOf(room::ownUid()); }

 private:
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  void onLogin(const protocol::pokdeng::LoginReply& reply);
  void onDealerChanged(const protocol::banker::Changed& changed);
  void onGrabReply(const protocol::banker::GrabReply& reply);
  void onQueue(const protocol::banker::Queue& queue);
  void onQuitReply(const protocol::banker::QuitReply& reply);
  void onTipped(const protocol::Tipped& tipped);
  void onSelfStood(const protocol::SelfStood& stood);

  void readLevel(int level);
  void setDealer(int seat, int uid, Motion motion);
  void showSeatButtons();
  void updateHeart();

  room::RoomScene& scene_;
  Context ctx_;
  Dealer dealer_;
  HandFlow hand_;
  std::int64_t dealLimit_ = 0;
};

}  // namespace pokdeng
