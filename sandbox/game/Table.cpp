/*
 * Keeps the people and bots of one table and tells them of each other. Packets come in through
 * `handle`, which deals with seats, money and talk and leaves the rest to the game's `onPacket`;
 * the game also hears of changes through `onSeated` and `onStood`. Onlookers are in `players_`
 * too, with kNoSeat as their seat. `awaySince` marks someone who gets no messages, either because
 * the connection is lost or because `enter` is still at work. Between rounds, `refreshSeats`
 * removes the absent and the poor and fills up with bots.
 */
#include "sandbox/game/Table.h"

#include <algorithm>
#include <cmath>

#include "sandbox/Sandbox.h"
#include "sandbox/web/Friendships.h"

namespace sandbox {
namespace {

using namespace protocol;

constexpr auto kSeatKeptFor = 60s;
constexpr int kExpForWin = 5, kExpForPlaying = 2;
constexpr int kPoorestBot = 3, kRichestBot = 25;  // in entries of the level
constexpr int kFirstProp = 1, kLastProp = 6;
constexpr int kTipRefused = 1;
constexpr double kChanceOfFriendRequest = 0.05;  // after a round

std::string userinfoOf(const Sandbox& sandbox, const Account& account) {
  return base::Json{{"nickName", account.name}, {"icon", sandbox.iconOf(account)},
                    {"gender", account.gender}, {"gid", account.gid},
                    {"exp", account.exp},       {"money", account.money},
                    {"gold", account.gold},     {"lid", account.lid},
                    {"vip", account.vip},       {"gift", account.gift}}
      .encode();
}

Account& idleBot(Sandbox& sandbox, Market market) {
  auto bots = sandbox.accounts.bots(market);
  // A bot plays at one table at a time; when all of this market are taken, a new one is made.
  std::erase_if(bots, [&](const Account* bot) { return sandbox.tables.of(bot->uid); });
  return bots.empty() ? sandbox.accounts.addBot(market) : *sandbox.random.pick(bots);
}

}  // namespace

Player* Table::player(int uid) {
  const auto found = std::ranges::find(players_, uid, &Player::uid);
  return found == players_.end() ? nullptr : &*found;
}

Player* Table::playerAt(int seat) {
  const auto found = std::ranges::find(players_, seat, &Player::seat);
  // Every onlooker has kNoSeat, so a search for it would find one of them.
  return seat == kNoSeat || found == players_.end() ? nullptr : &*found;
}

// The result is a separate list of pointers in seat order, so a caller may stand players up or
// remove the current one while going through it.
std::vector<Player*> Table::seated() {
  auto players = everyone();
  std::erase_if(players, [](const Player* player) { return !player->isSeated(); });
  std::ranges::sort(players, {}, &Player::seat);
  return players;
}

std::vector<Player*> Table::everyone() {
  std::vector<Player*> players;
  for (Player& player : players_) players.push_back(&player);
  return players;
}

void Table::send(const Player& to, MessageRef message) {
  // Someone away misses messages for good; the snapshot from `enter` brings them up to date.
  if (!to.awaySince) sandbox().game.send(to.uid(), message, commands().SERVER_CONFIG);
}

void Table::broadcast(MessageRef message, const Player* except) {
  for (const Player& player : players_) {
    if (&player != except) send(player, message);
  }
}

void Table::announceBalance(Account& account) {
  broadcast(RefreshMoneyUid{account.uid, balance(account), account.gold, account.safebox});
}

void Table::standUp(Player& player, int reason) {
  if (!player.isSeated()) return;
  // The seat is given up before anyone is told, so the game's `onStood` finds the player already
  // standing and gets the old seat as an argument.
  const int seat = std::exchange(player.seat, kNoSeat);
  const std::int64_t money = balance(player.account);
  const bool hearsBroadcast = seating_.broadcastsForcedStand && reason != stand_reason::kAsked;
  if (!hearsBroadcast) send(player, SelfStood{.seatId = seat, .reason = reason, .money = moneyOf(player.account)});
  broadcast(StoodUp{player.uid(), seat, reason, money}, hearsBroadcast ? nullptr : &player);
  onStood(player.account, seat);
}

void Table::leave(int uid) {
  const Player* leaver = player(uid);
  if (!leaver) return;
  // The account and seat are read now because the player is destroyed below, while the broadcast
  // and `onStood` still need them.
  Account& account = leaver->account;
  const int seat = leaver->seat;
  players_.remove_if([&](const Player& player) { return player.uid() == uid; });
  // An onlooker goes without a word, as nobody was told of a seat.
  if (seat == kNoSeat) return;
  broadcast(PlayerLeft{uid, seat});
  onStood(account, seat);
}

void Table::open() {
  seatBots();
  onOpened();
}

void Table::enter(Account& account, const std::string& userinfo, Entry entry) {
  const bool returning = player(account.uid) != nullptr;
  Player& guest = returning ? *player(account.uid) : players_.emplace_back(Player{account});
  guest.userinfo = userinfo;
  // The snapshot must be the first that the player hears of this table.
  guest.awaySince = now();
  // `makeRoom` may send a bot away, and that broadcast must not reach the guest yet. If it finds
  // no seat, the guest stays as an onlooker. A returning player keeps the seat they had.
  if (!returning && entry == Entry::play && seating_.seatsOnEntry) guest.seat = makeRoom();
  const bool satDown = !returning && guest.isSeated();
  if (satDown) announceSeat(guest);
  guest.awaySince.reset();
  sendSnapshot(guest);
  // Comes after the snapshot, so that whatever the game sends a newly seated player builds on it.
  if (satDown) onSeated(guest);
}

void Table::handle(Player& player, const Packet& packet) {
  // `leave` destroys `player`, so the exit below works from the account, and nothing may use
  // `player` once that branch has run.
  Account& account = player.account;
  const bool handled = packet.dispatch(
      [&](const ExitRoom&) {
        leave(account.uid);
        // The player is no longer in `players_`, so the reply goes straight to the game server.
        sandbox().game.send(account.uid, ExitReply{.money = account.money, .gold = account.gold},
                            commands().SERVER_CONFIG);
      },
      [&](const SitDown& request) { sitDown(player, request.seatId); },
      [&](const StandUp&) { standUp(player, stand_reason::kAsked); },
      [&](const SendProp& request) { throwProp(player, request); },
      [&](const Tip& tip) { tipDealer(player, tip.money); },
      [&](const FreshMoney&) {
        send(player, FreshMoneyReply{account.uid, balance(account), account.safebox, account.gold});
      });
  // A room whose table has no format for the refresh sends it as a bare header.
  if (!handled && packet.cmd == CLI_FRESH_MONEY && packet.type() == typeid(void)) {
    return send(player, FreshMoneyReply{account.uid, balance(account), account.safebox, account.gold});
  }
  // Talk is tried first, so the game gets only what neither step has handled.
  if (!handled && !handleTalk(player, packet)) onPacket(player, packet);
}

void Table::lostConnection(int uid) {
  // The uid must be at this table, as the result is used without a check.
  Player& absent = *player(uid);
  if (!absent.isSeated() && !inRound(absent)) return leave(uid);
  absent.awaySince = now();
  // The extra second puts the check past the limit: a connection lost at 100 s is looked at at 161
  // s. Someone who has come back by then has no `awaySince` and stays, and someone still in a
  // round is left for `refreshSeats`.
  after(kSeatKeptFor + 1s, [this] { removeThoseLongAway(); });
}

// An empty table counts as deserted too.
bool Table::isDeserted() const { return std::ranges::all_of(players_, &Player::isBot); }

bool Table::hasRoom() const { return !seating_.seatsOnEntry || !freeSeats().empty(); }

void Table::announceSeat(Player& player) {
  const std::int64_t stack = balance(player.account);
  broadcast(SatDown{player.uid(), player.seat, moneyOf(player.account), stack, player.account.gold, player.userinfo, "",
                    stateOf(player)},
            &player);
}

base::Random& Table::random() const { return sandbox().random; }

base::Seconds Table::now() const { return sandbox().timers.now(); }

void Table::after(base::Seconds delay, std::function<void()> action) {
  // The table owns the timer, so `Timers` drops the action if the table is gone when it falls due.
  sandbox().timers.after(*this, delay, std::move(action));
}

void Table::nextStep(base::Seconds delay, std::function<void()> action) {
  // At most one step is pending, and setting a new one calls off the last. Work that must survive
  // the next step belongs in `after`.
  cancelStep();
  stepDue_ = now() + delay;
  sandbox().timers.after(step_, delay, std::move(action));
}

// Rounds to the nearest second, so 14.6 is told as 15, and an overdue step as 0.
int Table::secondsToNextStep() const { return std::max(0, static_cast<int>(std::lround((stepDue_ - now()).count()))); }

void Table::refreshSeats(std::int64_t minimum) {
  // Seats are emptied first and filled last, so that new bots can take the places of those who go.
  removeThoseLongAway();
  for (Player* player : seated()) {
    // A poor bot leaves altogether and makes way for another, while a person only stands up and
    // may watch on.
    if (balance(player->account) >= minimum) continue;
    if (player->isBot()) {
      leave(player->uid());
    } else {
      standUp(*player, stand_reason::kOutOfMoney);
    }
  }
  seatBots();
  if (sandbox().options.hallLife && random().chance(kChanceOfFriendRequest)) askForAFriend();
}

// As players on a live server do, a bot asks someone beside it to be friends; the whole table sees the letter fly.
void Table::askForAFriend() {
  std::vector<Player*> bots, players;
  for (Player* seated : seated()) (seated->isBot() ? bots : players).push_back(seated);
  if (bots.empty() || players.empty()) return;
  Player& bot = *random().pick(bots);
  Player& asked = *random().pick(players);
  // Nothing is shown when the request was not made.
  if (askToBeFriends(bot.account, asked.account)) broadcast(AddFriend{bot.uid(), asked.uid()});
}

Player& Table::addBot(int seat) {
  Account& bot = idleBot(sandbox(), market());
  const std::int64_t entry = level().least_take;
  // A bot that is too poor or too rich for the level gets a new balance: with an entry of 2,000,
  // between 6,000 and 50,000.
  if (balance(bot) < entry * kPoorestBot || level().refusalFor(balance(bot)) != 0) {
    balance(bot) = random().between64(entry * kPoorestBot, entry * kRichestBot);
  }
  Player& player = players_.emplace_back(Player{bot, userinfoOf(sandbox(), bot)});
  // With kNoSeat the bot joins as an onlooker and no seat is announced.
  if (seat != kNoSeat) this->seat(player, seat);
  return player;
}

void Table::seat(Player& player, int seat) {
  player.seat = seat;
  announceSeat(player);
}

int Table::recordRound(Account& account, std::int64_t won) {
  Account::Record& record = account.poker[gameId()];
  // Breaking even counts as a loss, and earns the smaller experience.
  ++(won > 0 ? record.win : record.lose);
  record.maxwin = std::max(record.maxwin, won);
  const int gained = won > 0 ? kExpForWin : kExpForPlaying;
  account.exp += gained;
  if (!account.isBot()) {
    // Bots' rounds are kept in their records but not passed on to the listeners.
    for (const auto& listener : sandbox().tables.roundListeners) listener(account, gameId(), won);
  }
  return gained;
}

bool Table::handleTalk(Player& from, const Packet& packet) {
  // Each message goes out again under the sender's own uid, whatever the packet says, and the
  // sender hears it too. New userinfo is only stored, and shows when the seat is next announced.
  return packet.dispatch(
      [&](const SendChat& chat) {
        broadcast(Chat{from.uid(), chat.chatInfo});
      },
      [&](const Face& face) {
        broadcast(Face{from.uid(), face.info});
      },
      [&](const AddFriend& request) {
        broadcast(AddFriend{from.uid(), request.toUid});
      },
      [&](const CommonBroadcast& news) {
        broadcast(CommonBroadcast{from.uid(), news.msg});
      },
      [&](const UpdateUserInfo& update) { from.userinfo = update.userinfo; });
}

void Table::sitDown(Player& player, int wanted) {
  const std::int64_t money = balance(player.account);
  const auto free = freeSeats();
  int ret = level().refusalFor(money);
  // A seat that is taken or does not exist outweighs a refusal for the balance, and so does
  // sitting already.
  if (player.isSeated() || (wanted != kNoSeat && std::ranges::count(free, wanted) == 0)) ret = refusal::kSeatTaken;
  if (ret != 0) return send(player, SitReply{ret});
  // Asked only after the refusals, since `makeRoom` may cost a bot its seat.
  const int chosen = wanted == kNoSeat ? makeRoom() : wanted;
  if (chosen == kNoSeat) return send(player, SitReply{refusal::kTableFull});
  // The reply has to come first: `announceSeat` leaves the player out, so this is how they learn
  // their seat.
  send(player, SitReply{0, chosen, moneyOf(player.account), money, player.account.gold});
  seat(player, chosen);
  onSeated(player);
}

void Table::throwProp(Player& from, const SendProp& request) {
  if (request.id < kFirstProp || request.id > kLastProp) return;
  // Props cost chips, at a gold table too.
  std::int64_t& money = from.account.money;
  if (money < kPropFee) return send(from, SendPropReply{SendPropReply::kTooPoor});
  money -= kPropFee;
  send(from, SendPropReply{});
  // Two amounts go out: the balance in the table's own currency and the chips left after the fee,
  // which differ at a gold table.
  broadcast(PropThrown{from.uid(), request.duid, balance(from.account), money, request.id});
}

void Table::tipDealer(Player& from, std::int64_t amount) {
  std::int64_t& money = balance(from.account);
  // Refuses zero and negative amounts, which would otherwise add to the tipper's balance.
  if (amount <= 0 || amount > money) return send(from, Tipped{kTipRefused});
  money -= amount;
  // Without a dealer, or when the tipper is the dealer, the amount is taken and goes to nobody.
  if (Account* dealer = dealerToTip(); dealer && dealer != &from.account) balance(*dealer) += amount;
  broadcast(Tipped{0, from.uid(), money, moneyOf(from.account), amount});
}

void Table::removeThoseLongAway() {
  for (const Player* player : everyone()) {
    // Someone away in the middle of a round stays until a later call finds the round over.
    if (player->awaySince && now() - *player->awaySince >= kSeatKeptFor && !inRound(*player)) leave(player->uid());
  }
}

// A table without a seated person keeps a seat free for the next one.
void Table::seatBots() {
  for (auto bots = std::ranges::count_if(seated(), &Player::isBot); bots < seating_.bots; ++bots) {
    const auto free = freeSeats();
    // Asked again for each bot. With five seats, five bots wanted and no person seated, it stops
    // at four; with a person seated, bots take the other four.
    if (free.size() <= (std::ranges::all_of(seated(), &Player::isBot) ? 1u : 0u)) return;
    addBot(random().pick(free));
  }
}

std::vector<int> Table::freeSeats() const {
  std::vector<int> free;
  // With a `firstSeat` of 1 and 5 seats, these are 1 to 5.
  for (int seat = seating_.firstSeat; seat < seating_.firstSeat + seating_.seats; ++seat) {
    if (std::ranges::count(players_, seat, &Player::seat) == 0) free.push_back(seat);
  }
  return free;
}

// A free seat, or that of a bot who is between rounds and leaves; else no seat.
int Table::makeRoom() {
  if (const auto free = freeSeats(); !free.empty()) return free.front();
  for (const Player* player : seated()) {
    // Read before `leave` destroys the player.
    const int seat = player->seat;
    // A bot below `firstSeat` is outside the seats given to guests, so it is passed over.
    if (!player->isBot() || inRound(*player) || seat < seating_.firstSeat) continue;
    leave(player->uid());
    return seat;
  }
  return kNoSeat;
}

}  // namespace sandbox
