#pragma once

#include <functional>
#include <optional>

#include "base/Lifetime.h"
#include "core/SchedulerPool.h"
#include "games/hundred/Table.h"
#include "protocol/messages/Hundred.h"
#include "room/flows/Flow.h"
#include "rules/WinStreak.h"

namespace room {
class PlacedSeat;
}

namespace hundred {

class JackpotWon;

// The end of a round: the end banner, the heaps dealt and turned, the chips settled, the balances, rising amounts and
// win streaks, the own result and the jackpot, and then the wait for the next round.
class Settlement : public room::Flow, public base::Lifetime {
 public:
  explicit Settlement(Table& table);

  void addRoutes(room::PacketRoutes& routes) override;
  void onSatDown(int uid, room::SeatView& view) override;
  void onStoodUp(int uid) override;

  // A start or a login ends the last round's deal and settlement at once, and takes its own result and jackpot away.
  void finishPending();
  const rules::WinStreaks& streaks() const { return streaks_; }

 private:
  void onGameOver(const protocol::hundred::GameOver& over);
  void deal();
  void settle();
  // Balances, streaks and rising amounts of the round that has ended; with `animated` the own result shows and the
  // jackpot follows, else the round ends at once.
  void finish(bool animated);
  void showSeatResult(room::PlacedSeat& seat, std::int64_t delta);
  void recordStreaks(const protocol::hundred::GameOver& over, bool animated);
  void showOwnResult(std::int64_t net);
  void afterOwnResult();
  void clearOwnResult();
  void showJackpot(const protocol::hundred::GameOver& over);
  void waitForNextGame();

  Table& table_;
  std::optional<protocol::hundred::GameOver> pending_;
  rules::WinStreaks streaks_;
  room::Ref<room::Node> overlay_;
  room::Ref<JackpotWon> jackpot_;
  std::function<void()> pendingAfterOverlay_;
  // Ends what the overlay's closing would start when the room clears it, or goes: the scene's lifetime ends before its
  // layers are cleaned up, and the overlay with them.
  base::Lifetime overlayChain_;
  poker::SchedulerPool roundTimers_{*this}, overlayTimers_{*this};
};

}  // namespace hundred
