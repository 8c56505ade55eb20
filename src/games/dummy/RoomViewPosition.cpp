/*
 * Turns a view or slot number into a point on the screen, mostly by adding a fixed offset to the
 * centre's x. The seats also depend on the screen's shape. The screen is read at each call, so a
 * point fits the size of that moment.
 */
#include "games/dummy/RoomViewPosition.h"

#include "engine/Services.h"

namespace dummy {
namespace {

// From the screen's centre, but for the seats' heights, which count from the bottom.
constexpr float kSeatHeights[kViews] = {561, 307, 307, 561};
constexpr Vec2 kSuits[kViews] = {{46, 660}, {46, 348}, {-397, 348}, {-397, 660}};
constexpr Vec2 kKnocks[kViews] = {{224, 611}, {224, 295}, {-212, 295}, {-212, 611}};
constexpr Vec2 kTurns[kViews] = {{220, 602}, {220, 288}, {-222, 288}, {-222, 602}};
// On a screen wider than 16:9 the seats keep near the table.
constexpr float kRightFromEdge = 92, kLeftFromEdge = 90, kWideRight = 548, kWideLeft = -550;
constexpr float kDesignRatio = 1280.0f / 720.0f;
constexpr float kHandFirst = -382, kHandHeight = 45, kPileFirst = -305, kPileHeight = 445;
constexpr Vec2 kStock{-378, 444};

// Any other number falls back to view 0, which keeps the lookups inside the four entries.
int clamp(int view) { return view >= 0 && view < kViews ? view : 0; }
float cx() { return engine::screen().center().x; }
Vec2 fromCentreX(Vec2 at) { return {cx() + at.x, at.y}; }

}  // namespace

Vec2 SeatPosition(int view) {
  const Size screen = engine::screen().size;
  const bool wide = screen.width / screen.height > kDesignRatio + 0.01f;
  const bool right = clamp(view) <= 1;
  // At a width of 1280 and a centre of 640 both ways agree, 1188 on the right and 90 on the left,
  // so the seats do not jump where the wide layout takes over.
  const float x = wide    ? cx() + (right ? kWideRight : kWideLeft)
                  : right ? screen.width - kRightFromEdge
                          : kLeftFromEdge;
  return {x, kSeatHeights[clamp(view)]};
}

Vec2 SuitCardPosition(int view) { return fromCentreX(kSuits[clamp(view)]); }
Vec2 KnockPosition(int view) { return fromCentreX(kKnocks[clamp(view)]); }
Vec2 TurnPosition(int view) { return fromCentreX(kTurns[clamp(view)]); }

Vec2 handSlot(int slot, float spacing) {
  // Slot 1 has no step added: at spacing 60, slot 3 stands at -382 + 120 = -262 from the centre.
  return {cx() + kHandFirst + static_cast<float>(slot - 1) * spacing, kHandHeight};
}

Vec2 pileSlot(int slot, float spacing) {
  return {cx() + kPileFirst + static_cast<float>(slot - 1) * spacing, kPileHeight};
}

Vec2 stockPosition() { return fromCentreX(kStock); }

}  // namespace dummy
