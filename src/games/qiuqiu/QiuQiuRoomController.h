#pragma once

#include "core/SchedulerPool.h"
#include "games/qiuqiu/views/SeatView.h"
#include "protocol/messages/QiuQiu.h"
#include "room/RoomController.h"
#include "room/TableBalance.h"
#include "room/betting/BettingFlow.h"
#include "room/betting/PresetRaisePanel.h"
#include "room/flows/TurnClock.h"

namespace room {
class DealerTips;
class TableLight;
class YouWin;
class RoomScene;
}  // namespace room
namespace room::betting {
class ActionBar;
class FeltChips;
}  // namespace room::betting

namespace qiuqiu {

class TableTop;

// The views of the table, which the scene owns and the controller drives.
struct Context {
  Seats& seats;
  std::vector<SeatView*> views;  // by slot
  room::betting::FeltChips& felt;
  Node& flights;  // pieces on their way from the deck
  TableTop& table;
  room::DealerTips& tips;
  room::betting::ActionBar& bar;
  room::YouWin& youWin;
  room::TableLight& light;
};

// Turns the packets of a QiuQiu or Sangong table into its hand and shows each change. The server decides everything.
class QiuQiuRoomController : public room::RoomController, room::betting::BettingTable {
 public:
  QiuQiuRoomController(room::RoomScene& scene, const Variant& variant, const Context& ctx);

  // Dealt into the running hand, and not folded.
  bool isInHand() const { return hand_.isPlaying(room::ownUid()); }
  room::betting::RaiseFigures raiseFigures() const;

 private:
  using Hand = room::betting::Hand;
  using Turn = room::betting::Turn;

  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;
  void showSeatButton();

  // The course of a hand.
  void onGameStart(const protocol::qiuqiu::GameStart& start);
  void onDeal(const protocol::qiuqiu::DealCard& deal);
  void onLastPiece(const protocol::qiuqiu::LastCard& last);
  void onActed(const protocol::betting::Acted& acted);
  void onActionReply(const protocol::betting::ActionReply& reply);
  void onSwitchStart(const protocol::qiuqiu::SwitchStart& start);
  void onSwitched(const protocol::qiuqiu::Switched& switched);
  void onShowdown(const protocol::qiuqiu::Showdown& showdown);
  void onPotsPaid(const protocol::betting::PotsPaid& paid);
  void onEnd(const protocol::qiuqiu::End& end);
  void onTipped(const protocol::Tipped& tipped);
  // The betting, through the flow.
  void showActionBar(const Turn& turn) override;
  void hideActionBar() override;
  void showPreActions(std::int64_t, std::int64_t) override {}
  void hidePreActions() override {}
  const PreAction& readyAnswer() const override;
  void showStatus(int uid, Status status) override;
  void onTurnStarted(int uid) override;
  void onTurnsOver() override;

  std::vector<SeatView*> dealOrder(bool lastPiece) const;
  void deal(const std::vector<SeatView*>& order, int firstSlot, int passes, const Deal& deal);
  void land(int uid, int slot, const Deal& deal);
  void muck(const SeatView& view);
  Node& addBack(Vec2 at, float scale);
  void confirmLayout();
  void payOut(std::size_t index, const protocol::betting::PaidPot& pot);
  void clearHand();

  // Drawing the table afresh, in Restore.cpp.
  void enterGame(const protocol::qiuqiu::LoginReply& reply);
  void restoreSeats(const protocol::qiuqiu::LoginReply& reply);
  void restorePlayers(const protocol::qiuqiu::LoginReply& reply);
  void restorePieces(const protocol::qiuqiu::LoginReply& reply);
  void redrawHand();

  SeatView* viewOf(int uid) const { return static_cast<SeatView*>(ctx_.seats.viewOf(uid)); }
  Place placeOf(room::Seat seat) const { return ctx_.seats.rotation().placeOf(seat); }

  room::RoomScene& scene_;
  const Variant& variant_;
  Context ctx_;
  Hand hand_;
  room::TurnClock clock_;
  room::betting::BettingFlow betting_{hand_, ctx_.seats, ctx_.felt, clock_, *this};
  std::int64_t potTotal_ = 0, lastRaise_ = 0;
  bool handOver_ = true;
  poker::SchedulerPool handTimers_{*this};
};

}  // namespace qiuqiu
