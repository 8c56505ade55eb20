#pragma once

#include <array>
#include <functional>

#include "core/SchedulerPool.h"
#include "games/smallslot/Types.h"
#include "protocol/messages/SmallSlot.h"
#include "room/slots/ReelStrip.h"

namespace smallslot {

using protocol::smallslot::BuyReply;

// The drawer's three reels behind their mask. Each lands one symbol of 0 to 9 in its row, left to right, and reports.
class TurningContent : public Node {
 public:
  static constexpr float kStep = 77, kReelGap = 94;
  static constexpr base::Seconds ACCELERATE_TIME = 1.2s, kStagger = 0.5s;
  static constexpr int kReels = 3, kSymbols = 10;

  struct Spin {
    std::array<int, kReels> values{};  // 0 to 9
    BuyReply rewardMoney;
  };
  using Stopped = std::function<void(int reel, const BuyReply& result)>;

  explicit TurningContent(Stopped stopped);

  void start(const Spin& spin);
  void stop();
  void dispose() { stop(); }
  // What a reel shows in its row.
  int shown(int reel) const;

 private:
  Stopped stopped_;
  std::array<room::Reel*, kReels> reels_{};
  poker::SchedulerPool starts_{*this};
};

}  // namespace smallslot
