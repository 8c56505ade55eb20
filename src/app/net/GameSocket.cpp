/*
 * Dials the game server, logs in, measures the line and turns the server's replies into moves
 * between hall and rooms. serverConnect starts the connect guard; once connected, the login guard
 * takes its place and the login is sent; the login reply cancels both. That reply then decides
 * whether the player goes to the hall, asks for a table or returns to the seat still held. A
 * repeating watchdog redials while the line is down, until signOut clears the address.
 */
#include "app/net/GameSocket.h"

#include <algorithm>
#include <limits>

#include "app/BaseScene.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/Keys.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/Umeng.h"
#include "app/Util.h"
#include "app/net/ServerMessages.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/Room.h"

namespace app {
namespace {

using namespace protocol;

constexpr base::Seconds kConnectGuard = 15s, kLoginGuard = 4s, kWatchdogPeriod = 10s, kLandFallTipDelay = 1s;
constexpr base::Seconds kHeartBeatPeriod = 10s, kHeartBeatLimit = 2s;
constexpr int kMissesThatDisconnect = 2;

// The signal loses one bar at each of these delays.
constexpr int kFullSignal = 4;
constexpr base::Seconds kSignalSteps[] = {0.4s, 0.8s, 1.2s};

constexpr std::pair<int, poker::Event<Packet>> kSlotEvents[] = {
    {SVR_SLOT_BUY, events::SLOT_PLAY_RESULT},           {SVR_SLOT_CONFIG, events::SLOT_BUY_CONFIG},
    {SVR_SLOT_PICKME, events::SLOT_FREESPINS},          {SVR_SMALL_SLOT_BUY, events::SLOT_SMALL_PLAY_RESULT},
    {SVR_SMALL_SLOT_CONFIG, events::SLOT_SMALL_CONFIG},
};

void setSignal(int strength) { qv().data.setData(DATA_KEYS::SIGNAL_STRENGTH, strength); }

void tellLoginFailed() { qv().tips.showTopTip(poker::text("LOGIN", "SERVER_ERROR")); }

// False when the running scene is not a BaseScene, because the cast then gives null.
bool roomIsLeaving() {
  const auto* room = dynamic_cast<const BaseScene*>(qv().director.runningScene());
  return room && room->isLeaving();
}

}  // namespace

GameSocket::GameSocket()
    : SocketBase({.name = "GameSocket",
                  .substitution = qv().settings.substitution,
                  .decodingTable = []() -> auto& { return qv().games.decodingTable(qv().app.name);
}  // namespace app
, .buildingTable = []() -> auto& { return qv().games.buildingTable(qv().app.name); }
}) {
  // Neither a reconnect nor signOut renews watchdog_, so the ticks go on after signing out;
  // serverConnect then turns back at the unset address.
  engine::every(watchdog_, kWatchdogPeriod, [this] { watch(); });
}

void GameSocket::watch() {
  logger().debug("watchdog at", qv().clock.wallTime().count());
  if (isConnected()) return;
  disconnect();
  serverConnect();
}

void GameSocket::serverConnect() {
  if (!address.isSet()) return;
  // First, because dropping an attempt that is still under way moves the address.
  disconnect();
  logger().infof("connectToRoom %s:%s", address.IP, address.PORT);
  // A login guard left from the previous connection would otherwise fire during the new one and
  // drop it.
  loginGuard_.renewLifetime();
  connectGuard_.renewLifetime();
  engine::after(connectGuard_, kConnectGuard, [this] { onAfterConnectFailure(); });
  connect(address.IP, address.PORT);
}

void GameSocket::signOut() {
  connectGuard_.renewLifetime();
  loginGuard_.renewLifetime();
  // With the address gone, a later watchdog tick cannot dial again.
  address.clear();
  disconnect();
  dropHeldPackets();
}

void GameSocket::requestTable(int gameId, int level) { send(GetTable{qv().player.getUid(), gameId, level}); }

void GameSocket::loginRoom(int gameId, int tid) {
  qv().app.tid = tid;
  send(LoginRoom{qv().player.getUid(), gameId, tid, Util::getUserInfo()});
}

void GameSocket::follow(int gameId, int tid) { send(Follow{qv().player.getUid(), gameId, tid}); }

void GameSocket::sendLogout() { send(ExitRoom{}); }

// The login guard starts before the login is sent and gives the server 4 seconds to answer. Only
// onLoginReply, a new dial or signOut stops it; a connection that stays up without a login reply
// is dropped.
void GameSocket::onAfterConnected() {
  connectGuard_.renewLifetime();
  loginGuard_.renewLifetime();
  engine::after(loginGuard_, kLoginGuard, [this] {
    // This connection may be gone by now, with the next attempt under way.
    if (isConnected()) dropTransport();
  });
  sendLogin();
  setSignal(kFullSignal);
  scheduleHeartBeat(CLISVR_HEART_BEAT, kHeartBeatPeriod, kHeartBeatLimit);
  qv().umeng.report(KUmengServerLoginOk);
}

void GameSocket::sendLogin() {
  // Without a uid no login goes out, so no login guard is cancelled by a reply and the connection
  // falls when the 4 seconds are over.
  if (qv().player.getUid() == 0) return qv().umeng.error("server login success but uid id == 0");
  send(ServerLogin{.uid = qv().player.getUid(),
                   .token = qv().player.getServerToken(),
                   .version = qv().consts.version,
                   .channel = qv().consts.SERVER_CHANNEL,
                   .deviceId = Const::SERVER_PLATFORM});
}

// Also called by the connect guard when a dial takes too long. The address stays set, so the next
// watchdog tick tries again.
void GameSocket::onAfterConnectFailure() {
  qv().umeng.report(KUmengServerLoginFail);
  connectGuard_.renewLifetime();
  disconnect();
}

std::optional<HeartBeat> GameSocket::buildHeartBeatPack() {
  HeartBeat beat;
  beat.random.resize(qv().random.between(1, 2));
  for (int& value : beat.random) value = qv().random.between(0, std::numeric_limits<int>::max());
  return beat;
}

// The first miss only empties the signal bars; when the count reaches 2 the transport is dropped.
void GameSocket::onHeartBeatTimeout(int timeoutCount) {
  setSignal(0);
  if (timeoutCount >= kMissesThatDisconnect) dropTransport();
}

void GameSocket::onHeartBeatReceived(base::Seconds delay) {
  // Each step that the delay has reached costs one bar: 0.5s passes only 0.4s and leaves 3, while
  // 1.2s passes all three and leaves 1. An answered beat therefore never shows 0, which is kept
  // for a missed one.
  setSignal(kFullSignal - std::ranges::count_if(kSignalSteps, [delay](base::Seconds step) { return delay >= step; }));
}

void GameSocket::onProcessPacket(const Packet& packet) {
  packet.dispatchTo(*this, &GameSocket::onLandFall, &GameSocket::onLoginReply, &GameSocket::onTableReply);
  packet.dispatch([](const ServerMessage& message) { handleServerMessage(message); },
                  [](const FollowReply& reply) { qv().player.followToRoom(reply.gameId, reply.tid); });
  // The whole packet travels with the event, so the listener reads the fields itself.
  for (const auto& [command, event] : kSlotEvents) {
    if (packet.cmd == command) qv().bus.pushEvent(event, packet);
  }
}

// Serves a login reply with an unknown user or a bad token as well. The tip has a lifetime of its
// own because signOut renews the two guards and would cancel a tip that hung on them. Renewing it
// first leaves one tip when this runs twice within a second.
void GameSocket::onLandFall(const LandFall&) {
  // Late, so that it shows over the login scene.
  landFallTip_.renewLifetime();
  engine::after(landFallTip_, kLandFallTipDelay, tellLoginFailed);
  qv().player.clearAccount();
}

void GameSocket::onLoginReply(const ServerLoginReply& reply) {
  loginGuard_.renewLifetime();
  connectGuard_.renewLifetime();
  // A result without a case here changes neither scene nor account; the connection simply stays up
  // with its guards cancelled.
  switch (reply.ret) {
    case ServerLoginReply::kNotSeated:
      return onNotSeated(reply);
    case ServerLoginReply::kStillSeated:
      return onStillSeated(reply);
    case ServerLoginReply::kUnknownUser:
    case ServerLoginReply::kBadToken:
      // The change of scene would cut a tip short that was shown at once.
      return onLandFall({});
  }
}

// The server holds no seat for this player. Outside a room only the slot event is pushed. Inside
// one, a positive level asks for a new table of the same game, and onTableReply completes the
// move; level 0 remembers the game and returns to the hall.
void GameSocket::onNotSeated(const ServerLoginReply& reply) {
  if (!qv().app.isInRoom()) return qv().bus.pushEvent(events::SLOT_RECONNECT_UPDATE);
  // No seat is left to a room on its way out: the server has let the player go.
  if (roomIsLeaving()) {
    qv().routes.enterHall();
    return;
  }
  if (reply.level > 0) return requestTable(reply.GameId, reply.level);
  qv().consts.lastGameId = reply.GameId;
  qv().routes.enterHall();
}

// The server still holds a seat at `reply.table`. From the hall the room is entered; in that
// game's own room the login is repeated on the new connection. In another scene, or for a game the
// catalogue does not know, nothing happens.
void GameSocket::onStillSeated(const ServerLoginReply& reply) {
  const Game* game = qv().games.find(reply.GameId);
  if (!game) return;
  if (qv().app.name == kHallScene) return qv().app.enterRoom(reply.GameId, reply.table);
  if (qv().app.name != game->roomName) return;
  // The exit may have been lost with the old connection: asked again, the server lets the player go.
  if (roomIsLeaving()) return send(ExitRoom{.uid = qv().player.getUid()});
  // Set before the room login is sent, so that the mark is in place when the answer arrives.
  if (game->marksReentry) qv().player.setIsRoomConnect(true);
  loginRoom(reply.GameId, reply.table);
}

// A result other than 0 leaves `game` null and ends here, after the tip if there was no table.
// With a table, a player outside a room enters one, and a player in that game's room logs in to
// the new table. A player in a different game's room stays put.
void GameSocket::onTableReply(const TableReply& reply) {
  if (reply.ret == TableReply::kNoTable) qv().tips.showTopTip(poker::text("DICE", "STR_NOT_TABLE"));
  const Game* game = reply.ret == 0 ? qv().games.find(reply.gameId) : nullptr;
  if (!game) return;
  if (!qv().app.isInRoom()) return qv().app.enterRoom(reply.gameId, reply.tid);
  if (qv().app.name == game->roomName) loginRoom(reply.gameId, reply.tid);
}

}  // namespace app
