/*
 * Declares the controller that owns the King table's model and the two managers drawing its cards
 * and buttons. The packet handlers are private and are reached through the base class's routes,
 * while the overrides let the base class announce seating, ready time and auto play. Outside code
 * sees the model read-only.
 */
#pragma once

#include "games/king/BottomManager.h"
#include "games/king/SeatManager.h"
#include "games/king/TableModel.h"
#include "games/king/TouchManager.h"
#include "room/turns/TurnRoomController.h"

namespace king {

// Turns the King table's packets into changes of the model, and has the hand, the seats and the buttons show them.
class DiceRoomController : public room::TurnRoomController {
 public:
  // The scene, nodes and seats are kept as references, so they must outlive the controller.
  DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats);

  const TableModel& model() const { return model_; }

 private:
  void clearResultAnim() override;
  void onAutoPlayChanged() override;
  void onReadyTime(const protocol::ReadyTime& ready) override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  void enterGame(const protocol::king::LoginReply& reply);
  void restoreGame(const protocol::king::LoginReply& reply);
  void start(const protocol::king::Start& start);
  void broadcastAction(const protocol::king::Turn& turn);
  void onGetCardReply(const protocol::king::GetCardReply& reply);
  void onDrew(const protocol::king::Drew& drew);
  void onDiscarded(const protocol::king::Discarded& discarded);
  void onOutCardReply(const protocol::king::OutCardReply& reply);
  void onPkReply(const protocol::king::PkReply& reply);
  void onCallPaid(const protocol::king::CallPaid& paid);
  void onResult(const protocol::king::Result& result);

  // `pkAsker` is the player who was on turn when the result came.
  void showResultOf(const protocol::king::Result& result, const protocol::king::Outcome& outcome, int pkAsker);
  void playResultAnim(std::int64_t amount, int type);
  void offerChoice(bool mayCall);
  void tapCard(int card);
  void send(const protocol::MessageRef& message) const;
  void clearTable();

  room::TurnRoomScene& scene_;
  const TableNodes& nodes_;
  SeatManager& seatManager_;
  // Keep this order: the bottom manager is built from the model and the touch manager above it.
  TableModel model_;
  TouchManager touchManager_;
  BottomManager bottomManager_;
  // Three pools for three lifetimes: the first ends with clearTable, the second with
  // clearResultAnim, and the third is cancelled by neither.
  poker::SchedulerPool resultSteps_{*this}, overlaySteps_{*this}, overlayStart_{*this};
};

}  // namespace king
