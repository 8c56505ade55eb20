#include "support/app/Tour.h"
#include "support/games/KingPlayer.h"

namespace support {
namespace {

class KingTour : public Tour {
 protected:
  using Phase = KingPlayer::Phase;

  void shootAfter(base::Seconds wait, std::string_view name) {
    player.wait(wait);
    shoot(name);
  }

  KingPlayer king{phone, player};
};

TEST_P(KingTour, ARound) {
  king.sitDown();
  king.waitFor(Phase::countdown);
  shootAfter(1.2s, "king_countdown");
  king.waitFor(Phase::dealing);
  shootAfter(0.9s, "king_deal");
  king.waitForTurn();
  shootAfter(0.3s, "king_choice");
  player.tap("king.get");
  player.waitFor("king.fold", 2s);
  shootAfter(0.5s, "king_selection");
  player.tap("king.fold");
  shootAfter(0.15s, "king_discard");
  king.playUntil([&] { return king.table().phase() == Phase::result; });
  shootAfter(2.2s, "king_result");
  shootAfter(3.5s, "king_result_later");
}

TOUR_ONE_MARKET(KingTour, "th");

}  // namespace
}  // namespace support
