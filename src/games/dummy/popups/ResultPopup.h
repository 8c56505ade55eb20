#pragma once

#include "engine/Scheduler.h"
#include "games/dummy/Results.h"
#include "games/dummy/popups/Popups.h"
#include "room/Types.h"
#include "ui/Panel.h"

namespace room {
class SeatCircleProgress;
}

namespace dummy {

// A game's result: each seat's rank, player, total and money, the own rank in large, the time to the next game, and
// the ways on: the score detail, or ready for the next game.
class ResultPopup : public ui::Panel {
 public:
  static constexpr std::string_view kName = "DummyResultPopup";

  ResultPopup(GameEnd end, ResultHooks hooks);

 private:
  void addTile(int view, const ResultLine& line);
  void addEmptyTile(int view);
  void addOwnRank(int rank);
  void addButtons();
  void addCountDown(int seconds);
  void tick();
  void openDetail();
  void onContinue();
  void onClearPopup() override;
  // It goes at once: the table lies ready below it.
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }

  GameEnd end_;
  ResultHooks hooks_;
  ResultTiles lines_;
  bool continued_ = false;
  int secondsLeft_ = 0;
  engine::TimerId ticker_{};
  room::Ref<room::Node> dial_;
  room::Ref<room::Label> seconds_;
  room::Ref<room::SeatCircleProgress> ring_;
};

}  // namespace dummy
