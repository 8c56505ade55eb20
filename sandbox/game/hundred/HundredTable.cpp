/*
 * Runs rounds in which players stake on four regions against one banker. The table is driven by
 * timers: start() opens betting and fixes the limits, place() takes each stake out of the balance
 * at once, and gameOver() deals, settles, pays the jackpot and schedules the next start(). wagers_
 * ties them together, since region totals, payouts and jackpot shares are all worked out from it,
 * so it must stay filled until the results are sent. A player banker is replaced only outside
 * betting, so the balance that set the table's limit is also the one that settles the round.
 */
#include "sandbox/game/hundred/HundredTable.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "base/Json.h"
#include "base/Saturating.h"
#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/Deck.h"

namespace sandbox {
namespace {

using namespace protocol;
using namespace protocol::hundred;
using rules::HundredHand;
using rules::HundredType;

// The seated bots take side seats when the table is set up; the crowd bots are added without a
// seat in onOpened().
constexpr int kSideSeats = 7, kSeatedBots = 4, kCrowdBots = 6;
constexpr int kBettingSeconds = 15;
constexpr int kCardsInAHeap = 3;
// A loss costs the stake times the banker's odds, so a player may stake a fifth of the balance, and a player banker
// covers five times what lies on the table.
constexpr std::int64_t kCoverTimes = rules::kHundredHighestOdds;
constexpr std::int64_t kPotFeedPercent = 2;  // of the round's stakes, added by the house
constexpr std::int64_t kFirstPotInChips = 1'000;

// The jackpot's share for a winning region's heap; the room list's `prize` column says the same in words.
constexpr std::pair<HundredType, std::int64_t> kPotShares[] = {
    {HundredType::sanGong3, 30}, {HundredType::sanGong, 15}, {HundredType::flushStream, 5}};

// Pauses for the client after a game over: the heaps and flights, then the own result, then the jackpot panel.
constexpr base::Seconds kBeforeFirstRound = 2s;
constexpr base::Seconds kAfterGameOver = 11s, kAfterAResult = 14.5s, kAfterAJackpot = 17s;
constexpr base::Seconds kCrowdBetsEvery = 0.5s;

// The chance that a bot places no bet at all in a round.
constexpr double kBotSitsOut = 0.3;
constexpr double kBotBetsFrom = 0.5, kBotBetsUpTo = 2.0;  // seconds between a bot's bets
// After each accepted bet a bot goes on with this chance, so one that plays makes about 1 / (1 -
// 0.8) = 5 bets on average, unless a limit or the end of betting stops it sooner.
constexpr double kBotBetsAgain = 0.8;
constexpr double kSmallChipBets = 0.75;

std::int64_t sum(const std::array<std::int64_t, HundredTable::kRegions>& stakes) {
  return std::accumulate(stakes.begin(), stakes.end(), std::int64_t{0});
}

// Some message fields are plain ints while balances are 64 bits wide. An amount outside the int
// range is pinned to its edge instead of wrapping: 3,000,000,000 is sent as 2,147,483,647.
int onWire(std::int64_t amount) {
  return static_cast<int>(
      std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<int> freshDeck(base::Random& random) {
  std::vector<int> deck = fullDeck();
  random.shuffle(deck);
  return deck;
}

// Zero means that the hand type earns nothing from the pot; payJackpot() skips such regions.
std::int64_t potShareOf(HundredType type) {
  for (const auto& [prized, percent] : kPotShares) {
    if (prized == type) return percent;
  }
  return 0;
}

}  // namespace

// Side seats are numbered from 1 because seat 0 belongs to the banker, and a player who enters
// gets no seat by himself.
HundredTable::HundredTable(const TableSetup& setup)
    : Table(setup, {.seats = kSideSeats, .bots = kSeatedBots, .firstSeat = kBankerSeat + 1, .seatsOnEntry = false}) {}

// Someone without a bet gets four zeros. The lookup must not insert an entry, because a uid in
// wagers_ counts as being in the round.
std::array<std::int64_t, HundredTable::kRegions> HundredTable::stakesOf(int uid) const {
  const auto found = wagers_.find(uid);
  return found == wagers_.end() ? std::array<std::int64_t, kRegions>{} : found->second.stakes;
}

std::array<std::int64_t, HundredTable::kRegions> HundredTable::regionTotals() const {
  std::array<std::int64_t, kRegions> totals{};
  for (const auto& [uid, wager] : wagers_) {
    for (int region = 0; region < kRegions; ++region) totals[region] += wager.stakes[region];
  }
  return totals;
}

// The limit is normally the one fixed by start(). Whoever came in later has no entry, so it is
// worked out from the balance plus what is already staked, which keeps it steady while he bets:
// with 10,000 it is 2,000, and after staking 500 it is (9,500 + 500) / 5, still 2,000.
std::int64_t HundredTable::selfLimitOf(const Player& player) const {
  if (player.uid() == bankerUid_) return kNoLimit;
  const auto found = selfLimits_.find(player.uid());
  if (found != selfLimits_.end()) return found->second;
  return (balance(player.account) + sum(stakesOf(player.uid()))) / kCoverTimes;
}

std::int64_t HundredTable::totalLimit() const { return totalLimit_; }

// Membership ends when gameOver() clears wagers_, except for the banker, who stays in the round
// between rounds too.
bool HundredTable::inRound(const Player& player) const {
  return player.uid() == bankerUid_ || wagers_.contains(player.uid());
}

// Null stands for the house, which has no account; callers then skip limits and settlement for the
// banker.
Account* HundredTable::bankerAccount() const { return bankerUid_ == kHouse ? nullptr : banker_; }

// --- What a player sees on entering ------------------------------------------------------------------------------

hundred::Player HundredTable::houseRecord() const {
  const std::string userinfo = base::Json{{"nickName", "Banker"}, {"gender", 2}, {"vip", 0}}.encode();
  return {.uid = kHouse, .seatId = kBankerSeat, .userinfo = userinfo};
}

hundred::Player HundredTable::recordOf(const Player& player) const {
  return {.uid = player.uid(),
          .seatId = player.seat,
          .money = balance(player.account),
          .gold = player.account.gold,
          .userinfo = player.userinfo};
}

void HundredTable::sendSnapshot(Player& to) {
  // The status sent is 2 while betting is open without any stake, 1 once someone has staked, and 3
  // between rounds.
  const bool betting = state_ == State::betting;
  LoginReply reply{.tid = tid(),
                   .level = level().level,
                   .seatId = to.seat,
                   .money = balance(to.account),
                   .gold = to.account.gold,
                   .isQueue = std::ranges::count(queue_, to.uid()) > 0,
                   .tableStatus = betting ? (wagers_.empty() ? 2 : 1) : static_cast<int>(State::waiting),
                   .leftTime = betting ? secondsToNextStep() : 0,
                   .dealerUid = bankerUid_,
                   .dealerSeatId = kBankerSeat,
                   .totalPot = pot_,
                   .totalLimit = totalLimit_,
                   .selfLimit = selfLimitOf(to)};
  // The house is not a player at the table, so seated() cannot supply it and its record is added
  // by hand.
  if (bankerUid_ == kHouse) reply.sitPlayers.push_back(houseRecord());
  for (const Player* player : seated()) reply.sitPlayers.push_back(recordOf(*player));
  const auto own = stakesOf(to.uid());
  const auto totals = regionTotals();
  for (int region = 0; region < kRegions; ++region) {
    // Regions are numbered from 1 on the wire and from 0 in the arrays; the same shift by one
    // recurs in place(), flushCrowdBets() and gameOver().
    reply.regions.push_back({.regionId = region + 1, .betAmount = own[region], .regionTotalBet = totals[region]});
  }
  reply.records.assign(history_.begin(), history_.end());
  reply.otherPlayerCount =
      static_cast<int>(std::ranges::count_if(everyone(), [](const Player* player) { return !player->isSeated(); }));
  send(to, reply);
}

void HundredTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const Bet& request) { onBet(from, request); },
                  [&](const banker::Grab& request) { onGrab(from, request.operType); },
                  [&](const banker::Quit&) { onQuit(from); }, [&](const banker::GetQueue&) { sendQueue(from); },
                  [&](const GetPotInfo&) {
                    send(from, PotInfo{pot_, lastBestWinUid_, lastBestWinPrize_});
                  },
                  [&](const GetPlayerList&) { sendPlayerList(from); });
}

