#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "room/seats/SeatLook.h"
#include "room/seats/SeatRotation.h"
#include "room/seats/SeatedPlayer.h"

namespace app {
class Avatar;
}
namespace ui {
class UIButton;
}

namespace room {

class AmountPlate;
class GiftIcon;
class SeatCircleProgress;

// The core of every game's seat: avatar, VIP frame and badge, name, amount, gift, veil and turn ring, or the mark of a
// free seat. Its position is the seat's centre, from which a game's subclass places its own parts; Seats fills it.
// At place 3 it is named seat.3, and its parts seat.3.tap, .amount, .name, .gift, .vip and .invite.
class SeatView : public Node {
 public:
  SeatView(Place place, const SeatLook& others, const SeatLook& own);

  Place place() const { return place_; }
  int uid() const { return uid_; }  // 0 when free
  bool isOwn() const { return isOwn_; }
  const SeatLook& look() const { return isOwn_ ? ownLook_ : othersLook_; }
  // On the scene, which is where effects play.
  Vec2 pointAt(Vec2 offset = {}) const { return toWorld(offset); }

  void setUpTaps(std::function<void()> onSeat, std::function<void()> onGift);
  void fill(const SeatedPlayer& player);
  void standUp();
  void setAmount(std::int64_t amount);
  void setVip(int level);
  void setGift(int giftId);
  void setVeiled(bool veiled);
  void setInviting(bool inviting);
  // A free seat that the house holds shows neither the mark of a free seat nor takes taps; the game draws on it.
  void setHouse(bool house);

  // Where the view stands at a place. A fixed view stays where it was made; one that walks round the table says.
  virtual Vec2 positionAt(Place) const { return position(); }
  // At once, and named after the place.
  void standAt(Place place);
  // Through each place in turn, under one easing; a walk still under way stops where it is and this one goes on
  // from there.
  void walk(const std::vector<Place>& path, std::function<void()> arrived);

  SeatCircleProgress& ring() const { return ring_; }
  AmountPlate& plate() const { return plate_; }

 protected:
  // The occupant has changed, and look() with them.
  virtual void onFilled() {}
  virtual void onEmptied() {}
  // It stands at a new place, and may take that side of the table's looks with setPlace.
  virtual void onPlaced() {}
  // What does not walk with the view (chips on the felt) hides while it walks.
  virtual void onWalking(bool) {}
  // The player's VIP level, 0 for none, as it is shown.
  virtual void onVip(int) {}

  // For a view that walks round the table.
  void setPlace(Place place, const SeatLook& others, const SeatLook& own);

 private:
  void settle(Place place);
  void nameParts();
  void layOut();

  Place place_;
  SeatLook othersLook_, ownLook_;
  int uid_ = 0;
  bool isOwn_ = false;
  Sprite& freeMark_;
  ui::UIButton& seatButton_;
  Node& occupant_;
  app::Avatar& avatar_;
  SeatCircleProgress& ring_;
  Label& name_;
  AmountPlate& plate_;
  ui::UIButton& vipBadge_;
  GiftIcon& gift_;
  Ref<Node> invitation_;
};

}  // namespace room
