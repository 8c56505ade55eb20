#pragma once

#include <map>
#include <vector>

#include "ui/Types.h"

namespace hall {

class OwnInfo;

// The bar along the bottom of the hall: the player's own record, six feature buttons with their badges, and the shop.
class BottomManager : public ui::Node {
 public:
  enum class Badge { messages, tasks, friends, feedback, settings };

  BottomManager();

  void updateUserInfo();
  void setBadge(Badge badge, bool shown);
  // 1 puts the promotion tag on the shop button for good.
  void marketConfig(int state);
  // The parts rise into their places, one after another.
  void playItemInAnim();

  void onTaskBtnClicked();
  void requestTaskNew();
  void requestNewMoneyTree();

 private:
  struct Part {
    ui::Node* node;
    ui::Vec2 rest;
  };

  void addFeatureButtons(float firstX, float pitch);
  void addShopButton(float x);

  OwnInfo* ownInfo_ = nullptr;
  ui::Node* promotion_ = nullptr;
  std::vector<Part> parts_;
  std::map<Badge, ui::Node*> badges_;
};

}  // namespace hall