void HundredTable::onOpened() {
  // The opening pot is a thousand times the level's stake, so a stake of 100 gives 100,000.
  pot_ = level().stake * kFirstPotInChips;
  for (int bot = 0; bot < kCrowdBots; ++bot) addBot(kNoSeat);
  nextStep(kBeforeFirstRound, [this] { start(); });
}

// --- A round -----------------------------------------------------------------------------------------------------

// Those who can no longer cover the entry stand up, and the bank changes hands, before betting opens.
void HundredTable::start() {
  refreshSeats(level().least_take);
  changeBanker();
  state_ = State::betting;
  // These hold one round's data. They are emptied after changeBanker() and before the limits are
  // computed, so nothing from the last round counts against the new ones.
  wagers_.clear();
  crowdBets_.clear();
  selfLimits_.clear();
  Account* banker = bankerAccount();
  // A player banker with 50,000 lets the table stake 10,000 in total; under the house there is no
  // cap.
  totalLimit_ = banker ? balance(*banker) / kCoverTimes : kNoLimit;
  for (Player* player : everyone()) {
    const std::int64_t limit = player->uid() == bankerUid_ ? kNoLimit : balance(player->account) / kCoverTimes;
    // Storing the limit keeps it tied to the balance at the start. Stakes leave the balance as
    // they are placed, so computing it from the balance alone later would shrink it with every
    // bet.
    selfLimits_[player->uid()] = limit;
    send(*player,
         Start{static_cast<int>(State::betting), bankerUid_, kBankerSeat, kBettingSeconds, pot_, totalLimit_, limit});
    if (player->isBot() && player->uid() != bankerUid_ && !random().chance(kBotSitsOut)) {
      scheduleBotBet(player->uid());
    }
  }
  after(kCrowdBetsEvery, [this] { flushCrowdBets(); });
  nextStep(base::Seconds(kBettingSeconds), [this] { gameOver(); });
}

