/*
 * Draws a tip as a chip with its amount written on it, one sprite per character. The base class
 * launches the node, and chip and characters are hung on it as children, so they travel together.
 * The text is laid out from a table of fixed positions.
 */
#include "games/texas/views/AnimManager.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "engine/Sprite.h"
#include "games/texas/RoomViewPosition.h"
#include "ui/NumberImage.h"

namespace texas {
namespace {

using RoomViewPosition::fromTopCentre;

constexpr Vec2 kDealerAt{0, -150}, kHeartAt{60, -67};
constexpr std::string_view kChips = "#chip_%s.png";

struct Face {
  std::int64_t amount;
  int picture;
};
// Pictures are numbered in sequence up to the amount 1000; the last two carry the amount itself as
// their number.
constexpr Face kFaces[] = {{1, 1},   {2, 2},    {4, 3},    {5, 4},    {10, 5},    {20, 6},      {40, 7},       {50, 8},
                           {100, 9}, {200, 10}, {400, 11}, {500, 12}, {1000, 13}, {5000, 5000}, {10000, 10000}};
// Where each character stands, by the text's length; a longer text does not fit on a chip.
constexpr float kCharacterX[4][4] = {{0}, {-4, 6}, {-10, -2, 8}, {-12, -4, 4, 12}};

// Only an exact amount finds its face: 100 gives #chip_9.png, while 150 is not in the table and
// falls back to #chip_1.png.
std::string getChipName(std::int64_t amount) {
  const Face* face = std::ranges::find(kFaces, amount, &Face::amount);
  return base::fill(kChips, face == std::end(kFaces) ? kFaces[0].picture : face->picture);
}

// The digits are chip_00 to chip_09, since chip_1 is a face.
std::string chipNumberPath(char character) {
  if (character >= '0' && character <= '9') return base::fill(kChips, std::string{'0', character});
  return ui::NumberImage::glyphSet(kChips)[character];
}

}  // namespace

AnimManager::AnimManager(room::DealerFigure& dealer, room::AnimManager& effects)
    : DealerTips(dealer, effects, {fromTopCentre(kDealerAt), fromTopCentre(kHeartAt), 1s}) {}

void AnimManager::playSendChipAnimation(std::optional<Vec2> from, std::int64_t amount) {
  Node& tip = launch(from);
  tip.add<Sprite>({}, getChipName(amount));
  const std::string text = app::MoneyUtil::splitMoneyFormat(amount);
  // More than four characters leave the chip plain. An empty text passes but never enters the
  // loop, so size() - 1 cannot wrap.
  if (text.size() > std::size(kCharacterX)) return;
  // The row follows from the length: three characters use row 2 and stand at x -10, -2 and 8.
  for (std::size_t index = 0; index < text.size(); ++index)
    tip.add<Sprite>({.at = {kCharacterX[text.size() - 1][index], 0}}, chipNumberPath(text[index]));
}

}  // namespace texas
