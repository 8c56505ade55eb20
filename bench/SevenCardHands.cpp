// Evaluates all 133,784,560 seven-card hands and compares the count of each type with the known one.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "rules/PokerEvaluator.h"

namespace {

using namespace rules;
using Counts = std::array<long, 10>;

constexpr int kDeck = 52, kHeld = 7;
constexpr Counts kKnown = {23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020,
                           4'047'644,  3'473'184,  224'848,    37'260,    4'324};

// Takes the evaluator by value, so each branch of the search extends its own copy. Card 51 becomes
// the rank 12 above two and the suit 3 above diamonds.
PokerEvaluator with(PokerEvaluator held, int card) {
  held.addCard({card / 4 + Card::kTwo, card % 4 + Card::kDiamond});
  return held;
}

void count(const PokerEvaluator& held, int firstFree, int missing, Counts& counts) {
  if (missing == 0) {
    // The offset from HIGH_CARD is the index, so the hand types must be consecutive and in the
    // order of kKnown.
    ++counts[static_cast<int>(held.getPokerHand()->type) - static_cast<int>(HandType::HIGH_CARD)];
    return;
  }
  // Cards are added in rising order only, so each set of seven is reached once.
  for (int card = firstFree; card < kDeck; ++card) count(with(held, card), card + 1, missing - 1, counts);
}

// A job is every hand that starts with one pair of cards.
Counts work(std::atomic<int>& nextJob) {
  Counts counts{};
  // Each number is handed out once, and a free worker takes the next, as jobs differ greatly in
  // size. Job 55 is the pair 1 and 3; pairs out of order are skipped.
  for (int job = nextJob++; job < kDeck * kDeck; job = nextJob++) {
    const int first = job / kDeck, second = job % kDeck;
    if (first < second) count(with(with({}, first), second), second + 1, kHeld - 2, counts);
  }
  return counts;
}

}  // namespace

int main() {
  const auto start = std::chrono::steady_clock::now();
  std::atomic<int> nextJob = 0;
  std::vector<std::future<Counts>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work, std::ref(nextJob));

  Counts counts{};
  // Waits for each worker in turn, so the clock below is read after the last has finished.
  for (auto& worker : workers) std::ranges::transform(counts, worker.get(), counts.begin(), std::plus());
  long hands = 0, mismatches = 0;
  for (std::size_t type = 0; type < counts.size(); ++type) {
    hands += counts[type];
    // Absolute differences keep a surplus in one type from cancelling a shortfall in another.
    mismatches += std::abs(counts[type] - kKnown[type]);
  }
  const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
  fmt::print("seven_card_hands {} hands\nseven_card_mismatches {} hands\nseven_card_time {:.2f} s\n", hands, mismatches,
             time.count());
  return mismatches == 0 ? 0 : 1;
}