HundredTable::Heaps HundredTable::deal() {
  // Stacked cards are removed from the shuffled deck before being put in front of it, so no card
  // is dealt twice. The exchange empties stacked_, so the stacking holds for one deal only, and a
  // short stack is filled up from the deck.
  std::vector<int> deck = freshDeck(random());
  // Stacked cards come first; the deck then lacks them.
  for (const int card : stacked_) std::erase(deck, card);
  std::vector<int> cards = std::exchange(stacked_, {});
  cards.insert(cards.end(), deck.begin(), deck.end());
  Heaps heaps;
  for (std::size_t heap = 0; heap < heaps.size(); ++heap) {
    // Heap 0 takes cards 0 to 2, heap 1 takes cards 3 to 5, and so on; heap 0 is the banker's.
    heaps[heap].assign(cards.begin() + static_cast<std::ptrdiff_t>(heap * kCardsInAHeap),
                       cards.begin() + static_cast<std::ptrdiff_t>((heap + 1) * kCardsInAHeap));
  }
  return heaps;
}

void HundredTable::gameOver() {
  // The last crowd bets must go out before the result. This runs while the state is still betting,
  // so the flush schedules itself once more; that call finds the state waiting and nothing to
  // tell, and the chain ends.
  flushCrowdBets();
  state_ = State::waiting;
  // Kept apart because regionTotals() falls back to zeros once wagers_ is cleared below.
  lastTotals_ = regionTotals();
  const Heaps heaps = deal();
  std::array<HundredHand, kRegions + 1> hands;
  for (std::size_t heap = 0; heap < heaps.size(); ++heap) hands[heap] = rules::judgeHundred(heaps[heap]);
  std::array<bool, kRegions> wins{};
  // hands[0] is the banker's, so region r is judged by hands[r + 1].
  for (int region = 0; region < kRegions; ++region) wins[region] = rules::beatsBanker(hands[region + 1], hands[0]);

  // Each stake wins its region's odds or loses the banker's; what a loser cannot pay he does not pay.
  std::map<int, Outcome> outcomes;
  std::array<std::int64_t, kRegions> regionDeltas{};
  std::int64_t bankerNet = 0, staked = 0;
  for (auto& [uid, wager] : wagers_) {
    Outcome& outcome = outcomes[uid];
    outcome.uid = uid;
    std::int64_t& money = balance(*wager.account);
    for (int region = 0; region < kRegions; ++region) {
      const std::int64_t stake = wager.stakes[region];
      if (stake == 0) continue;
      staked += stake;
      // A win is paid at the odds of the region's own hand, a loss at the odds of the banker's
      // hand.
      std::int64_t delta = wins[region] ? stake * hands[region + 1].odds : -stake * hands[0].odds;
      // The stake has already left the balance, so the most he can lose is the balance plus the
      // stake. With 50 left, a stake of 100 and banker odds of 3, the loss of 300 is cut to 150,
      // and adding 100 - 150 brings the balance to exactly 0.
      delta = std::max(delta, -(money + stake));
      money += stake + delta;
      outcome.deltaRegion[region] = onWire(delta);
      outcome.deltaMoney += delta;
      regionDeltas[region] += delta;
      // The banker's result is the mirror of the bettors' and uses the reduced losses, so he is
      // not credited with money that a loser could not pay.
      bankerNet -= delta;
    }
    recordRound(*wager.account, outcome.deltaMoney);
  }
  // banker_ is still set if he left during betting, so his account settles here all the same. The
  // round also counts towards his term, which bankerStays() checks.
  if (Account* banker = bankerAccount()) {
    balance(*banker) = std::max<std::int64_t>(0, balance(*banker) + bankerNet);
    recordRound(*banker, bankerNet);
    outcomes[bankerUid_] = {.uid = bankerUid_, .deltaMoney = bankerNet};
    ++bankerRounds_;
  }

  std::map<int, std::int64_t> prizes;
  // Prizes come out of the pot before this round's 2 percent goes in, so a round's own stakes do
  // not raise its jackpot. Stakes of 5,000 add 100.
  payJackpot(hands, prizes);
  pot_ = base::saturatingAdd(pot_, staked * kPotFeedPercent / 100);

  history_.push_back({wins[0], wins[1], wins[2], wins[3]});
  if (history_.size() > kHistoryRows) history_.pop_front();

  GameOver result{.totalPot = pot_};
  // Every seated player is listed, with a zero change if he did not bet. Balances are read only
  // here, after the jackpot, so they include the prizes.
  for (const Player* player : seated()) {
    Outcome outcome = outcomes.contains(player->uid()) ? outcomes[player->uid()] : Outcome{.uid = player->uid()};
    outcome.money = balance(player->account);
    result.users.push_back(outcome);
  }
  for (int heap = 0; heap <= kRegions; ++heap) {
    const HundredHand& hand = hands[heap];
    Heap shown{.regionId = heap,
               .cardType = static_cast<int>(hand.type),
               .point = hand.points,
               .odds = hand.odds,
               .isWin = heap > 0 && wins[heap - 1],
               .cards = heaps[heap]};
    if (heap > 0) {
      // This still needs wagers_, which is why clearing waits until everything is sent.
      shown.betAmount = regionTotals()[heap - 1];
      shown.regionDeltaMoney = regionDeltas[heap - 1];
    }
    result.dealCardInfo.push_back(shown);
  }
  if (!prizes.empty()) {
    result.isPotPrize = 1;
    result.maxWinner = lastBestWinUid_;
    result.maxWinnerPrize = lastBestWinPrize_;
  }
  bool aPersonHasAResult = false;
  for (Player* player : everyone()) {
    GameOver told = result;
    const auto own = outcomes.find(player->uid());
    // A bettor without a seat is missing from the shared user list, so his copy of the message
    // carries his own outcome.
    if (!player->isSeated() && own != outcomes.end()) {
      told.isNoSeatPlayer = 1;
      told.own = own->second;
      told.own->money = balance(player->account);
    }
    if (told.isPotPrize == 1) told.myPotPrize = prizes.contains(player->uid()) ? prizes[player->uid()] : 0;
    aPersonHasAResult |= !player->isBot() && (player->isSeated() || told.isNoSeatPlayer == 1);
    send(*player, told);
  }
  wagers_.clear();
  // The longest pause wins: a jackpot comes first, then a person with a result to look at. Bots do
  // not lengthen the pause.
  const base::Seconds pause = !prizes.empty() ? kAfterAJackpot : aPersonHasAResult ? kAfterAResult : kAfterGameOver;
  nextStep(pause, [this] { start(); });
}

