#pragma once

#include "games/dummy/Types.h"

// The fixed points of the table, by view: 0 upper right, 1 lower right, 2 lower left (the own seat), 3 upper left.
namespace dummy {

inline constexpr int kViews = 4;
inline constexpr Place kOwnPlace{2};

constexpr int viewOf(Place place) { return number(place) >= 0 && number(place) < kViews ? number(place) : 0; }
// The way from a seat towards the table's middle: -1 for the seats on the right, 1 for those on the left.
constexpr int inward(int view) { return view <= 1 ? -1 : 1; }

Vec2 SeatPosition(int view);
// The first card of the seat's first meld.
Vec2 SuitCardPosition(int view);
// Knock and flower badges of the seat.
Vec2 KnockPosition(int view);
Vec2 TurnPosition(int view);

// The own hand's slot k, from 1, at a spacing; the pile's likewise.
Vec2 handSlot(int slot, float spacing);
Vec2 pileSlot(int slot, float spacing);
Vec2 stockPosition();

}  // namespace dummy
