/*
 * Holds the bet areas of both dice tables and settles a roll against them. A roll becomes a list
 * of winning bets, in which repeats matter: the payout counts how often its bet occurs and reads
 * the rate from the area's row. Hi-Lo winners come from constants and pair lists that have to
 * agree with the table rows, while fish-prawn-crab pairs and triples are read from the rows
 * themselves. Both tables are constant, so nothing here keeps state.
 */
#include "rules/DiceAreas.h"

#include <algorithm>

namespace rules::dice {
namespace {

using enum Light;
using enum Pays;

// Hi-Lo's 32 areas. The boxes line up with the areas painted on the table picture.
constexpr Area kHiLo[] = {
    {"btn_big", {14, 2}, 85, 82, 170, 110, Center, 1},
    {"btn_small", {14, 1}, -85, 82, 170, 110, Center, 1},
    {"btn_singlePoint1", {15, 1}, -302, 82, 168, 115, Center, 1, PerDie, {1}, 1},
    {"btn_singlePoint2", {15, 2}, -302, -80, 168, 120, Center, 1, PerDie, {2}, 1},
    {"btn_singlePoint3", {15, 3}, -95, -78, 146, 120, Center, 1, PerDie, {3}, 1},
    {"btn_singlePoint4", {15, 4}, 97, -78, 150, 120, Center, 1, PerDie, {4}, 1},
    {"btn_singlePoint5", {15, 5}, 300, -78, 167, 120, Center, 1, PerDie, {5}, 1},
    {"btn_singlePoint6", {15, 6}, 300, 82, 167, 120, Center, 1, PerDie, {6}, 1},
    {"btn_border1", {11, 1}, -290, 2, 160, 56, Center, 5, Fixed, {1, 2}, 2},
    {"btn_border2", {11, 2}, -194, -68, 54, 110, Center, 5, Fixed, {2, 3}, 2},
    {"btn_border3", {11, 3}, 0, -68, 54, 110, Center, 5, Fixed, {3, 4}, 2},
    {"btn_border4", {11, 4}, 194, -68, 54, 110, Center, 5, Fixed, {4, 5}, 2},
    {"btn_border5", {11, 5}, 290, 2, 160, 56, Center, 5, Fixed, {5, 6}, 2},
    {"btn_two1", {16, 1}, -456, 190, 138, 100, TopLeft, 5, Fixed, {1, 5}, 2},
    {"btn_two2", {16, 2}, -458, 72, 142, 138, Center, 5, Fixed, {1, 6}, 2},
    {"btn_two3", {16, 3}, -458, -68, 142, 138, Center, 5, Fixed, {2, 5}, 2},
    {"btn_two4", {16, 4}, -264, -188, 176, 100, Center, 5, Fixed, {3, 6}, 2},
    {"btn_two5", {16, 5}, -88, -188, 176, 100, Center, 5, Fixed, {2, 4}, 2},
    {"btn_two6", {16, 6}, 88, -188, 176, 100, Center, 5, Fixed, {3, 5}, 2},
    {"btn_two7", {16, 7}, 264, -188, 176, 100, Center, 5, Fixed, {1, 4}, 2},
    {"btn_two8", {16, 10}, 458, -68, 142, 138, Center, 5, Fixed, {2, 6}, 2},
    {"btn_two9", {16, 11}, 458, 72, 142, 138, Center, 5, Fixed, {4, 6}, 2},
    {"btn_two10", {16, 12}, 458, 190, 138, 100, TopRight, 5, Fixed, {1, 3}, 2},
    {"btn_three1", {17, 1}, -438, -188, 172, 100, BottomLeft, 1},
    {"btn_three2", {17, 2}, 438, -188, 172, 100, BottomRight, 1},
    {"btn_five_samll", {13, 1}, -282, 190, 208, 100, Center, 5, Fixed, {5}, 1},
    {"btn_six_small", {13, 2}, 282, 190, 208, 100, Center, 7, Fixed, {6}, 1},
    {"btn_eleven", {12, 0}, 0, 190, 354, 100, Eleven, 5},
    {"btn_one_small", {18, 1}, -194, 72, 54, 106, Center, 1, Fixed, {1}, 1},
    {"btn_six_big", {18, 2}, 194, 72, 54, 106, Center, 2, Fixed, {6}, 1},
    {"btn_three_small", {19, 1}, -96, 2, 160, 54, Center, 2, Fixed, {3}, 1},
    {"btn_four_big", {19, 2}, 96, 2, 160, 54, Center, 3, Fixed, {4}, 1},
};

// Fish-prawn-crab's 24 areas: the faces are 1 chicken, 2 gourd, 3 shrimp, 4 tiger, 5 fish, 6 crab.
constexpr Area kFishPrawnCrab[] = {
    {"btn_chicken", {1, 0}, -250, 92, 220, 130, Center, 1, PerDie, {1}, 1},
    {"btn_gourd", {2, 0}, 8, 92, 210, 130, Center, 1, PerDie, {2}, 1},
    {"btn_shrimp", {3, 0}, 265, 92, 220, 130, Center, 1, PerDie, {3}, 1},
    {"btn_tiger", {4, 0}, -250, -82, 220, 130, Center, 1, PerDie, {4}, 1},
    {"btn_fish", {5, 0}, 8, -82, 210, 130, Center, 1, PerDie, {5}, 1},
    {"btn_crab", {6, 0}, 265, -82, 220, 130, Center, 1, PerDie, {6}, 1},
    {"btn_chicked_shrimp", {7, 0}, -438, 80, 160, 150, Center, 5, Fixed, {1, 3}, 2},
    {"btn_chicken_crab", {8, 0}, 445, 80, 150, 150, Center, 5, Fixed, {1, 6}, 2},
    {"btn_chicked_fish", {9, 0}, 385, -188, 250, 80, Center, 5, Fixed, {1, 5}, 2},
    {"btn_chicken_tiger", {10, 0}, -240, 5, 240, 50, Center, 5, Fixed, {1, 4}, 2},
    {"btn_chicken_gourd", {11, 0}, -117, 87, 50, 150, Center, 5, Fixed, {1, 2}, 2},
    {"btn_gourd_shrimp", {12, 0}, 132, 87, 50, 150, Center, 5, Fixed, {2, 3}, 2},
    {"btn_gourd_fish", {13, 0}, 10, 5, 240, 50, Center, 5, Fixed, {2, 5}, 2},
    {"btn_fish_tiger", {14, 0}, -120, -77, 50, 150, Center, 5, Fixed, {4, 5}, 2},
    {"btn_fish_crab", {15, 0}, 132, -77, 50, 150, Center, 5, Fixed, {5, 6}, 2},
    {"btn_crab_shrimp", {16, 0}, 255, 5, 240, 50, Center, 5, Fixed, {3, 6}, 2},
    {"btn_crab_tiger", {17, 0}, 445, -70, 150, 150, Center, 5, Fixed, {4, 6}, 2},
    {"btn_fish_shrimp", {18, 0}, 132, -188, 260, 80, Center, 5, Fixed, {3, 5}, 2},
    {"btn_gourd_crab", {19, 0}, -120, -188, 250, 80, Center, 5, Fixed, {2, 6}, 2},
    {"btn_gourd_tiger", {20, 0}, -380, -188, 280, 80, Center, 5, Fixed, {2, 4}, 2},
    {"btn_tiger_shrimp", {21, 0}, -438, -70, 160, 150, Center, 5, Fixed, {3, 4}, 2},
    {"btn_tiger_chicken_fish", {22, 0}, -359, 203, 310, 90, Center, 11, Fixed, {1, 4, 5}, 3},
    {"btn_tiger_crourd_crab", {23, 0}, -41, 203, 320, 90, Center, 11, Fixed, {2, 4, 6}, 3},
    {"btn_fish_shrimp_crab", {24, 0}, 370, 203, 300, 90, Center, 11, Fixed, {3, 5, 6}, 3},
};

// A sum of 11 belongs to neither side: small ends at 10 and big starts at 12.
constexpr int kElevenSum = 11, kLowestBig = 12;
constexpr Bet kEleven{12, 0}, kSmall{14, 1}, kBig{14, 2};
// These bets need both a face and a side. A six has a bet on either side, a four only on big, and
// one, three and five only on small; on a sum of 11 they all lose.
constexpr Bet kSixBig{18, 2}, kFourBig{19, 2}, kSixSmall{13, 2}, kFiveSmall{13, 1}, kThreeSmall{19, 1},
    kOneSmall{18, 1};
constexpr int kSingleFace = 15, kNeighbours = 11, kOtherPair = 16, kLowHigh = 17;
// Type 16's params and faces, in the order the rule lists them.
constexpr struct {
  int param, a, b;
} kOtherPairs[] = {{1, 1, 5}, {2, 1, 6}, {3, 2, 5},  {4, 3, 6},  {5, 2, 4},
                   {6, 3, 5}, {7, 1, 4}, {10, 2, 6}, {11, 4, 6}, {12, 1, 3}};
constexpr int kLowPairs[][2] = {{1, 2}, {2, 3}, {1, 3}};
constexpr int kHighPairs[][2] = {{4, 5}, {4, 6}, {5, 6}};

bool shows(Roll roll, int face) { return roll.p1 == face || roll.p2 == face || roll.p3 == face; }
// Meant for two different faces: with a equal to b a single die would satisfy it.
bool showsBoth(Roll roll, int a, int b) { return shows(roll, a) && shows(roll, b); }

// Expects a valid roll; the caller has checked it. The side bets come first, then faces and pairs,
// which win whatever the sum. For 6, 3, 1 the sum is 10, so small wins along with small six, small
// three and small one.
std::vector<Bet> hiLoWinners(Roll roll) {
  std::vector<Bet> won;
  const int sum = roll.sum();
  if (sum == kElevenSum) {
    won.push_back(kEleven);
  } else if (sum >= kLowestBig) {
    won.push_back(kBig);
    if (shows(roll, 6)) won.push_back(kSixBig);
    if (shows(roll, 4)) won.push_back(kFourBig);
  } else {
    won.push_back(kSmall);
    if (shows(roll, 6)) won.push_back(kSixSmall);
    if (shows(roll, 5)) won.push_back(kFiveSmall);
    if (shows(roll, 3)) won.push_back(kThreeSmall);
    if (shows(roll, 1)) won.push_back(kOneSmall);
  }
  // One entry per die, not per face: 4, 4, 2 adds the bet on four twice, and the payout relies on
  // that count.
  for (const int face : {roll.p1, roll.p2, roll.p3}) won.push_back({kSingleFace, face});
  // The param is the lower face of the pair, so n stops at 5 for the pair 5 and 6.
  for (int n = 1; n <= 5; ++n)
    if (showsBoth(roll, n, n + 1)) won.push_back({kNeighbours, n});
  for (const auto& pair : kOtherPairs)
    if (showsBoth(roll, pair.a, pair.b)) won.push_back({kOtherPair, pair.param});
  // A roll of 1, 2, 3 matches all three low pairs and adds the same bet three times. That doesn't
  // raise the payout, because the area is Fixed and needs just one entry.
  for (const auto& pair : kLowPairs)
    if (showsBoth(roll, pair[0], pair[1])) won.push_back({kLowHigh, 1});
  for (const auto& pair : kHighPairs)
    if (showsBoth(roll, pair[0], pair[1])) won.push_back({kLowHigh, 2});
  return won;
}

// Single faces are added per die and the larger combinations once each. A roll of 1, 4, 5 wins its
// triple area and also the three pairs within it.
std::vector<Bet> fishPrawnCrabWinners(Roll roll) {
  std::vector<Bet> won;
  // On this table the type of a single-face bet is the face itself and its param is 0.
  for (const int face : {roll.p1, roll.p2, roll.p3}) won.push_back({face, 0});
  // One-face areas are passed over because the loop above has added them; taking them here too
  // would count a face once more than the dice show it and overpay.
  for (const Area& area : kFishPrawnCrab)
    if (area.faceCount > 1 && showsAll(roll, area.facesShown())) won.push_back(area.bet);
  return won;
}

}  // namespace

// Any variant other than HiLo gets the fish-prawn-crab table. The span views constant data, so it
// stays valid for the whole run.
std::span<const Area> areasOf(Variant variant) {
  if (variant == Variant::HiLo) return kHiLo;
  return kFishPrawnCrab;
}

const Area* findArea(Variant variant, Bet bet) {
  const auto areas = areasOf(variant);
  const auto found = std::ranges::find(areas, bet, &Area::bet);
  // The pointer leads into the constant table: callers may keep it and must not free it.
  return found == areas.end() ? nullptr : &*found;
}

std::vector<Bet> winningBets(Variant variant, Roll roll) {
  // Without this check a roll of zeros would have a sum of 0 and win small.
  if (!roll.isValid()) return {};
  return variant == Variant::HiLo ? hiLoWinners(roll) : fishPrawnCrabWinners(roll);
}

bool showsAll(Roll roll, std::span<const int> faces) {
  // all_of is true for an empty list, so without the first test a sum area, which has no faces,
  // would show on every roll.
  return !faces.empty() && std::ranges::all_of(faces, [roll](int face) { return shows(roll, face); });
}

// An unknown bet, a stake of 0 or less, an invalid roll and a lost bet all return 0. With 100 on
// face four and a roll of 4, 4, 2, the bet occurs twice and 100 * (1 + 2) = 300 comes back.
std::int64_t payout(Variant variant, Bet bet, std::int64_t stake, Roll roll) {
  const Area* area = findArea(variant, bet);
  if (area == nullptr || stake <= 0) return 0;
  const auto won = winningBets(variant, roll);
  const auto times = std::ranges::count(won, bet);
  if (times == 0) return 0;
  // Only PerDie areas scale with the number of entries; for Fixed ones repeats are ignored and the
  // row's net applies.
  const std::int64_t multiple = area->pays == Pays::PerDie ? times : area->net;
  return stake * (1 + multiple);
}

}  // namespace rules::dice
