#pragma once

#include <functional>
#include <vector>

#include "games/dummy/TableModel.h"
#include "games/dummy/Types.h"

namespace ui {
class NumberImage;
}

namespace dummy {

// The discard pile as the model has it, oldest first, with the chosen cards raised; the stock beside it with its
// count. Pile cards are named dummy.pile, the count dummy.stock.
class PileView {
 public:
  PileView(Node& layer, const TableModel& model, std::function<void(int card)> tap);

  void sync();
  void clear();
  void showStock(int count);
  // A card leaves the stock.
  void startMoveCard();

 private:
  PokerCard* find(int card) const;
  void layOut();

  Node& layer_;
  const TableModel& model_;
  std::function<void(int)> tap_;
  std::vector<Ref<PokerCard>> cards_;
  Sprite& stock_;
  Sprite& moving_;
  ui::NumberImage& count_;
};

}  // namespace dummy
