/*
 * Shows a seat, free or taken, and is refilled as players come and go. What belongs to a player
 * hangs under occupant_, so one switch shows or hides it, while the free mark, the tap button and
 * the invitation lie beside it. fill and standUp set uid_ and isOwn_ first, because layOut and
 * setInviting depend on them, and end with a hook for the subclass. A walk moves the view through
 * places and takes on the new place and names only on arrival.
 */
#include "room/seats/SeatView.h"

#include <algorithm>

#include "app/NameUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/views/Avatar.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "room/popups/InviteFriendToPlayPop.h"
#include "room/seats/AmountPlate.h"
#include "room/seats/GiftIcon.h"
#include "room/views/SeatCircleProgress.h"

namespace room {
namespace {

// The frame, the ring and the mark of a free seat are drawn for this avatar.
constexpr float kUsualDiameter = 113;
constexpr float kRingScale = 1.04f;
constexpr Size kTapArea{120, 120};
constexpr engine::LabelStyle kNameStyle{.size = 22, .maxWidth = 130, .outline = engine::TextOutline{{13, 7, 34}, 2}};
constexpr int kLongestName = 12;
constexpr base::Seconds kWalkStep = 0.3s;
constexpr int kWalking = 0x5ea7;
constexpr Vec2 kInviteButtonAt{0, -54};
constexpr float kInviteButtonScale = 0.8f;

// The picture is made as large as it will be shown, so that it stays sharp.
float largestDiameter(const SeatLook& others, const SeatLook& own) { return std::max(others.diameter, own.diameter); }

void invite() { ui::show<InviteFriendToPlayPop>(); }

}  // namespace

// Members are initialised in the order the header declares them, so occupant_ has to stand there
// before avatar_ and the other parts added to it.
SeatView::SeatView(Place place, const SeatLook& others, const SeatLook& own)
    : place_(place),
      othersLook_(others),
      ownLook_(own),
      freeMark_(add<Sprite>({}, Res::Common_seat_down)),
      seatButton_(add<ui::UIButton>({}, {.size = kTapArea, .pressLook = ui::PressLook::Still, .popModel = true})),
      occupant_(add({.visible = false})),
      avatar_(occupant_.add<app::Avatar>({}, largestDiameter(others, own)).waits(app::Avatar::Waiting::blank)),
      ring_(occupant_.add<SeatCircleProgress>({}, kRingScale)),
      name_(occupant_.add<Label>({}, "", kNameStyle)),
      plate_(occupant_.add<AmountPlate>()),
      vipBadge_(occupant_.add<ui::UIButton>(
          {.visible = false},
          {.normal = base::fill(Res::vip_logo, 0), .popModel = true, .callback = [] { qv().routes.openVip(); }})),
      gift_(occupant_.add<GiftIcon>()) {
  ring_.addTrack();
  nameParts();
  layOut();
}

void SeatView::setUpTaps(std::function<void()> onSeat, std::function<void()> onGift) {
  seatButton_.setParam(std::move(onSeat));
  gift_.setParam(std::move(onGift));
}

// Neither moves the view nor calls onPlaced, so onPlaced can call it without starting a loop.
void SeatView::setPlace(Place place, const SeatLook& others, const SeatLook& own) {
  place_ = place;
  othersLook_ = others;
  ownLook_ = own;
  nameParts();
  layOut();
}

void SeatView::standAt(Place place) {
  // This also drops the closing call of a walk under way, so its arrived is not run.
  stopAction(kWalking);
  settle(place);
}

void SeatView::settle(Place place) {
  // The place comes first, as nameParts reads it, and the hook last, when name and position are
  // already those of the new place.
  place_ = place;
  nameParts();
  setPosition(positionAt(place));
  onPlaced();
}

void SeatView::walk(const std::vector<Place>& path, std::function<void()> arrived) {
  using namespace engine::actions;
  stopAction(kWalking);
  // An empty path still settles the view and reports arrival, within this call; the return also
  // keeps path.back() below from an empty vector.
  if (path.empty()) {
    settle(place_);
    arrived();
    return;
  }
  onWalking(true);
  std::vector<engine::Action> steps;
  for (const Place step : path) steps.push_back(moveTo(kWalkStep, positionAt(step)));
  // Each place takes 0.3 s, so three take 0.9 s under the one easing. The last place is copied
  // into the closing call because the caller's path may be gone by then.
  run(sequence(sequence(std::move(steps)).eased(backOut), call([this, to = path.back(), arrived = std::move(arrived)] {
                 settle(to);
                 onWalking(false);
                 arrived();
               })),
      kWalking);
}

void SeatView::nameParts() {
  setName(base::fill("seat.%s", number(place_)));
  seatButton_.setName(name() + ".tap");
  name_.setName(name() + ".name");
  plate_.setName(name() + ".amount");
  vipBadge_.setName(name() + ".vip");
  gift_.setName(name() + ".gift");
  ring_.nameRing(name() + ".ring");
}

void SeatView::layOut() {
  const SeatLook& parts = look();
  const float scale = parts.diameter / kUsualDiameter;
  // The avatar was made for the larger of the two looks, so it is scaled from its own width, not
  // from the usual 113.
  avatar_.setScale(parts.diameter / avatar_.width());
  freeMark_.setScale(scale);
  // The tap area grows with the avatar but never shrinks below its full size: a diameter of 90
  // leaves it at 120 by 120.
  seatButton_.setScale(std::max(scale, 1.f));
  ring_.setScale(scale);
  name_.setVisible(parts.nameAt.has_value());
  name_.setPosition(parts.nameAt.value_or(Vec2{}));
  plate_.setLook(parts.plate);
  vipBadge_.setPosition(parts.vipAt);
  gift_.setPosition(parts.giftAt);
}

void SeatView::fill(const SeatedPlayer& player) {
  uid_ = player.uid;
  isOwn_ = uid_ == ownUid();
  layOut();
  setInviting(false);
  occupant_.setVisible(true);
  avatar_.show(player.info);
  name_.setText(app::NameUtil::getShortName(player.info.nickName, kLongestName));
  setAmount(player.amount);
  setVip(player.info.vip);
  setGift(player.info.gift);
  setVeiled(player.waiting);
  onFilled();
}

void SeatView::standUp() {
  ring_.stopCountDown();
  uid_ = 0;
  isOwn_ = false;
  layOut();
  setInviting(false);
  occupant_.setVisible(false);
  avatar_.clear();
  setGift(0);
  onEmptied();
}

void SeatView::setAmount(std::int64_t amount) { plate_.setAmount(amount); }

void SeatView::setVip(int level) {
  avatar_.setVip(level);
  vipBadge_.setVisible(level > 0);
  // A level above the highest badge shows that badge, while the avatar and onVip get the level as
  // it came.
  if (level > 0) vipBadge_.updateImage(base::fill(Res::vip_logo, std::min(level, app::Avatar::kHighestVip)));
  onVip(level);
}

void SeatView::setGift(int giftId) { gift_.show(giftId); }

void SeatView::setVeiled(bool veiled) { veiled ? avatar_.setDark() : avatar_.setBright(); }

// setHouse(false) brings back only what the occupant and an invitation allow. setInviting, and
// through it fill and standUp, sets the same two parts without regard to the house, so setHouse
// has to come after them.
void SeatView::setHouse(bool house) {
  freeMark_.setVisible(!house && uid_ == 0 && !invitation_);
  seatButton_.setVisible(!house && !invitation_);
}

void SeatView::setInviting(bool inviting) {
  freeMark_.setVisible(uid_ == 0 && !inviting);
  seatButton_.setVisible(!inviting);
  if (!inviting) invitation_.remove();
  // Asking twice keeps the invitation that is already there.
  if (!inviting || invitation_) return;

  invitation_ = add();
  invitation_->add<ui::UIButton>({.name = name() + ".invite"},
                                 {.normal = Res::invite_play, .popModel = true, .callback = invite});
  invitation_->add<ui::UIButton>({.at = kInviteButtonAt, .scale = kInviteButtonScale},
                                 {.normal = Res::Common_btn_yellow_small_2,
                                  .text = poker::text("INVITEPLAY", "INVITE_TABLE"),
                                  .textSize = 25,
                                  .offset = {0, 3},
                                  .popModel = true,
                                  .callback = invite});
}

}  // namespace room
