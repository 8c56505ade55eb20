#pragma once

namespace update {

// A gold variant's id is this plus its game's; the number itself is the gold lobby.
inline constexpr int kGoldGameOffset = 10000;

}  // namespace update
