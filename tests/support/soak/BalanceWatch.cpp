#include "support/soak/BalanceWatch.h"

#include <fmt/format.h>

#include "app/MyApp.h"
#include "app/player/PlayerManager.h"
#include "sandbox/game/Table.h"
#include "support/app/World.h"
#include "support/soak/Finding.h"

namespace soak {

void BalanceWatch::sceneCame() {
  if (qv().app.name != app::kHallScene && !qv().app.isInLobby()) return;
  hearTheLies();
  // The requests of an entry go out in the step that brings it or later, so one that asks for the balances follows
  // every lie told before that step. The first hall after a login asks for nothing.
  enteredHall(hallsSinceLogin_++ == 0 ? loggedInAt_ > liedAt_ : liedAt_ <= lookedAt_);
}

void BalanceWatch::placeCame() { lobbyToAsk_ = qv().app.isInLobby(); }

void BalanceWatch::heedTheLobby() {
  hearTheLies();
  const int asked = qv().player.ownRecordsAsked();
  // A request of the step just ended follows every lie told before it.
  if (lobbyToAsk_ && asked > ownRecordsAsked_) {
    lobbyToAsk_ = false;
    enteredHall(liedAt_ <= lookedAt_);
  }
}

void BalanceWatch::excuse() {
  heedTheLobby();
  excused_ = true;
}

void BalanceWatch::enteredHall(bool learnsAfterTheLies) {
  if (withoutWebApi_) return;
  excused_ = false;
  if (learnsAfterTheLies && liesOnTheWay_.empty()) misled_ = false;
}

void BalanceWatch::misled() {
  misled_ = true;
  liedAt_ = world_.ports.http.requests().size();
}

void BalanceWatch::misledByTheReply() {
  misled();
  liesOnTheWay_.push_back(liedAt_ - 1);
}

void BalanceWatch::hearTheLies() {
  const support::FakeHttp& http = world_.ports.http;
  // Any request sent in this step may have gone before the reply came.
  if (std::erase_if(liesOnTheWay_, [&](std::size_t request) { return !http.waits(request); }) > 0) {
    liedAt_ = http.requests().size();
  }
}

void BalanceWatch::loggedIn(bool leftNoWebApi) {
  withoutWebApi_ = leftNoWebApi;
  loggedInAt_ = world_.ports.http.requests().size();
  hallsSinceLogin_ = 0;
}

void BalanceWatch::look() {
  heedTheLobby();
  ownRecordsAsked_ = qv().player.ownRecordsAsked();
  lookedAt_ = world_.ports.http.requests().size();
  const sandbox::Account* account = world_.server.accounts.find(qv().player.getUid());
  differs_ = false;
  if (!account) return;

  const Balances client{qv().player.getMoney() + qv().player.getWithheldMoney(), qv().player.getGold(),
                        qv().player.getPoints()};
  const Balances server{account->money, account->gold, account->point};

  // A table plays on for an absent player and tells them nothing.
  sandbox::Table* table = world_.server.tables.of(account->uid);
  const bool inRoom = qv().app.isInRoom();
  const bool absent = table && table->player(account->uid)->awaySince && !inRoom;
  // So does a table whose servers lost the exit of a player who left it while news could be lost: it seats them still
  // and stakes for them. Once it lets them go, or they come to a room, such a table is theirs again.
  if (inRoom || !table || table->tid() != lostExitAt_) lostExitAt_ = 0;
  if (wasInRoom_ && !inRoom && table && excused_) lostExitAt_ = table->tid();
  wasInRoom_ = inRoom;
  // News of a change goes nowhere while the player has no connection to the game servers, as after a login reply
  // without a hall address. Without a web address that leads anywhere, a change that the client learns only from a
  // web call, as one that a table shows just as the player leaves it, is not heard either.
  const bool unheard = !world_.server.game.isOnline(account->uid) || withoutWebApi_;
  excused_ |= absent || ((lostExitAt_ != 0 || unheard) && server != server_);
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
