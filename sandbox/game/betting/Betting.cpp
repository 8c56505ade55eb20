/*
 * Keeps the money of one hand, from the blinds to the payout. In a betting round nextToAct() names
 * who is to move and play() applies the move, until there is nobody left to ask. gather() then
 * turns the bets into pots and readies the next round, and payOut() shares the pots among the
 * winners. Chips leave a stack as soon as they are bet, while `total` keeps what a contender has
 * put in over the hand, from which the pots are built anew.
 */
#include "sandbox/game/betting/Betting.h"

#include <algorithm>
#include <set>
#include <utility>

namespace sandbox {

using namespace protocol::betting;

// The contenders must be sorted by seat. The dealer is the first at or after `from`, wrapping
// round, and ends up last in the order. With seats 1, 3, 5 and `from` 2, seat 3 deals and the
// order becomes 5, 1, 3.
int rotateToDealer(std::vector<Contender>& contenders, int from) {
  if (contenders.empty()) return from;
  auto dealer = std::ranges::lower_bound(contenders, from, {}, &Contender::seat);
  if (dealer == contenders.end()) dealer = contenders.begin();
  const int seat = dealer->seat;
  std::ranges::rotate(contenders, dealer + 1);
  return seat;
}

Betting::Betting(std::vector<Contender> contenders, std::int64_t smallestBet)
    : contenders_(std::move(contenders)), smallestBet_(smallestBet), lastRaise_(smallestBet) {}

Contender* Betting::at(int seat) {
  const auto found = std::ranges::find(contenders_, seat, &Contender::seat);
  return found == contenders_.end() ? nullptr : &*found;
}

Contender* Betting::of(int uid) {
  const auto found = std::ranges::find(contenders_, uid, &Contender::uid);
  return found == contenders_.end() ? nullptr : &*found;
}

int Betting::unfolded() const { return static_cast<int>(std::ranges::count(contenders_, false, &Contender::folded)); }

std::vector<std::int64_t> Betting::potAmounts() const {
  std::vector<std::int64_t> amounts;
  for (const Pot& pot : pots_) amounts.push_back(pot.money);
  return amounts;
}

// A stack too short for the blind goes all in, yet `highestBet_` rises by the full amount, so the
// others still have to match the whole blind. `acted` stays false, which leaves the poster a move
// of their own.
void Betting::postBlind(Contender& contender, std::int64_t amount) {
  take(contender, amount);
  highestBet_ = std::max(highestBet_, amount);
}

Contender* Betting::nextToAct(std::optional<int> seat) {
  if (unfolded() < 2) return nullptr;
  // Starts after `seat`, which must belong to a contender, or at the front when none is given. The
  // modulo wraps round, so the one at `seat` is looked at last.
  const std::size_t first = seat ? at(*seat) - contenders_.data() + 1 : 0;
  for (std::size_t step = 0; step < contenders_.size(); ++step) {
    Contender& next = contenders_[(first + step) % contenders_.size()];
    if (next.canAct() && (toCall(next) > 0 || (!next.acted && hasOpponentToAct(next)))) return &next;
  }
  return nullptr;
}

Turn Betting::turnOf(const Contender& contender) const {
  Turn turn{.uid = contender.uid(), .seatId = contender.seat, .call = toCall(contender), .maxBet = highestBet_};
  for (const Pot& pot : pots_) turn.potMoney += pot.money;
  // No raise is offered to someone who has acted since the last full raise, who can at most call,
  // or who has no opponent left to answer it.
  if (contender.acted || *contender.stack <= turn.call || !hasOpponentToAct(contender)) return turn;
  turn.raiseMax = *contender.stack;
  // Raise amounts are the chips to add, call included. With 40 to call, a last raise of 20 and a
  // stack of 50, the least is 50 rather than 60, so only an all-in will do.
  turn.raiseMin = std::min(turn.call + lastRaise_, turn.raiseMax);
  return turn;
}

std::optional<std::int64_t> Betting::play(Contender& contender, Move move) {
  const Turn turn = turnOf(contender);
  std::int64_t added = 0;
  if (move.ptype == kFold) {
    contender.folded = true;
  } else if (move.ptype == kCall && turn.call > 0) {
    added = take(contender, turn.call);
  } else if (move.ptype == kRaise && turn.raiseMax > 0 && move.money >= turn.raiseMin) {
    added = raise(contender, move.money);
  } else if (move.ptype != kCheck || turn.call > 0) {
    // An illegal move, such as a check with a bet to call or a call with nothing to call, changes
    // nothing.
    return std::nullopt;
  }
  // Set after raise(), which clears the flag for everyone, the raiser included.
  contender.acted = true;
  return added;
}

// Each different total among those still in the hand closes a pot; the last takes whatever lies above it too.
bool Betting::gather() {
  const bool hadBets = std::ranges::any_of(contenders_, &Contender::bet);
  std::set<std::int64_t> levels;
  for (Contender& contender : contenders_) {
    contender.bet = 0;
    contender.acted = false;
    if (!contender.folded) levels.insert(contender.total);
  }
  highestBet_ = 0;
  lastRaise_ = smallestBet_;
  if (!hadBets) return false;

  // Totals of 50, 100 and 100 plus a folded 30 give levels 50 and 100. The first pot gets 50 + 50
  // + 50 + 30 = 180, the second 50 + 50 = 100, to which the folded 30 adds nothing.
  pots_.clear();
  std::int64_t below = 0;
  for (const std::int64_t level : levels) {
    Pot pot;
    int payers = 0;
    for (const Contender& contender : contenders_) {
      const std::int64_t paid =
          (level == *levels.rbegin() ? contender.total : std::min(contender.total, level)) - below;
      pot.money += std::max<std::int64_t>(paid, 0);
      payers += paid > 0;
      if (!contender.folded && contender.total >= level) pot.seats.push_back(contender.seat);
    }
    // Only one contender paid into this layer, so nobody matched it.
    pot.uncalled = payers == 1;
    if (pot.money > 0) pots_.push_back(pot);
    below = level;
  }
  return true;
}

PotsPaid Betting::payOut(const Comparison& compare) {
  PotsPaid paid;
  // The exchange empties the pots, so a second call pays nothing. At least one contender must be
  // unfolded, since each pot is divided by the number of its winners.
  for (const Pot& pot : std::exchange(pots_, {})) {
    PaidPot& entry = paid.pots.emplace_back(PaidPot{static_cast<int>(paid.pots.size()), pot.money, pot.uncalled});
    const auto winners = winnersOf(pot, compare);
    // Odd chips go one each to the first winners in playing order: 100 among three is 34, 33, 33.
    std::int64_t oddChips = pot.money % std::ssize(winners);
    for (Contender* winner : winners) {
      const std::int64_t share = pot.money / std::ssize(winners) + (oddChips-- > 0 ? 1 : 0);
      winner->won += share;
      *winner->stack += share;
      entry.users.push_back({winner->uid(), *winner->stack});
    }
  }
  return paid;
}

bool Betting::hasOpponentToAct(const Contender& contender) const {
  return std::ranges::any_of(contenders_,
                             [&](const Contender& other) { return &other != &contender && other.canAct(); });
}

std::int64_t Betting::take(Contender& contender, std::int64_t amount) {
  amount = std::min(amount, *contender.stack);
  *contender.stack -= amount;
  contender.bet += amount;
  contender.total += amount;
  contender.allIn = *contender.stack == 0;
  return amount;
}

// An all-in of less than a full raise must be called, but lets nobody raise again who has acted already.
std::int64_t Betting::raise(Contender& contender, std::int64_t amount) {
  const std::int64_t added = take(contender, amount);
  // With the highest bet at 100 and a last raise of 50, an all-in to 120 is a rise of 20. The
  // others owe 20 more, but `lastRaise_` stays 50 and their `acted` flags stand.
  const std::int64_t rise = contender.bet - std::exchange(highestBet_, contender.bet);
  if (rise < lastRaise_) return added;
  lastRaise_ = rise;
  for (Contender& other : contenders_) other.acted = false;
  return added;
}

// A pot whose players have all walked away goes to the best of the others.
std::vector<Contender*> Betting::winnersOf(const Pot& pot, const Comparison& compare) {
  // The seats were noted when the pot was gathered, so their holders may have folded since.
  const bool abandoned = std::ranges::all_of(pot.seats, [&](int seat) { return at(seat)->folded; });
  std::vector<Contender*> winners;
  for (Contender& contender : contenders_) {
    if (contender.folded || (!abandoned && std::ranges::count(pot.seats, contender.seat) == 0)) continue;
    // A positive `lead` beats the winners so far and replaces them, zero joins them in a tie, and
    // a negative one is passed over.
    const int lead = winners.empty() ? 0 : compare(contender, *winners.front());
    if (lead > 0) winners.clear();
    if (lead >= 0) winners.push_back(&contender);
  }
  return winners;
}

}  // namespace sandbox
