#pragma once

#include <optional>

#include "base/Lifetime.h"
#include "protocol/Packet.h"
#include "protocol/messages/Slot.h"

namespace slot {

class SlotPopup;

// The machine's traffic with the server and the rules of when a spin may start: the balance check, the spin request,
// the result that starts the reels, the configuration, and the chain of automatic and free spins. It computes no win.
class SlotController : public base::Lifetime {
 public:
  explicit SlotController(SlotPopup& view);

  // At the end of every pull of the lever.
  void handlerCallback();
  // From the spin button: true for one spin or automatic spinning on, false for it off.
  void autoCheckCallback(bool isChecked);
  // A second after a result chain or a reconnect update has ended.
  void turningContentCallback();
  void dispose();

  bool isSlotActive() const { return slotActive_; }
  bool awaitsResult() const { return awaitsResult_; }

 private:
  void onPlayResultListener_(const protocol::Packet& pack);
  void onConfigListener_(const protocol::Packet& pack);
  void onConnectUpdate_();
  // Free spins left on the server: the spin button counts them and the next one follows a second later.
  void resumeFreeSpins(const protocol::slot::Config& config);
  // A pull that got no spin: automatic spinning ends and the lever and the back button are the player's again.
  void refused();

  SlotPopup& view_;
  bool slotActive_ = false;
  // From a spin request to its result, or to the next login; a pull meanwhile would be charged twice.
  bool awaitsResult_ = false;
  // A configuration with free spins that came while a spin was on its way or active, for the end of that spin.
  std::optional<protocol::slot::Config> keptConfig_;
};

}  // namespace slot
