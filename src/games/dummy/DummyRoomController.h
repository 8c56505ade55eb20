#pragma once

#include "games/dummy/PlayFlow.h"
#include "games/dummy/SeatManager.h"
#include "games/dummy/TableModel.h"
#include "games/dummy/views/ReadyDial.h"
#include "room/turns/TurnRoomController.h"

namespace dummy {

// Turns the Dummy table's packets into changes of the model: the login, who sits and who is ready, the start and the
// end of a game. PlayFlow plays the game itself.
class DummyRoomController : public room::TurnRoomController {
 public:
  DummyRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats);

  const TableModel& model() const { return model_; }
  const PlayFlow& play() const { return play_; }
  // The ready dial stops and the ready button goes while another table is sought; should the player stay, the button
  // comes back with the cover's end.
  void changeTableAsked();
  void changeTableCoverLifted() { showReady(); }

 private:
  void clearResultAnim() override {}
  void onAutoPlayChanged() override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;
  std::size_t fewestPlayers() const override { return 3; }

  void watch(const protocol::Packet& packet);
  void onLogin(const protocol::dummy::LoginReply& reply);
  void onReadyReply(const protocol::dummy::ReadyReply& reply);
  void onPlayerReady(const protocol::dummy::PlayerReady& ready);
  void onStart(const protocol::dummy::GameStart& start);
  void onGameOver(const protocol::dummy::GameOver& over);
  void onWinTimes(const protocol::dummy::WinTimes& times);

  void showReady();
  void armCover();
  // The level of the table, from the room list and the balance.
  int guessLevel() const;

  room::TurnRoomScene& scene_;
  const TableNodes& nodes_;
  SeatManager& seats_;
  TableModel model_;
  PlayFlow play_;
  ReadyDial dial_;
  Label& bet_;
};

}  // namespace dummy
