#include "support/app/Tour.h"
#include "support/games/DummyPlayer.h"

namespace support {
namespace {

class DummyTour : public Tour {
 protected:
  using Phase = DummyPlayer::Phase;

  void shootAfter(base::Seconds wait, std::string_view name) {
    player.wait(wait);
    shoot(name);
  }

  DummyPlayer dummy{phone, player};
};

TEST_P(DummyTour, ADealAndATurn) {
  dummy.sitDown();
  shootAfter(0.5s, "dummy_seated");
  dummy.readyAndWaitForDeal();
  shootAfter(0.2s, "dummy_deal");
  dummy.waitForTurn();
  shootAfter(0.3s, "dummy_turn");
  player.tap("dummy.draw");
  shootAfter(0.6s, "dummy_drawn");
}

TOUR_ONE_MARKET(DummyTour, "th");

}  // namespace
}  // namespace support
