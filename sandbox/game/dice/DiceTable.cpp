/*
 * Runs a dice table round by round on timers: the cup shakes, betting opens, the dice are rolled
 * and settled, and the next round is queued. Bets from clients, repeats and bots all go through
 * one function, which takes the money at once and files the bet under the player's uid. The end of
 * the round empties that map, pays winnings back into the accounts and keeps the bets for a repeat
 * in the next round. The current state decides whether a bet is accepted and what a snapshot
 * shows.
 */
#include "sandbox/game/dice/DiceTable.h"

#include <algorithm>
#include <numeric>

#include "protocol/Tables.h"
#include "rules/DiceChips.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::dice;
using rules::dice::Roll;

constexpr int kSeats = 9, kBots = 6;
constexpr int kBettingSeconds = 15;
constexpr int kBetLimitInTopChips = 50;
constexpr int kMostChipsABotBets = 4;
constexpr double kBotBetsFrom = 0.1, kBotBetsUpTo = 0.5;  // seconds between a bot's bets
constexpr double kSmallChipBets = 0.7;
constexpr int kBotKeepsBack = 3;     // a bot bets no more than this share of its balance at once
constexpr double kBotSitsOut = 0.2;  // the share of rounds a bot does not bet in

// Pauses for the client's animations.
constexpr base::Seconds kBeforeFirstRound = 2s;
constexpr base::Seconds kCupShakes = 4.5s;  // from the start to the betting, with the start banner

constexpr DiceVariant kHiLo{rules::dice::Variant::HiLo, 15s};
constexpr DiceVariant kFishPrawnCrab{rules::dice::Variant::FishPrawnCrab, 12s};

class HiLoTable : public DiceTable {
 public:
  explicit HiLoTable(const TableSetup& setup) : DiceTable(setup, kHiLo) {}
};

class FishPrawnCrabTable : public DiceTable {
 public:
  explicit FishPrawnCrabTable(const TableSetup& setup) : DiceTable(setup, kFishPrawnCrab) {}
};

// Merges the bets on one area into a single stake and keeps the areas in the order they were first
// bet on. Bets of 10, 50 and 10 on the same area become one stake of 70.
std::vector<Stake> byArea(const std::vector<Stake>& bets) {
  std::vector<Stake> areas;
  for (const Stake& bet : bets) {
    const auto found = std::ranges::find_if(
        areas, [&](const Stake& area) { return area.type == bet.type && area.param == bet.param; });
    if (found == areas.end()) {
      areas.push_back(bet);
    } else {
      found->money += bet.money;
    }
  }
  return areas;
}

std::int64_t total(const std::vector<Stake>& bets) {
  return std::accumulate(bets.begin(), bets.end(), std::int64_t{0},
                         [](std::int64_t sum, const Stake& bet) { return sum + bet.money; });
}

}  // namespace

DiceTable::DiceTable(const TableSetup& setup, DiceVariant variant)
    : Table(setup, {.seats = kSeats, .bots = kBots}), variant_(variant) {}

// The limit follows the largest chip wherever it stands in the list: with chips of 10 and 100 it
// is 5000. A level without chips uses its stake instead.
std::int64_t DiceTable::betLimit() const {
  const auto& chips = level().chips;
  const std::int64_t top = chips.empty() ? level().stake : *std::ranges::max_element(chips);
  return top * kBetLimitInTopChips;
}

std::vector<Stake> DiceTable::stakesOf(int uid) const {
  const auto found = wagers_.find(uid);
  return found == wagers_.end() ? std::vector<Stake>{} : byArea(found->second.bets);
}

std::int64_t DiceTable::stakedOnTable() const {
  std::int64_t staked = 0;
  for (const auto& [uid, wager] : wagers_) staked += total(wager.bets);
  return staked;
}

void DiceTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(), .level = level().level, .state = static_cast<int>(state_)};
  // A viewer without a seat is not among the seated players, so it is added separately and still
  // finds its own balance in the reply.
  if (!to.isSeated()) reply.users.push_back(describe(to));
  for (const Player* player : seated()) reply.users.push_back(describe(*player));
  reply.time = state_ == State::betting ? secondsToNextStep() : 0;
  for (const Roll& roll : history_) reply.points.push_back({roll.p1, roll.p2, roll.p3});
  if (state_ == State::waiting) reply.lastwinmoney = lastWin_.contains(to.uid()) ? lastWin_.at(to.uid()) : 0;
  send(to, reply);
}

