#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The bet areas of the two dice tables and the rule that turns a roll of three dice into the areas that won.
namespace rules::dice {

enum class Variant { HiLo, FishPrawnCrab };

// A bet names its area by (type, param); result records call the param `point`.
struct Bet {
  int type = 0, param = 0;

  // Wide enough for any pair from outside; a pair that names no area may share a tag with one.
  constexpr int tag() const { return static_cast<int>(static_cast<long long>(type) * 100 + param); }
  bool operator==(const Bet&) const = default;
};

struct Roll {
  int p1 = 0, p2 = 0, p3 = 0;

  constexpr bool isValid() const { return p1 >= 1 && p1 <= 6 && p2 >= 1 && p2 <= 6 && p3 >= 1 && p3 <= 6; }
  constexpr int sum() const { return p1 + p2 + p3; }
  bool operator==(const Roll&) const = default;
};

// The picture that lights an area after a win.
enum class Light { Center, TopLeft, TopRight, BottomLeft, BottomRight, Eleven };

// What an area pays on a win, stake excluded: `net` times the stake, or for a one-face area once per die showing it.
enum class Pays { Fixed, PerDie };

struct Area {
  std::string_view name;
  Bet bet;
  int dx = 0, dy = 0;  // centre, from the screen's centre, y up
  int width = 0, height = 0;
  Light light = Light::Center;
  int net = 1;
  Pays pays = Pays::Fixed;
  // The faces that must all show for a face or pair area; empty for the sum areas of Hi-Lo.
  std::array<int, 3> faces{};
  int faceCount = 0;

  std::span<const int> facesShown() const { return {faces.data(), static_cast<std::size_t>(faceCount)}; }
};

// In table order: where two hit boxes overlap, the later area takes the tap.
std::span<const Area> areasOf(Variant variant);
// Null when no area of the table has that bet (type 16 with params 8 or 9, or a bet of the other table).
const Area* findArea(Variant variant, Bet bet);

// The winning areas, an area repeated when it wins more than once (a face on two dice); callers use it as a set.
std::vector<Bet> winningBets(Variant variant, Roll roll);
// Whether every given face shows on at least one die; false for no faces.
bool showsAll(Roll roll, std::span<const int> faces);

// What a stake on an area returns after the roll, stake included; 0 when it lost.
std::int64_t payout(Variant variant, Bet bet, std::int64_t stake, Roll roll);

}  // namespace rules::dice