// A winning region whose heap the prize table names shares its part of the pot among its bettors by their stakes.
void HundredTable::payJackpot(const std::array<HundredHand, kRegions + 1>& hands, std::map<int, std::int64_t>& prizes) {
  // Each share is a percentage of the pot as it stood before any prize, so the order of the
  // regions does not matter when two of them win.
  const std::int64_t before = pot_;
  for (int region = 0; region < kRegions; ++region) {
    const std::int64_t percent = potShareOf(hands[region + 1].type);
    if (percent == 0 || !rules::beatsBanker(hands[region + 1], hands[0])) continue;
    std::int64_t onRegion = 0;
    for (const auto& [uid, wager] : wagers_) onRegion += wager.stakes[region];
    // Without bettors there is nobody to pay, and the division by onRegion below would be by zero.
    if (onRegion == 0) continue;
    const std::int64_t share = before / 100 * percent;
    for (auto& [uid, wager] : wagers_) {
      const std::int64_t stake = wager.stakes[region];
      if (stake == 0) continue;
      // Multiplying as a double avoids overflowing 64 bits, and the cast drops fractions, which
      // stay in the pot. From a pot of 100,000 at 30 percent the share is 30,000; a stake of 100
      // out of 300 on the region gets 10,000.
      const std::int64_t prize = static_cast<std::int64_t>(static_cast<double>(share) * stake / onRegion);
      if (prize <= 0) continue;
      balance(*wager.account) += prize;
      prizes[uid] += prize;
      pot_ -= prize;
    }
  }
  for (const auto& [uid, prize] : prizes) {
    if (prize > lastBestWinPrize_ || lastBestWinUid_ == 0 || !prizes.contains(lastBestWinUid_)) {
      lastBestWinUid_ = uid;
      lastBestWinPrize_ = prize;
    }
  }
}