dice::Player DiceTable::describe(const Player& player) const {
  const std::int64_t money = balance(player.account);
  return {player.uid(), player.seat, money, player.account.gold, player.userinfo, "", stakesOf(player.uid())};
}

void DiceTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const Bet& request) { onBet(from, request); }, [&](const Rebet&) { onRebet(from); });
}

void DiceTable::onOpened() {
  nextStep(kBeforeFirstRound, [this] { start(); });
}

// Those who can no longer cover the level's entry stand up before the cup shakes.
void DiceTable::start() {
  refreshSeats(level().least_take);
  state_ = State::shaking;
  wagers_.clear();
  broadcast(Start{});
  nextStep(kCupShakes, [this] { openBetting(); });
}

void DiceTable::openBetting() {
  state_ = State::betting;
  broadcast(StartBet{kBettingSeconds});
  // Each bot decides once a round whether to join. One that does starts a chain of timed bets,
  // each successful bet scheduling the next.
  for (const Player* player : seated()) {
    if (player->isBot() && !random().chance(kBotSitsOut)) scheduleBotBet(player->uid());
  }
  nextStep(base::Seconds(kBettingSeconds), [this] { end(); });
}

void DiceTable::end() {
  state_ = State::waiting;
  // The argument of value_or is evaluated even when a roll is loaded, so a loaded round uses up
  // the same three random numbers as any other.
  const Roll roll = loaded_.value_or(Roll{random().between(1, 6), random().between(1, 6), random().between(1, 6)});
  loaded_.reset();
  history_.push_back(roll);
  if (history_.size() > kHistoryRows) history_.pop_front();

  GameEnd result{roll.p1, roll.p2, roll.p3};
  std::map<int, Wager> settled;
  // Emptying wagers_ before the payout means that no player counts as in the round any more and
  // that stakesOf and stakedOnTable no longer report money being settled.
  settled.swap(wagers_);
  lastBets_.clear();
  lastWin_.clear();
  for (auto& [uid, wager] : settled) {
    result.user.push_back(settle(*wager.account, wager, roll));
    // Kept bet by bet rather than merged by area, so a repeat places the same single bets in the
    // same order.
    lastBets_[uid] = wager.bets;
  }
  // Seated players who did not bet get a row too, with zero results and their current balance, so
  // the result covers everyone at the table.
  for (Player* player : seated()) {
    if (settled.contains(player->uid())) continue;
    result.user.push_back({player->uid(), player->seat, 0, 0, 0, 0, balance(player->account), player->account.gold});
  }
  broadcast(result);
  nextStep(variant_.afterEnd, [this] { start(); });
}

// Works on the account held in the wager, because the bettor may no longer be found at the table;
// the outcome then carries kNoSeat.
Outcome DiceTable::settle(Account& account, const Wager& wager, Roll roll) {
  const Player* player = this->player(account.uid);
  Outcome outcome{.uid = account.uid, .seatId = player ? player->seat : kNoSeat};
  std::int64_t returned = 0;
  for (const Stake& stake : byArea(wager.bets)) {
    const rules::dice::Bet bet{stake.type, stake.param};
    const std::int64_t win = rules::dice::payout(variant_.rules, bet, stake.money, roll);
    // The payout includes the stake, so the multiple is the profit over the stake: 100 staked and
    // 300 paid gives 2. A lost bet gives 0.
    const int multiple = win > 0 ? static_cast<int>((win - stake.money) / stake.money) : 0;
    outcome.betInfo.push_back({stake.type, stake.param, multiple, stake.money, win});
    returned += win;
  }
  balance(account) += returned;
  // The stakes already left the balance when they were placed, so the net result subtracts them
  // here. With 100 on an area that pays 200 and 50 on a losing one, 200 is returned and won is 50.
  const std::int64_t won = returned - total(wager.bets);
  lastWin_[account.uid] = won;
  outcome.changeExp = recordRound(account, won);
  const auto& record = account.poker[gameId()];
  outcome.wintimes = record.win;
  outcome.losetimes = record.lose;
  outcome.exp = account.exp;
  outcome.allmoney = balance(account);
  outcome.gold = account.gold;
  return outcome;
}

