#pragma once

#include "core/SocketBase.h"

namespace app {

// The one connection to the game servers (qv().socket). It logs in, keeps itself up, and acts on the packets that mean
// the same in every place before they go on the bus.
class GameSocket final : public poker::SocketBase {
 public:
  GameSocket();

  // Dials the current address; nothing until the hall has set one.
  void serverConnect();
  // Ends the connection for good and forgets the address and the held packets.
  void signOut();

  void requestTable(int gameId, int level);
  void loginRoom(int gameId, int tid);
  void follow(int gameId, int tid);
  void sendLogout();

  // A note of what was last asked for, kept for the caller: the connection does not read it.
  void setLevel(int level) { level_ = level; }
  void setGameId(int gameId) { gameId_ = gameId; }
  int getLevel() const { return level_; }
  int getGameId() const { return gameId_; }

 private:
  void onAfterConnected() override;
  void onAfterConnectFailure() override;
  std::optional<protocol::HeartBeat> buildHeartBeatPack() override;
  void onHeartBeatTimeout(int timeoutCount) override;
  void onHeartBeatReceived(base::Seconds delay) override;
  void onProcessPacket(const protocol::Packet& packet) override;

  void sendLogin();
  void watch();
  void onLandFall(const protocol::LandFall&);
  void onLoginReply(const protocol::ServerLoginReply& reply);
  void onNotSeated(const protocol::ServerLoginReply& reply);
  void onStillSeated(const protocol::ServerLoginReply& reply);
  void onTableReply(const protocol::TableReply& reply);

  // Renewing one of these cancels its timer.
  base::Lifetime watchdog_, connectGuard_, loginGuard_, landFallTip_;
  int level_ = 0, gameId_ = 0;
};

}  // namespace app
