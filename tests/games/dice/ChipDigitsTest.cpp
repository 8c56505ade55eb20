#include "games/dice/views/ChipLayer.h"

#include <gtest/gtest.h>

#include "app/MyApp.h"
#include "base/Text.h"
#include "support/app/Journey.h"

namespace dice {
namespace {

using rules::dice::ChipKind;
using rules::dice::Variant;
using Digits = std::vector<ChipLayer::Digit>;

class ChipDigits : public support::Journey {
 protected:
  ChipDigits() { phone.launch(); }
};

// A table chip carries its short amount in digits and "k"; a point or an "m" leaves a gap. At Hi-Lo a 3000 chip carries
// none, nor do payout pieces of 3000, 5000 and 10000, whose amounts a gold room counts in hundredths; fish-prawn-crab's
// chips always carry theirs.
TEST_F(ChipDigits, ShowTheShortAmountWithGapsAndNoneOnTheBareChips) {
  const std::string k = "#chip_k.png";
  const auto digit = [](int n) { return base::fill("#chip_0%s.png", n); };
  struct Case {
    int gameId;
    std::int64_t value;
    ChipKind kind;
    Digits digits;
  };
  const Case cases[] = {
      {600, 50, ChipKind::bet, {{digit(5), -4}, {digit(0), 6}}},
      {600, 1500, ChipKind::bet, {{digit(1), -12}, {digit(5), 4}, {k, 12}}},
      {600, 2'000'000, ChipKind::payout, {{digit(2), -4}}},
      {600, 3000, ChipKind::bet, {}},
      {600, 5000, ChipKind::payout, {}},
      {10600, 50, ChipKind::bet, {{digit(0), -10}, {digit(5), 8}}},
      {10600, 300'000, ChipKind::bet, {}},
      {10600, 500'000, ChipKind::bet, {{digit(5), -4}, {k, 6}}},
      {10600, 500'000, ChipKind::payout, {}},
      {10600, 1'000'000, ChipKind::payout, {}},
      {10600, 300'000, ChipKind::payout, {}},
      {10600, 200'000, ChipKind::payout, {{digit(2), -4}, {k, 6}}},
      {200, 5000, ChipKind::bet, {{digit(5), -4}, {k, 4}}},
      {200, 3000, ChipKind::payout, {{digit(3), -4}, {k, 4}}},
  };
  for (const Case& each : cases) {
    qv().app.gameId = each.gameId;
    EXPECT_EQ(ChipLayer::digitsOn(each.value, each.kind, variantOf(each.gameId).rules), each.digits)
        << each.gameId << ": " << each.value << (each.kind == ChipKind::bet ? " bet" : " payout");
  }
}

// Hi-Lo pays a big net in pieces of 10000 and 5000 as the room shows them, a gold room's in gold, and the rest in the
// room's chips, which fly first; fish-prawn-crab pays all of it in the room's chips.
TEST_F(ChipDigits, ABigPayoutComesInTenThousandsAndFiveThousandsAsTheRoomShowsThem) {
  using Pieces = std::vector<std::int64_t>;
  const std::vector<std::int64_t> chips = {50, 100, 150, 200};
  const std::vector<std::int64_t> goldChips = {5'000, 10'000, 50'000, 100'000};
  struct Case {
    int gameId;
    std::int64_t net;
    std::vector<std::int64_t> chips;
    Pieces pieces;
  };
  const Case cases[] = {
      {600, 15'600, chips, {200, 200, 200, 10'000, 5'000}},
      {600, 600, chips, {200, 200, 200}},
      {10600, 1'500'000, goldChips, {1'000'000, 500'000}},
      {10600, 1'560'000, goldChips, {50'000, 10'000, 1'000'000, 500'000}},
      {10600, 15'000, goldChips, {10'000, 5'000}},
      {200, 15'000, chips, Pieces(10, 200)},
  };
  for (const Case& each : cases) {
    qv().app.gameId = each.gameId;
    EXPECT_EQ(ChipLayer::payoutPieces(each.net, each.chips, 0, variantOf(each.gameId).rules), each.pieces)
        << each.gameId << ": " << each.net;
  }
}

}  // namespace
}  // namespace dice
