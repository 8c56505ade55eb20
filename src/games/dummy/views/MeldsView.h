#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/dummy/TableModel.h"
#include "games/dummy/Types.h"

namespace dummy {

// The melds of the four seats as the model has them, three to a row from the seat's anchor. A meld that has just
// been made or has grown shows for 3 s what made it, and a star flies from it to whoever did. Meld cards are named
// dummy.meld.<view>.
class MeldsView {
 public:
  enum class Kind { build, meld, layOff };
  struct News {
    int seat = 0;
    std::size_t meld = 0;
    Kind kind = Kind::build;
    int moverSeat = -1;
  };

  MeldsView(Node& layer, Node& starLayer, const TableModel& model);

  // Draws again what differs from the model; news is of the meld that has just changed.
  void sync(std::optional<News> news = std::nullopt);
  void clear();

 private:
  struct Drawn {
    std::vector<int> cards;
    std::vector<Ref<PokerCard>> views;
  };

  void draw(int seat, std::size_t index, bool grown);
  void announce(const News& news);
  Vec2 meldCentre(int seat, std::size_t index) const;

  Node& layer_;
  Node& starLayer_;
  const TableModel& model_;
  std::array<std::vector<Drawn>, TableModel::kSeats> drawn_;
  int drawnFor_ = -2;  // the own seat they were drawn for
};

}  // namespace dummy
