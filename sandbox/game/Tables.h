#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "protocol/CommandTable.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Room.h"
#include "sandbox/Account.h"

namespace sandbox {

class Sandbox;
class Table;
struct TableSetup;

// The games on offer and their open tables: it finds a player a table and passes on what the player sends.
class Tables {
 public:
  // A finished round, for the areas that count them.
  using RoundListener = std::function<void(Account& account, int gameId, std::int64_t won)>;

  explicit Tables(Sandbox& sandbox);
  ~Tables();

  // T derives from Table, is made from a TableSetup and names its game's `LoginReply`.
  template <class T>
  void addGame(std::initializer_list<int> gameIds, const protocol::CommandTable& commands) {
    for (const int gameId : gameIds) {
      add(gameId, {&commands, [](const TableSetup& setup) { return std::make_unique<T>(setup); },
                   [](Sender send, int ret) { send(typename T::LoginReply{.ret = ret}); }});
    }
  }

  std::set<int> listedGames;  // the login's game list: the games added, and any that a test puts in
  std::vector<RoundListener> roundListeners;

  Table* find(int tid) const;
  Table* of(int uid) const;  // where the player sits or watches
  // A table with room at that level, opened if need be; null when there is no such game or level.
  Table* vacant(int gameId, int level, Market market, const Table* except = nullptr);

  // For the game server.
  void handle(Account& account, const protocol::Packet& packet);
  protocol::ServerLoginReply whereabouts(int uid) const;

 private:
  using Sender = std::function<void(protocol::MessageRef)>;
  struct Game {
    const protocol::CommandTable* commands;
    std::function<std::unique_ptr<Table>(const TableSetup&)> open;
    void (*refuseLogin)(Sender send, int ret);
  };
  struct Visit {
    int gameId = 0, level = 0;
  };

  void add(int gameId, Game game);
  void assignTable(Account& account, const protocol::GetTable& request);
  void follow(Account& account, const protocol::Follow& request);
  void loginRoom(Account& account, const protocol::LoginRoom& request);
  void changeTable(Account& account, Table& from);
  void closeWhenDeserted(int tid, bool wasDeserted);

  Sandbox& sandbox_;
  std::map<int, Game> games_;
  std::map<int, std::unique_ptr<Table>> open_;
  std::map<int, Visit> visits_;   // by uid: the last table entered and not left on purpose
  std::map<int, int> leftGames_;  // by uid: the game of the last table left on purpose
  int lastTid_ = 1000;
};

}  // namespace sandbox