// Checks the state, the area and smallest chip, the balance and then the round limit, and the
// first failure decides the code. Success is answered here, while a refusal is left to the caller
// to report.
int DiceTable::place(Player& bettor, const Stake& bet) {
  if (state_ != State::betting) return kNotNow;
  const auto& chips = level().chips;
  const bool knownArea = rules::dice::findArea(variant_.rules, {bet.type, bet.param}) != nullptr;
  const std::int64_t leastChip = chips.empty() ? level().stake : *std::ranges::min_element(chips);
  if (!knownArea || bet.money < leastChip) return kNoSuchBet;
  std::int64_t& money = balance(bettor.account);
  if (bet.money > money) return kTooPoor;
  // The lookup creates an entry for a first bet. If the limit then refuses that bet, the empty
  // entry must go again, or inRound would count a player who has nothing staked.
  Wager& wager = wagers_[bettor.uid()];
  wager.account = &bettor.account;
  if (total(wager.bets) + bet.money > betLimit()) {
    if (wager.bets.empty()) wagers_.erase(bettor.uid());
    return kOverLimit;
  }
  money -= bet.money;
  wager.bets.push_back(bet);
  send(bettor, BetReply{0, bet.type, bet.param, bet.money, money});
  broadcast(OtherBet{bettor.uid(), bettor.seat, bet.type, bet.param, bet.money, money}, &bettor);
  return 0;
}

void DiceTable::onBet(Player& from, const Bet& request) {
  if (const int ret = place(from, {request.type, request.param, request.money}); ret != 0) send(from, BetReply{ret});
}

// Each repeated bet is answered as if it had been placed again, then the repeat itself.
void DiceTable::onRebet(Player& from) {
  const auto last = lastBets_.find(from.uid());
  if (state_ != State::betting || last == lastBets_.end()) return send(from, RebetReply{kNotNow});
  // Copied because erasing the entry destroys the stored bets.
  const auto bets = last->second;
  lastBets_.erase(last);  // once a round
  // A refused bet does not stop the ones after it, so a repeat may be placed only in part and
  // still end with a reply of 0.
  for (const Stake& bet : bets) {
    if (const int ret = place(from, bet); ret != 0) send(from, BetReply{ret});
  }
  send(from, RebetReply{0});
}

// The timer keeps the uid, not a pointer, and the player is looked up again when it fires, since
// the bot may have left by then.
void DiceTable::scheduleBotBet(int uid) {
  after(base::Seconds(random().uniform(kBotBetsFrom, kBotBetsUpTo)), [this, uid] { betForBot(uid); });
}

void DiceTable::betForBot(int uid) {
  Player* bot = player(uid);
  if (state_ != State::betting || !bot || !bot->isSeated()) return;
  const auto& chips = level().chips;
  const auto areas = rules::dice::areasOf(variant_.rules);
  // Mostly small chips, so that a table fills with them.
  const bool small = chips.empty() || random().chance(kSmallChipBets);
  const std::int64_t chip = small ? (chips.empty() ? level().stake : chips.front()) : random().pick(chips);
  const std::int64_t amount = chip * random().between(1, kMostChipsABotBets);
  const auto& area = areas[random().between(0, static_cast<int>(areas.size()) - 1)];
  // Returning without a new timer ends this bot's betting for the round. With a balance of 1000
  // the cap is 333, so an amount of 400 stops it.
  if (amount > balance(bot->account) / kBotKeepsBack) return;
  if (place(*bot, {area.bet.type, area.bet.param, amount}) == 0) scheduleBotBet(uid);
}

void addDice(Sandbox& sandbox) {
  sandbox.tables.addGame<HiLoTable>({600, 600 + kGoldGames}, SOCKET_PROTOCOL());
  sandbox.tables.addGame<FishPrawnCrabTable>({200}, YXX_SOCKET_PROTOCOL());
}

}  // namespace sandbox
