#pragma once

#include <array>
#include <deque>
#include <functional>

#include "games/dummy/TableModel.h"
#include "games/dummy/Types.h"

namespace dummy {

// The flowers as they fire: each seat's badges one after another, 2.5 s apart, at the seat's knock position; a knock
// of any kind raises the knock banner instead. The badge is named dummy.flower, the banner dummy.knockBanner.
class FlowerShow {
 public:
  // A badge that shows tells its score change to the seat.
  FlowerShow(Node& layer, const TableModel& model, std::function<void(int uid, int delta)> scored);

  void flower(const protocol::dummy::FlowerCard& flower);
  void clearKnockNode();
  // A new game: the badges still waiting go, and what they would have added.
  void clear();

 private:
  struct Waiting {
    int uid = 0, code = 0, score = 0;
  };

  void playFlowerCard(int seat);
  void userKnock(int code, int seat);

  Node& layer_;
  const TableModel& model_;
  std::function<void(int, int)> scored_;
  std::array<std::deque<Waiting>, TableModel::kSeats> queues_;
  std::array<bool, TableModel::kSeats> playing_{};
  std::array<Ref<Node>, TableModel::kSeats> badges_;
  Ref<Node> banner_, light1_, light2_;
  int game_ = 0;
};

}  // namespace dummy
