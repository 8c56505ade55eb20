#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "core/SchedulerPool.h"
#include "engine/Sheet.h"
#include "games/slot/Types.h"
#include "protocol/messages/Slot.h"
#include "room/slots/ReelStrip.h"

namespace slot {

using protocol::slot::BuyReply;

// The five reels of the machine behind their window. They only animate: each spin lands on the 15 symbols of its
// result, reel by reel from the left, and reports every landing.
class TurningContent : public Node {
 public:
  static constexpr float ONE_HEIGHT = 120;
  static constexpr base::Seconds kStagger = 0.5s, kPass = 1.5s;
  static constexpr int kReels = 5;
  // From the middle reel.
  static constexpr std::array<float, kReels> kReelX{-325, -164, 0, 160, 328};

  using Landed = std::function<void(int reel, const BuyReply& result)>;

  explicit TurningContent(Landed landed);

  // The grid must hold 15 symbols of 0 to 12. Starts still pending from an earlier spin are dropped.
  void start(const std::vector<int>& ids, const BuyReply& result);
  void stop();
  void dispose() { stop(); }
  // The symbol resting in cell 1 to 15 plays its win animation twice.
  void playAnim(int cell);

  // What the reel shows at rest, from the top row down.
  std::array<int, 3> shown(int reel) const;

 private:
  std::unique_ptr<room::ReelStrip> makeStrip(int first, const std::vector<int>& order) const;
  std::vector<int> shuffled(std::vector<int> order) const;
  const engine::Sheet& animation(int symbol);

  Landed landed_;
  std::array<room::Reel*, kReels> reels_{};
  std::array<std::vector<int>, kReels> shownOrders_;  // each reel's first strip: the extra symbol, then its order
  std::map<int, engine::Sheet> animations_;
  poker::SchedulerPool starts_{*this};
};

}  // namespace slot
