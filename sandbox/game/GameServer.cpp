/*
 * Turns a client's bytes into handled packets, and messages into bytes that wait in an outbox.
 * `receive` cuts frames for `handle`, which answers logins and heartbeats itself and offers other
 * packets to the handlers and then to the tables. Replies go through `write` to the connection's
 * outbox, from which `take` gives out what is due. `online_` links a logged-in uid to its
 * connection. `hangUp` cuts that link, but the connection stays until its last bytes are taken or
 * `close` erases it.
 */
#include "sandbox/game/GameServer.h"

#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Table.h"

namespace sandbox {
namespace {

using namespace protocol;

const Formats& commonFormats() { return SOCKET_PROTOCOL().SERVER_CONFIG; }

}  // namespace

GameServer::ConnectionId GameServer::connect() {
  // Ids count up from 1 and are not used again, so an old id finds nothing.
  connections_[++lastId_];
  return lastId_;
}

void GameServer::receive(ConnectionId id, std::string_view bytes) {
  const auto found = connections_.find(id);
  if (found == connections_.end() || found->second.closing) return;
  const auto frames = found->second.cutter.cut(bytes);
  // A stream that cannot be cut ends the connection, and no frame of this batch is handled.
  if (!frames) return hangUp(found->second);
  for (const Frame& frame : *frames) handle(id, frame);
  sandbox_.accounts.save();
}

GameServer::Output GameServer::take(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return {.closed = true};
  auto& outbox = found->second.outbox;
  const base::Seconds now = sandbox_.timers.now();
  Output output;
  // Read strictly in order: a chunk not yet due holds back those behind it, even if `faults.delay`
  // was shortened in between.
  for (; !faults.held && !outbox.empty() && outbox.front().due <= now; outbox.pop_front()) {
    output.bytes += outbox.front().bytes;
  }
  // With a split of 4, ten waiting bytes go out as 4, 4 and 2. The rest returns to the front,
  // already due, and keeps the connection from counting as closed.
  if (faults.split > 0 && output.bytes.size() > faults.split) {
    outbox.push_front({now, output.bytes.substr(faults.split)});
    output.bytes.resize(faults.split);
  }
  output.closed = found->second.closing && outbox.empty();
  if (output.closed) connections_.erase(found);
  return output;
}

void GameServer::close(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  hangUp(found->second);
  connections_.erase(found);
}

void GameServer::send(int uid, MessageRef message) {
  const Table* table = sandbox_.tables.of(uid);
  const Formats& own = table ? table->commands().SERVER_CONFIG : commonFormats();
  // What the table's formats lack, such as news from the hall, goes out in the hall's.
  send(uid, message, own.has(message) ? own : HALL_SOCKET_PROTOCOL().SERVER_CONFIG);
}

void GameServer::send(int uid, MessageRef message, const Formats& formats) {
  if (isOnline(uid)) write(connections_.at(online_.at(uid)), message, formats);
}

void GameServer::sendBytes(int uid, std::string bytes) {
  if (!isOnline(uid)) return;
  // Raw bytes obey the delay, but skip the faults that `write` applies by command.
  connections_.at(online_.at(uid)).outbox.push_back({sandbox_.timers.now() + faults.delay, std::move(bytes)});
}

void GameServer::notify(int uid, PhpType type, const base::Json& msg) {
  send(uid, ServerMessage{msg.encode(), static_cast<int>(type)});
}

std::vector<int> GameServer::onlinePlayers() const {
  std::vector<int> uids;
  for (const auto& [uid, id] : online_) uids.push_back(uid);
  return uids;
}

void GameServer::notifyAll(PhpType type, const base::Json& msg) {
  for (const auto& [uid, id] : online_) notify(uid, type, msg);
}

void GameServer::sendBalances(Account& account) {
  send(account.uid, RefreshMoney{account.money, account.gold, account.safebox});
  if (Table* table = sandbox_.tables.of(account.uid)) table->announceBalance(account);
}

void GameServer::dropAll() {
  for (auto& [id, connection] : connections_) hangUp(connection);
}

void GameServer::handle(ConnectionId id, const Frame& frame) {
  Connection& connection = connections_.at(id);
  if (connection.closing) return;
  // The sender's table decides which commands its frames are read by.
  const Table* table = sandbox_.tables.of(connection.uid);
  const CommandTable& commands = table ? table->commands() : SOCKET_PROTOCOL();
  const auto packet = commands.CONFIG.decode(frame, sandbox_.options.substitution);
  // Logged before the faults are looked at, and as a bare command when decoding fails, so a test
  // sees what arrived even from a silent server.
  if (sandbox_.options.keepsLogs) log_.push_back(packet.value_or(Packet(frame.cmd)));
  if (!packet || faults.silent || faults.ignored.contains(frame.cmd)) return;

  const bool handled = packet->dispatch([&](const ServerLogin& request) { login(id, request); },
                                        [&](const HeartBeat& beat) {
                                          const int echo = beat.random.empty() ? 0 : beat.random.front();
                                          write(connection, HeartBeatReply{echo}, commonFormats());
                                        });
  // The sender is whoever logged in on the connection, whatever uid a packet names.
  if (handled || connection.uid == 0) return;
  Account& account = sandbox_.accounts.at(connection.uid);
  for (const auto& handler : handlers_) handler(account, *packet);
  sandbox_.tables.handle(account, *packet);
}

void GameServer::login(ConnectionId id, const ServerLogin& request) {
  Connection& connection = connections_.at(id);
  if (connection.uid != 0) return;
  const Account* account = sandbox_.accounts.findByToken(request.token);
  // The token has to belong to the uid that the client names; the reply then tells a wrong token
  // from an unknown uid.
  if (!account || account->uid != request.uid) {
    const int ret = sandbox_.accounts.find(request.uid) ? ServerLoginReply::kBadToken : ServerLoginReply::kUnknownUser;
    return write(connection, ServerLoginReply{ret}, commonFormats());
  }
  // The old connection is told while it is still the online one. It must be hung up before the new
  // one is entered below, because `hangUp` erases the uid from `online_`.
  if (isOnline(account->uid)) {
    send(account->uid, LandFall{});
    hangUp(connections_.at(online_.at(account->uid)));
  }
  connection.uid = account->uid;
  online_[account->uid] = id;
  send(account->uid, sandbox_.tables.whereabouts(account->uid));
}

void GameServer::hangUp(Connection& connection) {
  connection.closing = true;
  const int uid = std::exchange(connection.uid, 0);
  online_.erase(uid);
  // By now the uid is offline, so whatever the table sends in response does not reach this player.
  if (Table* table = sandbox_.tables.of(uid)) table->lostConnection(uid);
}

void GameServer::write(Connection& connection, MessageRef message, const Formats& formats) {
  const int cmd = formats.commandOf(message);
  if (faults.lost.contains(cmd)) return;
  Chunk chunk{sandbox_.timers.now() + faults.delay, formats.encode(message, sandbox_.options.substitution)};
  if (faults.tamper) faults.tamper(chunk.bytes, formats);
  // Tampering comes before the copying, so a repeated packet goes out twice with the same bytes.
  connection.outbox.insert(connection.outbox.end(), faults.repeated.contains(cmd) ? 2 : 1, chunk);
}

}  // namespace sandbox
