#include "rules/ChainLayout.h"

#include <algorithm>
#include <cstdlib>

namespace rules {
namespace {

constexpr int kBand = 300;  // a row ends with the first tile this far from the centre
// From centre to centre: of two lying tiles, of a lying and a standing one, of two standing ones.
constexpr int ONE_H = 74, ONE_V = 56, ONE_H_H = 35;
constexpr int ONE_V_V = 18;  // a turn tile stands over the outer half of a lying one
constexpr int kShiftBeyond = 150, kShift = 70;

// The rotations that bring a tile's first half to the left, to the right and to the top.
int firstOnLeft(Domino tile) { return tile.first < tile.second ? -90 : 90; }
int firstOnRight(Domino tile) { return tile.first <= tile.second ? 90 : -90; }
int firstOnTop(Domino tile) { return tile.first <= tile.second ? 0 : 180; }

TileSpot mirrored(TileSpot spot) { return {-spot.x, -spot.y, spot.rotation, spot.stretch}; }

TileSpot centerSpot(Domino tile) { return {.rotation = tile.isDouble() ? 0 : firstOnLeft(tile)}; }

// `heading` is 1 away from the centre along the first row, and -1 back. A double stands across the row.
TileSpot alongRow(TileSpot last, Domino tile, int heading, Stretch stretch) {
  const int standing = last.stands() + tile.isDouble();
  const int step = standing == 2 ? ONE_H_H : standing == 1 ? ONE_V : ONE_H;
  const int lying = heading > 0 ? firstOnLeft(tile) : firstOnRight(tile);
  return {last.x + heading * step, last.y, tile.isDouble() ? 0 : lying, stretch};
}

TileSpot turn(TileSpot last, Domino tile, int heading, Stretch stretch) {
  if (last.stands()) return {last.x, last.y - ONE_H, firstOnTop(tile), stretch};
  return {last.x + heading * ONE_V_V, last.y - ONE_V, firstOnTop(tile), stretch};
}

// Even a double lies here.
TileSpot afterTurn(TileSpot last, Domino tile, int heading, Stretch stretch) {
  return {last.x + heading * ONE_V_V, last.y - ONE_V, heading > 0 ? firstOnLeft(tile) : firstOnRight(tile), stretch};
}

TileSpot alongSecondRow(std::span<const TileSpot> arm, Domino tile) {
  const TileSpot last = arm.back();
  if (last.x < -kBand) return turn(last, tile, -1, Stretch::secondTurn);
  if (last.x < kBand) return alongRow(last, tile, -1, Stretch::secondRow);
  const bool besideTurn = arm[arm.size() - 2].stretch == Stretch::firstTurn;
  return alongRow(last, tile, -1, besideTurn ? Stretch::afterFirstTurn : Stretch::secondRowOutside);
}

// In the right arm's frame.
TileSpot nextOnArm(const std::optional<Domino>& center, std::span<const TileSpot> arm, Domino tile) {
  if (!center) return centerSpot(tile);
  if (arm.empty()) {
    TileSpot spot = alongRow(centerSpot(*center), tile, 1, Stretch::besideCenter);
    spot.x = std::max(spot.x, ONE_V);
    return spot;
  }
  const TileSpot last = arm.back();
  switch (last.stretch) {
    case Stretch::besideCenter:
    case Stretch::firstRow:
      return last.x < kBand ? alongRow(last, tile, 1, Stretch::firstRow) : turn(last, tile, 1, Stretch::firstTurn);
    case Stretch::firstTurn:
      return afterTurn(last, tile, -1, Stretch::afterFirstTurn);
    case Stretch::afterFirstTurn:
    case Stretch::secondRowOutside:
    case Stretch::secondRow:
      return alongSecondRow(arm, tile);
    case Stretch::secondTurn:
      return afterTurn(last, tile, 1, Stretch::afterSecondTurn);
    case Stretch::afterSecondTurn:
    case Stretch::thirdRow:
      break;
  }
  return alongRow(last, tile, 1, Stretch::thirdRow);
}

bool reachesFar(std::span<const TileSpot> arm) { return !arm.empty() && std::abs(arm.back().y) > kShiftBeyond; }

}  // namespace

TileSpot ChainLayout::spotFor(Domino tile, ChainEnd end) const {
  if (end == ChainEnd::center) return centerSpot(tile);
  return end == ChainEnd::left ? getLeftPos(tile) : getRightPos(tile);
}

TileSpot ChainLayout::lay(Domino tile, ChainEnd end) {
  const TileSpot spot = spotFor(tile, end);
  if (end == ChainEnd::left) left_.push_back(mirrored(spot));
  if (end == ChainEnd::right) right_.push_back(spot);
  chain_.append(tile, end);
  return spot;
}

int ChainLayout::shift() const { return kShift * (reachesFar(right_) - reachesFar(left_)); }

TileSpot ChainLayout::getRightPos(Domino tile) const { return nextOnArm(chain_.center(), right_, tile); }

// The rotations need no mirroring: on the left arm it is the second half that touches the chain.
TileSpot ChainLayout::getLeftPos(Domino tile) const { return mirrored(nextOnArm(chain_.center(), left_, tile)); }

}  // namespace rules
