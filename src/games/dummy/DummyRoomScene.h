#pragma once

#include "games/dummy/DummyRoomController.h"
#include "room/turns/TurnRoomScene.h"

namespace dummy {

// A Dummy table: two to four players draw, build from the discard pile, meld, lay off and knock.
class DummyRoomScene : public room::TurnRoomScene {
 public:
  static constexpr std::string_view kName = "DummyRoomScene";

  DummyRoomScene();

  Node& animNode() const override { return nodes_.animNode; }
  Node& notStartTipNode() const override { return nodes_.notStartTipNode; }
  room::ReadyCountdown& readyCountdown() const override { return readyCountdown_; }
  const DummyRoomController& controller() const { return controller_; }

 private:
  void openRulePop() override;
  void onChangeTableAsked() override { controller_.changeTableAsked(); }
  void onChangeTableCoverLifted() override { controller_.changeTableCoverLifted(); }

  TableNodes nodes_{*this};
  room::ReadyCountdown& readyCountdown_;
  SeatManager seats_{nodes_};
  DummyRoomController controller_{*this, nodes_, seats_};
};

}  // namespace dummy
