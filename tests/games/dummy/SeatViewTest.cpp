#include "games/dummy/views/SeatView.h"

#include <gmock/gmock.h>

#include "app/SignedIn.h"
#include "engine/Particles.h"

namespace dummy {
namespace {

constexpr int kUpperLeft = 3, kVip = 3;

class DummySeatViewTest : public app::SignedIn {
 protected:
  SeatView& seat = qv().director.runningScene()->add<SeatView>({}, room::Place{kUpperLeft});

  void sit(int uid, int vip) {
    app::UserInfo info;
    info.vip = vip;
    seat.fill({.uid = uid, .seatId = kUpperLeft, .info = info});
  }
  engine::Node& part(std::string_view name) { return *player.all(std::string("seat.3.") + std::string(name)).at(0); }
  bool sparkling() { return dynamic_cast<engine::Particles&>(part("hatSparks")).emitting(); }
};

// The hat sparkles while it shows. Over a VIP's badge it stands higher, and the next player to sit there gets it at the
// plain height again.
TEST_F(DummySeatViewTest, TheWinnersHatSparklesAndStandsHigherOverAVipBadge) {
  sit(101, kVip);
  EXPECT_FALSE(sparkling());
  seat.showWinnerHat(3);
  EXPECT_TRUE(sparkling());
  EXPECT_EQ(player.reads("seat.3.hatCount"), "x3");
  const float vipHeight = part("hat").position().y;

  seat.standUp();
  EXPECT_FALSE(sparkling());
  EXPECT_FALSE(player.sees("seat.3.hat"));

  sit(102, 0);
  seat.showWinnerHat(1);
  EXPECT_TRUE(sparkling());
  EXPECT_FALSE(player.sees("seat.3.hatCount"));
  EXPECT_FLOAT_EQ(vipHeight - part("hat").position().y, 5);
}

}  // namespace
}  // namespace dummy
