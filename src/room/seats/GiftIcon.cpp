/*
 * Shows the plain icon at once and swaps in the gift's picture when it has loaded.
 */
#include "room/seats/GiftIcon.h"

#include "app/picture/GiftPicture.h"
#include "engine/Sprite.h"
#include "room/GiftPictures.h"
#include "ui/Res.h"

namespace room {
namespace {

constexpr Size kTapArea{70, 70};

}  // namespace

GiftIcon::GiftIcon()
    : UIButton({.size = kTapArea, .popModel = true}), picture_(add<Sprite>({.at = center()}, Res::gift_icon)) {}

void GiftIcon::show(int giftId) {
  // Renewed before each load, so that a late picture of the previous gift does not replace the
  // newer one.
  worn_.renewLifetime();
  picture_.setPicture(Res::gift_icon);
  picture_.setScale(1);
  app::loadGiftPicture(worn_, giftId, [this](const Picture& picture) { showGiftPicture(picture_, picture); });
}

}  // namespace room
