#include "GapleJourney.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"

namespace support {
namespace {

// The moments of a game at which a player may leave.
enum class Moment { countdown, ownTurn, othersTurn, askedWhenTheTurnRunsOut, showing, result };

class GapleLeaving : public GapleJourney, public testing::WithParamInterface<Moment> {
 protected:
  void reach(Moment moment) {
    switch (moment) {
      case Moment::countdown:
        return gaple.waitFor(Phase::countdown);
      case Moment::ownTurn:
      case Moment::askedWhenTheTurnRunsOut:
        return waitForOpeningMove();
      case Moment::othersTurn:
        waitForOpeningMove();
        gaple.move();
        return player.waitUntil([&] { return table().phase() == Phase::turn && !gaple.isOnTurn(); });
      case Moment::showing:
        gaple.stackDeal(Ending::blocked);
        return gaple.playUntil(Phase::showing);
      case Moment::result:
        gaple.stackDeal(Ending::blocked);
        return gaple.playUntil(Phase::result);
    }
  }
};

// The hall comes at once, whatever the game is doing, and shows what the server holds: a running game costs the ante,
// and one whose play has ended is paid first.
TEST_P(GapleLeaving, TheHallComesAtOnceWithTheServersBalance) {
  reach(GetParam());
  player.wait(0.3s);
  player.tap("room.menu");
  player.tap("menu.back");
  player.wait(0.3s);
  const bool inPlay = GetParam() == Moment::ownTurn || GetParam() == Moment::othersTurn ||
                      GetParam() == Moment::askedWhenTheTurnRunsOut;
  // Only a game still in play is worth a question; its result on the screen means it is over.
  EXPECT_EQ(player.canTap("popup.ok"), inPlay);
  if (GetParam() == Moment::askedWhenTheTurnRunsOut) {
    player.waitUntil([&] { return !gaple.isOnTurn(); });
    player.wait(1s);
  }
  if (player.canTap("popup.ok")) player.tap("popup.ok");
  player.waitUntil([] { return !qv().app.isInRoom(); }, 1s);
  player.waitUntil([&] { return !server.tables.of(account().uid); });
  player.waitForPlace(app::kHallScene);
  player.wait(1s);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(player.reads("hall.chips"), app::MoneyUtil::splitMoney(account().money));
}

INSTANTIATE_TEST_SUITE_P(, GapleLeaving,
                         testing::Values(Moment::countdown, Moment::ownTurn, Moment::othersTurn,
                                         Moment::askedWhenTheTurnRunsOut, Moment::showing, Moment::result));

}  // namespace
}  // namespace support