// --- Bets --------------------------------------------------------------------------------------------------------

int HundredTable::place(Player& bettor, int regionId, std::int64_t amount) {
  if (state_ != State::betting || bettor.uid() == bankerUid_) return kNotNow;
  const auto& chips = level().chips;
  // An amount must equal one of the level's chips, so larger stakes are built up from several
  // bets.
  if (regionId < 1 || regionId > kRegions || std::ranges::count(chips, amount) == 0) return kNoSuchBet;
  std::int64_t& money = balance(bettor.account);
  const std::int64_t own = sum(stakesOf(bettor.uid()));
  const std::int64_t onTable = sum(regionTotals());
  // The limit applies to all his stakes of the round together: with a limit of 2,000 and 1,500
  // staked, another 1,000 is refused. The balance is checked as well, since it may have changed
  // since the limit was fixed.
  if (own + amount > selfLimitOf(bettor) || amount > money) return kOverLimit;
  if (totalLimit_ != kNoLimit && onTable + amount > totalLimit_) return kOverLimit;
  money -= amount;
  Wager& wager = wagers_[bettor.uid()];
  wager.account = &bettor.account;
  wager.stakes[regionId - 1] += amount;
  const std::int64_t regionTotal = regionTotals()[regionId - 1];
  send(bettor, BetReply{0, money, regionId, onWire(amount), regionTotal});
  // Bets from seats are told at once to everyone else; those of the crowd are collected for
  // flushCrowdBets(), which saves a message per bet and player.
  if (bettor.isSeated()) {
    broadcast(SeatedBet{bettor.uid(), money, regionId, onWire(amount), regionTotal}, &bettor);
  } else {
    crowdBets_.push_back({regionId, bettor.uid(), amount});
  }
  return 0;
}

