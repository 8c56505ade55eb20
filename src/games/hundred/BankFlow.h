#pragma once

#include "games/hundred/Table.h"
#include "protocol/messages/Banker.h"
#include "protocol/messages/Hundred.h"
#include "room/flows/Flow.h"

namespace hundred {

// Who banks: the house's figure or a player in the banker's seat, the queue for the bank and the bank button's state,
// and the tips that fly to the banker.
class BankFlow : public room::Flow {
 public:
  explicit BankFlow(Table& table) : table_(table) {}

  void addRoutes(room::PacketRoutes& routes) override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;
  // After the model has taken the login reply.
  void restore(const protocol::hundred::LoginReply& reply);

 private:
  void watchBankerSeat(const protocol::SatDown& sat);
  void onBankerChanged(const protocol::banker::Changed& changed);
  void onGrabReply(const protocol::banker::GrabReply& reply);
  void onQuitReply(const protocol::banker::QuitReply& reply);
  void onQueue(const protocol::banker::Queue& queue);
  void onTipped(const protocol::Tipped& tipped);

  Table& table_;
};

}  // namespace hundred
