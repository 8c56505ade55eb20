#pragma once

// The games that the hall draws or starts in a way of their own.
namespace hall::games {

inline constexpr int kFishPrawnCrab = 200, kPokDeng = 300, kTexas = 400, kDummy = 500, kHiLo = 600, kGaple = 700;
inline constexpr int kQiuQiu = 800, kKing = 900, kSangong = 1000, kHundred = 1300;
inline constexpr int kGoldLobby = 10000, kGoldHundred = 11300;

}  // namespace hall::games
