#pragma once

#include "features/shop/agents/Agent.h"
#include "ui/Types.h"

namespace ui {
class UIListView;
}

namespace shop {

// The page that lists the agents, below the id that the player must give them. It fills a page of 775 by 494 from
// its bottom left corner.
class VipTopUpView : public ui::Node {
 public:
  VipTopUpView();

 private:
  void addOwnId();
  void updateList(const base::Json& agents);

  ui::UIListView& list_;
};

}  // namespace shop
