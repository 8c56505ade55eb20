#pragma once

#include <functional>
#include <vector>

#include "games/dummy/TableModel.h"
#include "games/dummy/Types.h"

namespace dummy {

// The own hand, laid as the model orders it, with the chosen cards raised. A tap chooses; a card dragged sideways
// walks through the hand. The cards are named dummy.hand.
class HandView {
 public:
  enum class Arrival { none, dealt, drawn };
  struct Hooks {
    std::function<void(int card)> tap;
    // A drag has begun: the chosen cards are lowered.
    std::function<void()> dragged;
    // The dragged card has swapped places with a neighbour and now stands in this slot, from 0.
    std::function<void(int card, std::size_t slot)> moved;
  };

  HandView(Node& layer, const TableModel& model, Hooks hooks);

  // Cards that have left the hand go (a discard rises and fades), new ones arrive, and all move to their slots.
  void sync(Arrival arrival = Arrival::none, bool discarded = false);
  void clear();
  float spacing() const { return spacing_; }

 private:
  PokerCard* find(int card) const;
  std::size_t slotOf(int card) const;
  void add(int card, std::size_t slot, std::size_t nth, Arrival arrival);
  bool onTouch(PokerCard& card, const Touch& touch);
  void drag(PokerCard& card, float finger);
  void swap(std::size_t slot, std::size_t with, int dragged);
  void layOut(base::Seconds time, const PokerCard* except = nullptr);
  static float spacingFor(std::size_t cards);

  Node& layer_;
  const TableModel& model_;
  Hooks hooks_;
  std::vector<Ref<PokerCard>> cards_;
  float spacing_;
  Ref<PokerCard> dragged_;
};

}  // namespace dummy
