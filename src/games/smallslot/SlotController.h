#pragma once

#include "base/Lifetime.h"
#include "base/Time.h"
#include "protocol/Packet.h"
#include "protocol/messages/SmallSlot.h"

namespace smallslot {

class SlotPopup;

// The drawer's traffic with the server: a spin for each pull of the lever, the result that runs the reels, the chips
// of the configuration, and the chain of automatic pulls. It opens and closes the drawer and changes no balance.
class SlotController : public base::Lifetime {
 public:
  static constexpr base::Seconds kAutoPull = 0.2s, kNextPull = 2s, kNextPullAfterBigWin = 4s, kAfterConfig = 2s;
  static constexpr int kBigWinRate = 10;

  explicit SlotController(SlotPopup& view);

  void sideBarCallback_(std::string_view event);
  void handlerCallback();
  void turningContentCallback(int reel, const protocol::smallslot::BuyReply& result);
  void autoCheckCallback(bool isChecked);
  void dispose();

  bool isOpened() const { return isOpened_; }
  bool isSlotActive() const { return slotActive_; }
  bool awaitsResult() const { return awaitsResult_; }

 private:
  void onPlayResultListener_(const protocol::Packet& pack);
  void onConfigListener_(const protocol::Packet& pack);

  SlotPopup& view_;
  bool isOpened_ = false;
  bool slotActive_ = false;
  // From a spin request to its result or the next connection: a pull meanwhile would be charged twice.
  bool awaitsResult_ = false;
};

}  // namespace smallslot
