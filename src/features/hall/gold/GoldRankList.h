#pragma once

#include "base/Json.h"
#include "engine/Sprite.h"

namespace ui {
class UIListView;
}

namespace hall {

// The players with the most gold. A tap on one opens their card.
class GoldRankList : public engine::Sprite {
 public:
  GoldRankList();

  // Shows the list of the last visit until the server's has come.
  void load();

 private:
  // False for a reply that holds no list.
  bool updateRankList(const base::Json& reply);
  void addRow(const base::Json& entry, int rank);

  ui::UIListView& list_;
  engine::Node& noRanks_;
};

}  // namespace hall
