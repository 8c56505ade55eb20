#include "support/soak/BalanceWatch.h"

#include <fmt/format.h>

#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "sandbox/game/Table.h"
#include "support/app/World.h"
#include "support/soak/Finding.h"

namespace soak {

void BalanceWatch::look() {
  const sandbox::Account* account = world_.server.accounts.find(qv().player.getUid());
  differs_ = false;
  if (!account) return;

  // A table plays on for an absent player and tells them nothing.
  sandbox::Table* table = world_.server.tables.of(account->uid);
  const bool absent = table && table->player(account->uid)->awaySince && !qv().app.isInRoom();
  excused_ |= absent;

  const Balances client{qv().player.getMoney() + qv().player.getWithheldMoney(), qv().player.getGold(),
                        qv().player.getPoints()};
  const Balances server{account->money, account->gold, account->point};
  const base::Seconds now = world_.ports.clock.now();
  if (client != client_ || server != server_ || excused_ || misled_ || qv().director.isInBackground()) {
    stillSince_ = now;
  }
  client_ = client;
  server_ = server;
  differs_ = client != server;

  if (!differs_ && !absent && world_.ports.http.pendingCount() == 0) excused_ = misled_ = false;
  if (differs_ && now - stillSince_ > (qv().app.isInRoom() ? kQuietInRoom : kQuiet)) {
    throw Finding(fmt::format("balance: chips/gold/points are {} in the client and {} on the servers",
                              fmt::join(client, "/"), fmt::join(server, "/")));
  }
}

}  // namespace soak
