/*
 * Finds the seat view that shows a player and compares the shown balances with the sandbox's
 * accounts. The players of the single games call these steps with their own table and uid.
 */
#include "support/games/AtTable.h"

#include <gtest/gtest.h>

#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "core/Services.h"
#include "room/seats/SeatView.h"

namespace support {

std::string seatPart(Player& player, int uid, std::string_view part) {
  for (const room::SeatView* view : player.all<room::SeatView>()) {
    if (view->uid() == uid) return base::fill("%s.%s", view->name(), part);
  }
  throw std::runtime_error(base::fill("No seat shows player %s", uid));
}

void leaveByTheMenu(Player& player) {
  player.tap("room.menu");
  player.tap("menu.back");
  // The question is not always asked, so its answer is tapped only when it is on screen.
  if (player.seesText(poker::text("COMMON", "OK"))) player.tapText(poker::text("COMMON", "OK"));
  player.waitUntil([] { return !qv().app.isInRoom(); });
  player.wait(1s);
}

void expectBalancesAsOnServer(Player& player, sandbox::Table& table, int ownUid) {
  // A seated player without a seat view makes seatPart() throw, which ends the check instead of
  // failing one expectation.
  for (const sandbox::Player* seated : table.seated()) {
    EXPECT_EQ(player.reads(seatPart(player, seated->uid(), "amount")),
              app::MoneyUtil::splitMoney(seated->account.money));
  }
  EXPECT_EQ(qv().player.getMoney(), table.player(ownUid)->account.money);
}

}  // namespace support
