#include "games/qiuqiu/DealOrder.h"

#include <gmock/gmock.h>

namespace qiuqiu {
namespace {

using testing::ElementsAreArray;

TEST(DealOrder, StartsAtTheDealerOrAtTheLowestSeat) {
  struct Case {
    DealingTable table;
    bool lastPiece;
    std::vector<int> expected;
  };
  const Case kCases[] = {
      {{{1, 4, 6}, 4, true}, false, {4, 6, 1}},
      {{{1, 4, 6}, 4, true}, true, {4, 6, 1}},
      // A dealer who is not dealt in gives the first deal to the lowest seat.
      {{{1, 4, 6}, 5, true}, false, {1, 4, 6}},
      {{{1, 4, 6}, std::nullopt, false}, false, {1, 4, 6}},
      // A dealer who folded passes the last piece on; one who has gone leaves it to the lowest seat.
      {{{1, 5, 6}, 4, true}, true, {5, 6, 1}},
      {{{1, 4, 5}, 6, true}, true, {1, 4, 5}},
      {{{1, 2, 5}, 4, false}, true, {1, 2, 5}},
      {{{2, 3, 7}, 8, true}, true, {2, 3, 7}},
      {{{3}, 1, true}, true, {3}},
  };
  for (const Case& each : kCases) {
    EXPECT_THAT(dealOrder(each.table, each.lastPiece), ElementsAreArray(each.expected))
        << "dealer " << each.table.dealer.value_or(-1) << (each.lastPiece ? ", last piece" : "");
  }
}

}  // namespace
}  // namespace qiuqiu
