#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Which of a Hundred room's five chips the player may still bet with, and which one is selected. A chip chosen by hand
// stays while it fits; once it does not, the selection follows the largest chip that fits until the player chooses
// again.
namespace rules {

inline constexpr int kHundredChips = 5;
inline constexpr std::int64_t kHundredNoLimit = -1;

struct ChipChoice {
  int allowed = 0;    // buttons 1 to `allowed` take touches, the rest are masked
  int selected = -1;  // 1 to 5, or -1 for none: a tap on a region then sends nothing
  bool automatic = false;

  bool operator==(const ChipChoice&) const = default;
};

// What the player may still bet this round: under the own limit and, when there is one, the table's. A negative own
// limit leaves nothing.
std::int64_t hundredAllowance(std::int64_t totalLimit, std::int64_t selfLimit, std::int64_t ownBets,
                              std::int64_t tableBets);

// `chips` are the five values in the wire's units, as the buttons stand. Nothing when fewer than five are known.
std::optional<ChipChoice> chooseHundredChip(std::span<const std::int64_t> chips, std::int64_t allowance,
                                            ChipChoice current);

}  // namespace rules
