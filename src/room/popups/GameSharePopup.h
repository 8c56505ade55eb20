#pragma once

#include <cstdint>

#include "room/Types.h"
#include "ui/Panel.h"

namespace room {

// Offers to post a big win to the player's social network, and claims the points that the server grants for it.
class GameSharePopup : public ui::Panel {
 public:
  explicit GameSharePopup(std::int64_t winMoney);

 private:
  void onShowed() override;
  void showOffer(std::int64_t points);
  void share();
  void onPosted(const std::string& result);

  std::int64_t winMoney_;
  bool expectsReward_ = false, requesting_ = false;
};

}  // namespace room
