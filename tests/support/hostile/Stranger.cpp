/*
 * Plays a second client that talks to the sandbox's game server through encoded messages. onFrame
 * drives it: while unconnected it joins the followed player's table as soon as there is one, and
 * once connected it leaves and logs in again from time to time with a new user info. A connection_
 * of 0 means that it is away, a followed_ of 0 that it has nobody to go to.
 */
#include "support/hostile/Stranger.h"

#include "base/Digest.h"
#include "protocol/Tables.h"
#include "protocol/messages/Room.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Table.h"
#include "support/hostile/OddValues.h"

namespace hostile {
namespace {

using base::Json;

constexpr const char* kToken = "stranger";
constexpr base::Seconds kShortestVisit = 10s, kLongestVisit = 40s;
constexpr int kBuyIns = 20;
constexpr double kChanceOfOddName = 0.3, kChanceOfOddMember = 0.2;

}  // namespace

Stranger::Stranger(sandbox::Sandbox& server, AddressWatch& addresses, std::uint64_t seed)
    : server_(server), addresses_(addresses), random_(seed) {}

int Stranger::uid() { return account().uid; }

// Made on first use and looked up again by uid on later calls. The account keeps the token's
// digest, while join sends the token itself.
sandbox::Account& Stranger::account() {
  if (uid_ == 0) {
    sandbox::Account& made = server_.accounts.add(kToken);
    made.name = "Stranger";
    made.tokenDigest = base::md5Hex(kToken);
    uid_ = made.uid;
  }
  return server_.accounts.at(uid_);
}

void Stranger::join(const sandbox::Table& table) {
  gameId_ = table.gameId();
  tid_ = table.tid();
  sandbox::Account& own = account();
  own.gid = server_.accounts.at(followed_).gid;  // of the same market
  // With a least take of 1,000 it brings 20,000, written straight into the account before it logs
  // in.
  own.balanceFor(gameId_) = kBuyIns * table.level().least_take;
  connection_ = server_.game.connect();
  send(protocol::ServerLogin{uid_, kToken}, protocol::SOCKET_PROTOCOL());
  logIn();
}

void Stranger::logIn() {
  send(protocol::LoginRoom{uid_, gameId_, tid_, userinfo()}, protocol::SOCKET_PROTOCOL());
  // The next visit is 10 to 40 seconds away: a draw of 0.5 gives 25.
  nextVisit_ = server_.timers.now() + kShortestVisit + (kLongestVisit - kShortestVisit) * random_.uniform();
}

void Stranger::onFrame(base::Seconds now) {
  if (connection_ == 0) {
    if (const sandbox::Table* table = followed_ ? server_.tables.of(followed_) : nullptr) join(*table);
    return;
  }
  // When the server has closed the connection, followed_ is cleared as well, so the stranger stays
  // away until follow is called again.
  if (server_.game.take(connection_).closed) {
    connection_ = followed_ = 0;
    return;
  }
  if (now >= nextVisit_) comeBack();
}

// Away and back, as another.
void Stranger::comeBack() {
  if (const sandbox::Table* table = server_.tables.of(uid_)) send(protocol::ExitRoom{uid_}, table->commands());
  const sandbox::Table* table = server_.tables.of(followed_);
  if (!table) return leave();
  gameId_ = table->gameId();
  tid_ = table->tid();
  logIn();
}

void Stranger::say(std::string line) {
  if (const sandbox::Table* table = server_.tables.of(uid_))
    send(protocol::SendChat{uid_, std::move(line)}, table->commands());
}

void Stranger::broadcast(std::string msg) {
  if (const sandbox::Table* table = server_.tables.of(uid_))
    send(protocol::CommonBroadcast{uid_, std::move(msg)}, table->commands());
}

// Without a connection the name is just kept, and the next login uses it.
void Stranger::comeBackAs(std::string name) {
  name_ = std::move(name);
  if (connection_ != 0) comeBack();
}

void Stranger::leave() {
  followed_ = 0;
  if (connection_ == 0) return;
  if (const sandbox::Table* table = server_.tables.of(uid_)) send(protocol::ExitRoom{uid_}, table->commands());
  // The exchange sets connection_ to 0, which lets onFrame join again after a later follow.
  server_.game.close(std::exchange(connection_, 0));
}

void Stranger::send(protocol::MessageRef message, const protocol::CommandTable& commands) {
  server_.game.receive(connection_, commands.CONFIG.encode(message, server_.options.substitution));
}

std::string Stranger::userinfo() {
  const sandbox::Account& own = account();
  const bool odd = random_.chance(kChanceOfOddName);
  Json info{{"nickName", name_ ? *name_
                         : odd ? oddString(random_)
                               : own.name},
            {"icon", addresses_.plant(random_)},
            {"gender", random_.between(1, 2)},
            {"gid", own.gid},
            {"exp", own.exp},
            {"money", own.money},
            {"gold", own.gold},
            // A social sign-in's picture is a whole address, a guest's one below the image host.
            {"lid", random_.between(1, 2)},
            {"vip", own.vip},
            {"gift", own.gift}};
  const Json honest = info;
  // Walks a copy, because set changes the members of info on the way. The icon is spared so that
  // the planted address arrives whole.
  for (const auto& [key, value] : honest.members()) {
    if (key != "icon" && random_.chance(kChanceOfOddMember)) info.set(key, oddNumber(random_));
  }
  return info.encode();
}

}  // namespace hostile
