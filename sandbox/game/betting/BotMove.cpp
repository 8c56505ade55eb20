/*
 * Chooses a bot's move from its hand strength, blurred by a random mood, set against what the call
 * costs as a share of its stack and of the pot.
 */
#include "sandbox/game/betting/BotMove.h"

#include <algorithm>

namespace sandbox {
namespace {

using namespace protocol::betting;

constexpr double kMood = 0.12, kBluffs = 0.06;
constexpr double kWorthABet = 0.6, kWorthARaise = 0.72, kWorthACall = 0.2;
constexpr double kFearOfRuin = 0.55, kFearOfPrice = 0.3;

}  // namespace

Move botMove(const BotView& view, base::Random& random) {
  const Turn& turn = view.turn;
  const double confidence = view.strength + random.uniform(-kMood, kMood);
  const double pot = static_cast<double>(turn.potMoney + 2 * turn.maxBet);
  const double call = static_cast<double>(std::min(turn.call, view.stack));
  // The extra 1 keeps an empty stack from dividing by zero.
  const double ruin = call / static_cast<double>(view.stack + 1);
  const double price = turn.call > view.smallestBet ? call / (call + pot) : 0;

  const bool eager = turn.call == 0 ? confidence > kWorthABet || random.chance(kBluffs)
                                    : confidence > kWorthARaise + ruin + price * kFearOfPrice;
  if (eager && turn.raiseMax > 0) {
    // Rounds down to whole smallest bets: 500 at 30 gives 16 bets, so 480 on top of the call,
    // before the clamp to the legal range.
    const auto bets = static_cast<std::int64_t>(pot * random.uniform(0.4, 0.9)) / view.smallestBet;
    return {kRaise, std::clamp(turn.call + bets * view.smallestBet, turn.raiseMin, turn.raiseMax)};
  }
  if (turn.call == 0) return {kCheck};
  return {confidence > kWorthACall + ruin * kFearOfRuin + price * kFearOfPrice * 2 ? kCall : kFold};
}

}  // namespace sandbox
