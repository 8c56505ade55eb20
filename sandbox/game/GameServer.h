#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "base/Json.h"
#include "base/Time.h"
#include "protocol/CommandTable.h"
#include "protocol/messages/Connection.h"

namespace sandbox {

class Sandbox;
struct Account;

// How a test makes the game server misbehave.
struct GameFaults {
  enum class Connect { accept, refuse, ignore };

  Connect connect = Connect::accept;  // for the driver to obey
  bool silent = false;                // whatever arrives is logged and no more
  std::set<int> ignored;              // the same for these commands only
  std::set<int> lost, repeated;       // server commands that go out never, or twice
  base::Seconds delay{};              // of everything that goes out
  std::size_t split = 0;              // the most bytes that one take() gives; 0 for no limit
  bool held = false;                  // output piles up, and goes out joined once this is cleared
  // May change the bytes of each packet that goes out, which are in those formats.
  std::function<void(std::string& bytes, const protocol::Formats& formats)> tamper;
};

// The game server's connections: framing, the server login, the heartbeat, and the way to the tables.
class GameServer {
 public:
  using ConnectionId = int;

  struct Output {
    std::string bytes;
    bool closed = false;  // by the server, after these bytes; the id is then void
  };

  explicit GameServer(Sandbox& sandbox) : sandbox_(sandbox) {}

  // For the driver, which takes each connection's output after every advance.
  ConnectionId connect();
  void receive(ConnectionId id, std::string_view bytes);
  Output take(ConnectionId id);
  void close(ConnectionId id);

  // For the areas: a request that needs no table, such as a slot machine's spin.
  template <protocol::Message T>
  void on(std::function<void(Account&, const T&)> handler) {
    handlers_.push_back([handler](Account& account, const protocol::Packet& packet) {
      if (const T* message = packet.as<T>()) handler(account, *message);
    });
  }

  // Nothing happens for a player who is not online.
  bool isOnline(int uid) const { return online_.contains(uid); }
  std::vector<int> onlinePlayers() const;
  void send(int uid, protocol::MessageRef message);  // in the formats of wherever the player is
  void send(int uid, protocol::MessageRef message, const protocol::Formats& formats);
  void sendBytes(int uid, std::string bytes);
  void notify(int uid, protocol::PhpType type, const base::Json& msg = base::Json::object());
  void notifyAll(protocol::PhpType type, const base::Json& msg);
  // After a change that the player's table has not seen.
  void sendBalances(Account& account);

  // For tests.
  GameFaults faults;
  void dropAll();
  const std::vector<protocol::Packet>& log() const { return log_; }

  template <protocol::Message T>
  std::vector<T> received() const {
    std::vector<T> messages;
    for (const protocol::Packet& packet : log_) {
      if (const T* message = packet.as<T>()) messages.push_back(*message);
    }
    return messages;
  }

 private:
  struct Chunk {
    base::Seconds due;
    std::string bytes;
  };
  struct Connection {
    protocol::FrameCutter cutter;
    std::deque<Chunk> outbox;
    int uid = 0;  // 0 until its login
    bool closing = false;
  };

  void handle(ConnectionId id, const protocol::Frame& frame);
  void login(ConnectionId id, const protocol::ServerLogin& request);
  void hangUp(Connection& connection);
  void write(Connection& connection, protocol::MessageRef message, const protocol::Formats& formats);

  Sandbox& sandbox_;
  ConnectionId lastId_ = 0;
  std::map<ConnectionId, Connection> connections_;
  std::map<int, ConnectionId> online_;  // by uid
  std::vector<std::function<void(Account&, const protocol::Packet&)>> handlers_;
  std::vector<protocol::Packet> log_;
};

}  // namespace sandbox
