#pragma once

#include <array>
#include <string_view>

#include "room/Types.h"
#include "room/seats/SeatRotation.h"

// Where the parts of a Hundred table stand, and the names of its pictures.
namespace hundred {

using room::Vec2;

inline constexpr int kSideSeats = 7, kBankerSeat = 0;
inline constexpr room::Place kBankerPlace{8};

// From the screen's centre: regions 1 to 4, where their heaps lie too; the banker's heap.
inline constexpr std::array<Vec2, 4> kRegionAt{{{-300, 4}, {-100, 4}, {100, 4}, {300, 4}}};
inline constexpr Vec2 kBankerHeapAt{-300, 284};
inline constexpr room::Size kRegionSize{158, 198}, kChipBox{138, 98};
inline constexpr Vec2 kPotAt{0, 138}, kClockAt{290, 173};

// From the bottom centre.
inline constexpr Vec2 kPanelAt{0, 72}, kFirstChipAt{-210, 76};
inline constexpr float kChipSpacing = 140;
// From the top centre.
inline constexpr Vec2 kBankerAt{0, -108}, kTipAt{-80, -56}, kTipLands{0, -100}, kHeartAt{50, -32};
inline constexpr Vec2 kPaysFrom{0, -66}, kTakesTo{0, -100};
inline constexpr Vec2 kQueueButtonAt{127, -87}, kHistoryButtonAt{252, -87};

inline constexpr std::string_view kChipSheet = "image/hundredroom/hundred_chip.sheet";
inline constexpr std::string_view kBackground = "image/hundredroom/roomBg.jpg",
                                  kGoldBackground = "image/hundredroom/roomBg_gold.jpg";

Vec2 fromCentre(Vec2 offset);
Vec2 fromTopCentre(Vec2 offset);
Vec2 fromBottomCentre(Vec2 offset);
// A region's centre on this screen; region 0 is the banker's heap.
Vec2 regionPoint(int regionId);
// Side seats 1 to 7 keep their distance from the edge on a wide screen; place 8 is the banker's, at the top.
Vec2 seatPoint(room::Place place);
Vec2 crowdPoint();
Vec2 ownFigurePoint();

}  // namespace hundred
