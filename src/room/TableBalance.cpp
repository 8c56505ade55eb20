/*
 * Answers questions of identity, currency and balance for the game now being played, by passing
 * the app's current game id to the player record, and turns amounts into text.
 */
#include "room/TableBalance.h"

#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Saturating.h"

namespace room {

bool isGoldRoom() { return app::isGoldGame(qv().app.gameId); }

int ownUid() { return qv().player.getUid(); }

std::int64_t tableBalance() { return qv().player.balanceFor(qv().app.gameId); }

// Zero is a real balance and is stored; only negative amounts are ignored.
void setTableBalance(std::int64_t amount) {
  if (amount >= 0) qv().player.setBalanceFor(qv().app.gameId, amount);
}

std::string amountText(std::int64_t amount) { return app::MoneyUtil::splitMoney(app::MoneyUtil::formatGold(amount)); }

std::string signedAmount(std::int64_t amount) {
  // The smallest 64-bit value has no positive counterpart, so a plain negation would overflow; the
  // saturating subtraction stops at the largest value instead.
  return amount > 0 ? "+" + amountText(amount) : "-" + amountText(base::saturatingSub(0, amount));
}

}  // namespace room