void HundredTable::onBet(Player& from, const Bet& request) {
  if (const int ret = place(from, request.regionId, request.betAmount); ret != 0) send(from, BetReply{ret});
}

// The crowd's bets reach each player summed by region, without the player's own.
void HundredTable::flushCrowdBets() {
  if (!crowdBets_.empty()) {
    const auto totals = regionTotals();
    for (Player* player : everyone()) {
      std::array<std::int64_t, kRegions> others{};
      for (const CrowdBet& bet : crowdBets_) {
        // The bettor already had his own reply, so his bet is left out of the increment. The total
        // sent with it still covers everyone's stakes.
        if (bet.uid != player->uid()) others[bet.regionId - 1] += bet.amount;
      }
      for (int region = 0; region < kRegions; ++region) {
        if (others[region] > 0) send(*player, hundred::CrowdBet{region + 1, others[region], totals[region]});
      }
    }
    crowdBets_.clear();
  }
  // Each flush schedules the next, and the chain stops by itself once betting is over.
  if (state_ == State::betting) after(kCrowdBetsEvery, [this] { flushCrowdBets(); });
}

void HundredTable::scheduleBotBet(int uid) {
  after(base::Seconds(random().uniform(kBotBetsFrom, kBotBetsUpTo)), [this, uid] { betForBot(uid); });
}

void HundredTable::betForBot(int uid) {
  // The timer keeps the uid and looks the bot up again, because it may have left or betting may
  // have closed in the meantime.
  Player* bot = player(uid);
  if (state_ != State::betting || !bot || sum(stakesOf(uid)) >= selfLimitOf(*bot)) return;
  const auto& chips = level().chips;
  if (chips.empty()) return;
  const bool small = random().chance(kSmallChipBets);
  // Small bets choose between the first two chips of the level; the min keeps the index valid when
  // there is only one.
  const std::int64_t chip =
      small ? chips[random().between(0, std::min<int>(1, std::ssize(chips) - 1))] : random().pick(chips);
  if (place(*bot, random().between(1, kRegions), chip) == 0 && random().chance(kBotBetsAgain)) scheduleBotBet(uid);
}

// --- The bank ----------------------------------------------------------------------------------------------------

bool HundredTable::bankerStays() {
  const Player* banker = player(bankerUid_);
  return banker && !bankerQuits_ && bankerRounds_ < kBankerTerm && balance(banker->account) >= level().deallimit;
}

// Does nothing while the present banker may stay. Otherwise the bank passes to the first in the
// queue who can afford it, or to the house when nobody can.
void HundredTable::changeBanker() {
  bool changed = false;
  if (bankerUid_ != kHouse) {
    if (bankerStays()) return;
    Player* old = player(bankerUid_);
    // The bank is given up before standing him up, so that onStood() no longer takes him for the
    // banker and does not announce the house ahead of a possible successor.
    bankerUid_ = kHouse;
    banker_ = nullptr;
    changed = true;
    if (old) standUp(*old, stand_reason::kAsked);
  }
  while (!queue_.empty() && bankerUid_ == kHouse) {
    const int next = queue_.front();
    // Leaving the queue comes first, so those who are gone or too poor are dropped for good and
    // the loop is sure to end.
    queue_.erase(queue_.begin());
    Player* waiting = player(next);
    if (!waiting) continue;
    if (balance(waiting->account) < level().deallimit) {
      send(*waiting, banker::GrabReply{kSkippedTooPoor});
      continue;
    }
    promote(*waiting);
  }
  // Only a real change back is announced; if the house already had the bank, players are told
  // nothing.
  if (changed && bankerUid_ == kHouse) houseReturns();
}

