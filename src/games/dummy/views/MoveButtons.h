#pragma once

#include <functional>

#include "games/dummy/TableModel.h"
#include "games/dummy/Types.h"

namespace ui {
class UIButton;
}

namespace dummy {

// The own player's buttons: build and draw in the draw phase, meld, lay off and discard in the discard phase, knock
// or the once-knock in their place, cancel and OK while cards are chosen, the ready button and the sort button; and
// the tips over them. Which stand follows from the model and what the turn offers; they check nothing themselves.
class MoveButtons {
 public:
  // The phase whose buttons the turn offers.
  enum class Offer { none, draw, discard };
  // Knock and the once-knock stand from their offer until pressed or answered, whatever the turn's ring does.
  struct Standing {
    bool knock = false, onceKnock = false;
  };
  struct Presses {
    std::function<void()> build, draw, meld, layOff, discard, knock, onceKnock, cancel, ok, sort, ready;
  };

  MoveButtons(Node& layer, Node& roomLayer, Presses presses);

  void refresh(const TableModel& model, Offer offer, Standing standing);
  void hideAll();
  // The ready button stands while the own player sits and is not ready between games.
  void showReady(bool shown);
  void showSort(bool shown);
  // The tip fades in and out.
  void showRisk(TableModel::Risk risk);
  // The stock has run out: a tip for 3.5 s.
  void showNoCardTip();

 private:
  ui::UIButton& addButton(Node& layer, std::string_view name, Vec2 at, std::string_view textKey, bool disables,
                          std::function<void()> onPress, std::string_view face);
  ui::UIButton& addBigButton(std::string_view name, std::string_view text, std::function<void()> onPress);

  Node& layer_;
  ui::UIButton &build_, &draw_, &meld_, &layOff_, &discard_, &cancel_, &ok_;
  ui::UIButton &knock_, &onceKnock_, &ready_, &sort_;
  Sprite& riskTip_;
  Label& riskText_;
  Sprite& noCardTip_;
  TableModel::Risk risk_ = TableModel::Risk::none;
};

}  // namespace dummy
