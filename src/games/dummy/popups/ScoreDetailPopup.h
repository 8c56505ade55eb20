#pragma once

#include <span>

#include "games/dummy/Results.h"
#include "games/dummy/popups/Popups.h"
#include "room/Types.h"
#include "ui/Panel.h"

namespace dummy {

// Every seat's game in full: the cards it melded, the cards left in its hand and its flowers, each with its score.
class ScoreDetailPopup : public ui::Panel {
 public:
  static constexpr std::string_view kName = "DummyScoreDetailPopup";

  ScoreDetailPopup(GameEnd end, ResultHooks hooks);

 private:
  void addSeat(int view, const ResultLine& line);
  void addEmptySeat(int view);
  void addCards(room::Node& panel, int row, std::span<const int> cards, int score);
  void addFlowers(room::Node& panel, std::span<const int> codes, int score);
  void onClearPopup() override;

  GameEnd end_;
  ResultHooks hooks_;
};

}  // namespace dummy
