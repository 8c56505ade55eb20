#pragma once

#include <functional>
#include <list>

#include "base/Lifetime.h"
#include "base/Random.h"
#include "base/Time.h"
#include "protocol/CommandTable.h"
#include "protocol/messages/Room.h"
#include "sandbox/Account.h"
#include "sandbox/game/Levels.h"

namespace sandbox {

class Sandbox;

struct TableSetup {
  Sandbox& sandbox;
  const protocol::CommandTable& commands;
  int tid, gameId;
  Level level;
  Market market;  // whose bots it seats
};

// Someone at a table, seated or watching. Gone once they leave: a round keeps uids or accounts, never players.
struct Player {
  Account& account;
  std::string userinfo;
  int seat = protocol::kNoSeat;
  std::optional<base::Seconds> awaySince;  // from a lost connection until the next room login

  int uid() const { return account.uid; }
  bool isBot() const { return account.isBot(); }
  bool isSeated() const { return seat != protocol::kNoSeat; }
};

struct Seating {
  int seats = 0;
  int bots = 0;       // kept seated while there is room
  int firstSeat = 0;  // Hundred and Pok Deng keep a seat for the banker
  bool seatsOnEntry = true;
  // At the betting tables a player whom the server stands up hears it from the broadcast, not from SelfStood.
  bool broadcastsForcedStand = false;
  // QiuQiu and Sangong tell a player's chips in `money` even at a gold table, where the stack is gold.
  bool moneyIsChips = false;
};

// What all games' tables share: seats, watchers, bots, timers, chat, props, tips, leaving, and keeping a seat over a
// lost connection. A game adds its rounds. There is no buy-in: a stack is the account's whole balance, so a game takes
// each bet from balance() as it is made.
class Table : public base::Lifetime {
 public:
  enum class Entry { play, watch };

  virtual ~Table() = default;

  int tid() const { return setup_.tid; }
  int gameId() const { return setup_.gameId; }
  const Level& level() const { return setup_.level; }
  Market market() const { return setup_.market; }
  const protocol::CommandTable& commands() const { return setup_.commands; }

  Player* player(int uid);
  Player* playerAt(int seat);
  std::vector<Player*> seated();    // in seat order
  std::vector<Player*> everyone();  // in order of arrival
  std::int64_t& balance(Account& account) const { return account.balanceFor(gameId()); }
  // The `money` of the game's messages: the balance, or the chips wherever they are not the stack.
  std::int64_t moneyOf(Account& account) const { return seating_.moneyIsChips ? account.money : balance(account); }

  // Bots and players who are away get nothing.
  void send(const Player& to, protocol::MessageRef message);
  void broadcast(protocol::MessageRef message, const Player* except = nullptr);
  void announceBalance(Account& account);

  // `reason` is a protocol::stand_reason.
  void standUp(Player& player, int reason);
  void leave(int uid);

  // For Tables and the game server.
  void open();
  void enter(Account& account, const std::string& userinfo, Entry entry);
  void handle(Player& player, const protocol::Packet& packet);
  void lostConnection(int uid);
  bool isDeserted() const;
  virtual bool hasRoom() const;
  virtual bool mayChangeTable(const Player&) const { return true; }
  // Whether a change of table is followed by the new table's reply, as after a table request, and the client then logs
  // in; else the new table's login reply comes unasked.
  virtual bool logsInAfterTableChange() const { return false; }

 protected:
  Table(const TableSetup& setup, Seating seating) : setup_(setup), seating_(seating) {}

  // The game's LoginReply, with the table as it stands.
  virtual void sendSnapshot(Player& to) = 0;
  // Whatever is not common to all games.
  virtual void onPacket(Player& from, const protocol::Packet& packet) = 0;
  // Whether the player has a part in the running round. Such a player keeps the seat however long they are away.
  virtual bool inRound(const Player& player) const = 0;

  // Once, with the bots seated and before anyone enters.
  virtual void onOpened() {}
  // After a person has taken a seat and everyone has been told.
  virtual void onSeated(Player&) {}
  // After the seat is given up, for whatever reason: fold, forfeit or play on for them.
  virtual void onStood(Account&, int /*seat*/) {}
  virtual void announceSeat(Player& player);
  virtual int stateOf(const Player&) const { return 0; }  // `state` of SatDown
  // Who receives a tip for the dealer; the house keeps it unless a player deals.
  virtual Account* dealerToTip() { return nullptr; }

  Sandbox& sandbox() const { return setup_.sandbox; }
  base::Random& random() const;
  base::Seconds now() const;
  void after(base::Seconds delay, std::function<void()> action);
  // The round's one pending step, such as a turn's time-out: the next call replaces it.
  void nextStep(base::Seconds delay, std::function<void()> action);
  void cancelStep() {
    step_.renewLifetime();
    stepDue_ = {};
  }
  bool hasStepDue() const { return stepDue_ > now(); }
  int secondsToNextStep() const;

  // Between rounds: removes those long away, stands up those who have less than `minimum`, and seats new bots.
  void refreshSeats(std::int64_t minimum);
  // Brings a bot with money to suit the level: to a seat, which the table is told, or as a watcher.
  Player& addBot(int seat);
  void seat(Player& player, int seat);
  // Counts a finished round in the player's statistics and experience, and gives the experience gained.
  int recordRound(Account& account, std::int64_t won);

 private:
  bool handleTalk(Player& from, const protocol::Packet& packet);
  void sitDown(Player& player, int wanted);
  void throwProp(Player& from, const protocol::SendProp& request);
  void tipDealer(Player& from, std::int64_t amount);
  void removeThoseLongAway();
  void seatBots();
  void askForAFriend();
  std::vector<int> freeSeats() const;
  int makeRoom();

  TableSetup setup_;
  Seating seating_;
  std::list<Player> players_;
  base::Lifetime step_;
  base::Seconds stepDue_{};
};

}  // namespace sandbox
