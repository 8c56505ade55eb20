/*
 * Sends what a player asks either to the lobby requests answered here or to the table where that
 * player sits or watches. A client asking for a table is told its number and address, and takes a
 * place when it logs in to that room. Tables are opened on demand, owned by `open_`, and closed by
 * a timer once deserted. A player's table is found by searching the open ones, so the old table is
 * left before a new one is entered.
 */
#include "sandbox/game/Tables.h"

#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Table.h"

namespace sandbox {
namespace {

using namespace protocol;

// Long enough for a round to be settled after its last player has left.
constexpr auto kDesertionCheck = 120s;

struct Address {
  std::string host;
  int port;
};

// Takes the text before the first colon of `hallip` as the host and the text after the last one as
// the port.
Address addressOf(const Options& options) {
  const auto parts = base::split(options.hallip, ":");
  return {parts.front(), base::Json(parts.back()).asInt()};
}

}  // namespace

Tables::Tables(Sandbox& sandbox) : sandbox_(sandbox) {}
// Defaulted here, where Table is complete: the header only declares it, and destroying the map's
// unique_ptr<Table> needs the whole type.
Tables::~Tables() = default;

Table* Tables::find(int tid) const {
  const auto found = open_.find(tid);
  return found == open_.end() ? nullptr : found->second.get();
}

Table* Tables::of(int uid) const {
  const auto found = std::ranges::find_if(open_, [&](const auto& entry) { return entry.second->player(uid); });
  return found == open_.end() ? nullptr : found->second.get();
}

Table* Tables::vacant(int gameId, int level, Market market, const Table* except) {
  // The open table with the lowest tid wins. `except` keeps a player who is changing tables from
  // being given the one they are at.
  for (const auto& [tid, table] : open_) {
    const bool suits = table->gameId() == gameId && table->level().level == level && table->market() == market;
    if (suits && table.get() != except && table->hasRoom()) return table.get();
  }
  const auto levels = levelsOf(gameId);
  const auto row = std::ranges::find(levels, level, &Level::level);
  if (!games_.contains(gameId) || row == levels.end()) return nullptr;

  const Game& game = games_.at(gameId);
  const int tid = ++lastTid_;
  // Stored before open() runs, so that the table can already be found by its tid while it sets
  // itself up. The first tid given out is 1001.
  Table& table = *(open_[tid] = game.open({sandbox_, *game.commands, tid, gameId, *row, market}));
  table.open();
  closeWhenDeserted(tid, false);
  return &table;
}

void Tables::handle(Account& account, const Packet& packet) {
  const bool handled = packet.dispatch([&](const GetTable& request) { assignTable(account, request); },
                                       [&](const Follow& request) { follow(account, request); },
                                       [&](const LoginRoom& request) { loginRoom(account, request); });
  // Looked up after the dispatch, because a login may just have moved the player. An ExitRoom is
  // noted here and still passed on to the table below.
  Table* table = of(account.uid);
  if (packet.is<ExitRoom>()) {
    // Without the visit, whereabouts() answers with game 0 until the next login. Leaving in any
    // other way keeps the visit.
    visits_.erase(account.uid);
    if (table) leftGames_[account.uid] = table->gameId();
    // A room that waits for the answer would never go if it had missed the first one.
    if (!table && leftGames_.contains(account.uid)) {
      const CommandTable& commands = *games_.at(leftGames_.at(account.uid)).commands;
      sandbox_.game.send(account.uid, ExitReply{.money = account.money, .gold = account.gold}, commands.SERVER_CONFIG);
    }
  }
  if (handled || !table) return;
  if (packet.is<ChangeTable>()) return changeTable(account, *table);
  table->handle(*table->player(account.uid), packet);
}

ServerLoginReply Tables::whereabouts(int uid) const {
  const auto [host, port] = addressOf(sandbox_.options);
  if (const Table* table = of(uid)) {
    return {ServerLoginReply::kStillSeated, table->tid(), table->gameId(), host, port, table->level().level};
  }
  // Someone at no table is told the game and level of the last visit, with tid 0.
  const Visit visit = visits_.contains(uid) ? visits_.at(uid) : Visit{};
  return {ServerLoginReply::kNotSeated, 0, visit.gameId, host, port, visit.level};
}

void Tables::add(int gameId, Game game) {
  games_[gameId] = std::move(game);
  listedGames.insert(gameId);
  if (gameId > kGoldGames) listedGames.insert(kGoldGames);
}

void Tables::assignTable(Account& account, const GetTable& request) {
  Table* table = of(account.uid);
  // A table of another game or level is given up at once, and the exchange nulls `table` so that
  // the search below runs. Someone already at a fitting table is told the same one again.
  if (table && (table->gameId() != request.gameId || table->level().level != request.level)) {
    std::exchange(table, nullptr)->leave(account.uid);
  }
  if (!table) table = vacant(request.gameId, request.level, account.market());
  if (!table) return sandbox_.game.send(account.uid, TableReply{TableReply::kNoTable});
  const auto [host, port] = addressOf(sandbox_.options);
  sandbox_.game.send(account.uid, TableReply{0, table->tid(), request.gameId, request.level, host, port});
}

// A table that has gone is answered with game 0, which leads nowhere.
void Tables::follow(Account& account, const Follow& request) {
  const Table* table = find(request.tid);
  const bool exists = table && table->gameId() == request.gameId;
  sandbox_.game.send(account.uid,
                     exists ? FollowReply{account.uid, request.gameId, request.tid} : FollowReply{account.uid});
}

void Tables::loginRoom(Account& account, const LoginRoom& request) {
  if (!games_.contains(request.gameId)) return;
  Table* table = find(request.tid);
  Table* current = of(account.uid);
  const auto entry = base::Json::decode(request.userinfo)["watch"].asBool() ? Table::Entry::watch : Table::Entry::play;

  int ret = table && table->gameId() == request.gameId ? 0 : refusal::kNoTable;
  // The balance counts only for someone who comes to this table to play. A watcher, or a player
  // logging in again to the table they are at, gets past with any balance.
  if (ret == 0 && table != current && entry == Table::Entry::play) {
    ret = table->level().refusalFor(account.balanceFor(request.gameId));
  }
  if (ret != 0) {
    const Game& game = games_.at(request.gameId);
    const auto send = [&](MessageRef reply) { sandbox_.game.send(account.uid, reply, game.commands->SERVER_CONFIG); };
    return game.refuseLogin(send, ret);
  }
  // Done only once the checks have passed, so a refused login leaves the player at the table they
  // had.
  if (current && current != table) current->leave(account.uid);
  visits_[account.uid] = {table->gameId(), table->level().level};
  table->enter(account, request.userinfo, entry);
}

// Unless the game's client logs in again, it sends no login of its own for the new table.
void Tables::changeTable(Account& account, Table& from) {
  const Player& player = *from.player(account.uid);
  if (!from.mayChangeTable(player)) return from.send(player, ChangeTableReply{ChangeTableReply::kRefused});
  if (from.balance(account) < from.level().least_take)
    return from.send(player, ChangeTableReply{ChangeTableReply::kTooPoor});
  // Never null here: `from` shows that the game and level exist, and a new table is opened when no
  // other has room.
  Table& to = *vacant(from.gameId(), from.level().level, from.market(), &from);
  // Copied because leave() ends the Player that `player` refers to. The reply goes out before
  // leave() for the same reason.
  const std::string userinfo = player.userinfo;
  from.send(player, ChangeTableReply{0, to.tid()});
  from.leave(account.uid);
  if (from.logsInAfterTableChange()) {
    const auto [host, port] = addressOf(sandbox_.options);
    return sandbox_.game.send(account.uid, TableReply{0, to.tid(), to.gameId(), to.level().level, host, port});
  }
  to.enter(account, userinfo, Table::Entry::play);
}

// Two checks in a row must find the table deserted. One deserted 10 seconds after a check is
// noticed 110 seconds later and closed 120 seconds after that.
void Tables::closeWhenDeserted(int tid, bool wasDeserted) {
  sandbox_.timers.after(sandbox_, kDesertionCheck, [this, tid, wasDeserted] {
    // at() relies on the erase below being the only one, and on each table having a single chain
    // of checks.
    const bool deserted = open_.at(tid)->isDeserted();
    if (deserted && wasDeserted) {
      open_.erase(tid);
    } else {
      closeWhenDeserted(tid, deserted);
    }
  });
}

}  // namespace sandbox