// The new banker leaves a side seat and takes the banker's seat, which everyone is told, the banker too.
void HundredTable::promote(Player& next) {
  // Standing up must come before bankerUid_ is set, or onStood() would see a banker leaving and
  // hand the bank back to the house.
  if (next.isSeated()) standUp(next, stand_reason::kAsked);
  bankerUid_ = next.uid();
  banker_ = &next.account;
  bankerRounds_ = 0;
  bankerQuits_ = false;
  next.seat = kBankerSeat;
  broadcast(banker::Changed{bankerUid_, kBankerSeat});
  broadcast(SatDown{.uid = next.uid(),
                    .seatId = kBankerSeat,
                    .money = balance(next.account),
                    .gold = next.account.gold,
                    .userinfo = next.userinfo});
}

void HundredTable::houseReturns() {
  broadcast(banker::Changed{kHouse, kBankerSeat});
  broadcast(SatDown{.uid = kHouse, .seatId = kBankerSeat, .userinfo = houseRecord().userinfo});
}

void HundredTable::onStood(Account& account, int) {
  std::erase(queue_, account.uid);
  if (account.uid != bankerUid_) return;
  // A banker who goes in the middle of a round still settles it; the house takes over for the next.
  if (state_ == State::betting) {
    // bankerUid_ and banker_ are left alone so that gameOver() can still settle; the flag makes
    // changeBanker() replace him at the next start().
    bankerQuits_ = true;
    return;
  }
  bankerUid_ = kHouse;
  banker_ = nullptr;
  houseReturns();
}

// Asking again while queued adds no second entry and simply returns the current place, counted
// from 1. Leaving is confirmed even to someone who was not queued.
void HundredTable::onGrab(Player& from, int prompt) {
  const auto queued = std::ranges::find(queue_, from.uid());
  if (prompt == banker::Grab::kLeave) {
    if (queued != queue_.end()) queue_.erase(queued);
    return send(from, banker::GrabReply{banker::GrabReply::kLeft});
  }
  if (from.uid() == bankerUid_) return;
  if (queued == queue_.end()) {
    if (balance(from.account) < level().deallimit) return send(from, banker::GrabReply{kTooPoor});
    if (std::ssize(queue_) >= kQueueSize) return send(from, banker::GrabReply{banker::GrabReply::kQueueFull});
    queue_.push_back(from.uid());
  }
  const auto place = std::ranges::find(queue_, from.uid()) - queue_.begin();
  send(from, banker::GrabReply{0, static_cast<int>(place) + 1});
}

void HundredTable::onQuit(Player& from) {
  if (from.uid() != bankerUid_) return send(from, banker::QuitReply{kQuitRefused});
  // During betting the flag only marks the wish and the round is played out. Between rounds the
  // bank changes hands immediately.
  bankerQuits_ = true;
  if (state_ == State::betting) return send(from, banker::QuitReply{kQuitAfterTheRound});
  send(from, banker::QuitReply{});
  changeBanker();
}

void HundredTable::sendQueue(Player& to) {
  banker::Queue queue;
  // A banker who has left in mid-round can no longer be looked up, so the house is listed in his
  // place.
  if (const Player* banker = player(bankerUid_); banker && bankerUid_ != kHouse) {
    queue.users.push_back({bankerUid_, banker->userinfo, balance(banker->account)});
  } else {
    queue.users.push_back({kHouse, houseRecord().userinfo, 0});
  }
  for (const int uid : queue_) {
    if (const Player* waiting = player(uid)) queue.users.push_back({uid, waiting->userinfo, balance(waiting->account)});
  }
  send(to, queue);
}

void HundredTable::sendPlayerList(Player& to) {
  PlayerList list;
  for (const Player* player : everyone()) {
    if (!player->isSeated()) list.playerList.push_back(player->uid());
  }
  send(to, list);
}

void addHundred(Sandbox& sandbox) {
  sandbox.tables.addGame<HundredTable>({1300, 1300 + kGoldGames}, HUNDRED_SOCKET_PROTOCOL());
}

}  // namespace sandbox
