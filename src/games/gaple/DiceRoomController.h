#pragma once

#include "games/gaple/BottomManager.h"
#include "games/gaple/SeatManager.h"
#include "room/turns/TurnRoomController.h"

namespace room {
class DealerMark;
}

namespace gaple {

class PotView;
class RestTiles;

// Turns the Gaple table's packets into changes of the model, and has the views show them.
class DiceRoomController : public room::TurnRoomController {
 public:
  DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats);

 private:
  void clearResultAnim() override;
  void onAutoPlayChanged() override { checkLewat(); }
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  void enterGame(const protocol::gaple::LoginReply& reply);
  void restoreGame(const protocol::gaple::LoginReply& snapshot);
  void start(const protocol::gaple::Start& start);
  void onDealerTurn(const protocol::gaple::DealerTurn& turn);
  void onTurn(const protocol::gaple::Turn& turn);
  void onPlayReply(const protocol::gaple::PlayReply& reply);
  void onPlayed(const protocol::gaple::Played& played);
  void onPassReply(const protocol::gaple::PassReply& reply);
  void onPassPaid(const protocol::gaple::PassPaid& pass);
  void onShowCards(const protocol::gaple::ShowCards& shown);
  void onResult(const protocol::gaple::Result& result);

  void userAction(int uid, int seconds);
  void checkLewat();
  void finishTurn();
  void showBlockedHands(const std::vector<protocol::gaple::Hand>& hands);
  void showBanker();
  void clearGame();

  SeatManager& seatManager_;
  TableModel model_;
  BottomManager bottomManager_;
  PotView& pot_;
  room::DealerMark& dealerMark_;
  RestTiles& restTiles_;
  poker::SchedulerPool startSteps_{*this};
};

}  // namespace gaple
