#pragma once

#include <functional>

#include "room/seats/SeatView.h"

namespace room {

// Where the seats of a table stand and how each looks.
struct SeatLayout {
  std::function<Vec2(Place)> point;
  // The look of the seat at a place, for the own player and for the others.
  std::function<SeatLook(Place, bool own)> look;
  // The own amount stands elsewhere, as in a chip bar.
  bool hidesOwnPlate = false;
  // Where a win streak's fire stands beside the avatar, by place and level; none: the table shows no fire.
  std::function<Vec2(Place, int level)> fireAt;
  // The ring that turns round a winner; none: no ring.
  std::string_view glow;
  float ownGlowScale = 1;
};

// A seat that stays at its place while players come and go; its views are refilled. It may show its player's win
// streak as a fire beside the avatar and a ring round a winner.
class PlacedSeat : public SeatView {
 public:
  static constexpr base::Seconds kFireAfter = 1.5s;

  PlacedSeat(Place place, const SeatLayout& layout);

  // Levels 2 to 4 light the fire after a moment, by size; any other puts it out at once.
  void showFire(int level);
  int fireLevel() const { return fireLevel_; }
  bool isFireShown() const;
  void playWinnerGlow();

 private:
  void onFilled() override;
  void onEmptied() override;

  const SeatLayout& layout_;
  int fireLevel_ = 0;
  Ref<Node> fire_;
};

}  // namespace room
