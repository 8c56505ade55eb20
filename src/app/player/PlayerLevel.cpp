/*
 * Turns an amount of experience into a level and the share of that level already covered, by
 * searching a sorted table of level ends.
 */
#include "app/player/PlayerLevel.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// Where each level ends. The values follow no formula.
constexpr std::array<std::int64_t, 60> kExp{
    10,     20,     40,     70,     120,    195,    295,    445,    600,    800,    1050,   1350,
    1700,   2100,   2550,   3050,   3600,   4200,   4850,   5650,   6600,   7800,   9300,   11100,
    13300,  15800,  18600,  21800,  25400,  29400,  33900,  38900,  44400,  50500,  57200,  64600,
    72800,  81800,  91600,  102200, 113800, 126400, 140000, 155000, 171500, 189500, 209000, 230000,
    253000, 278000, 305000, 335000, 368000, 404000, 444000, 488000, 536000, 588000, 645000, 720000};

}  // namespace

PlayerLevel PlayerLevel::of(std::int64_t exp) {
  exp = std::clamp<std::int64_t>(exp, 0, kExp.back());
  // An end belongs to the next level: 10 gives level 2 at progress 0, and 25 gives level 3 at (25
  // - 20) / 20 = 0.25. Leaving the last entry out of the search keeps `end` valid to read, so
  // 720000 gives level 60 at progress 1.
  const auto end = std::upper_bound(kExp.begin(), kExp.end() - 1, exp);
  const std::int64_t start = end == kExp.begin() ? 0 : end[-1];
  return {static_cast<int>(end - kExp.begin()) + 1,
          static_cast<double>(exp - start) / static_cast<double>(*end - start)};
}

}  // namespace app
