/*
 * Builds an avatar with a banner and an id label below its centre; show() swaps in a player's
 * picture and id.
 */
#include "features/transfer/Portrait.h"

#include "app/player/UserRecord.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/transfer/Recipient.h"
#include "ui/Res.h"

namespace transfer {
namespace {

constexpr float kDiameter = 127, kBannerScale = 1.15f;
constexpr ui::Vec2 kBannerAt{0, -66}, kIdAt{0, -63};
constexpr engine::LabelStyle kIdStyle{.size = 22, .bold = true, .maxWidth = 120};

}  // namespace

Portrait::Portrait()
    : avatar_(add<app::Avatar>({}, kDiameter)), id_(add<ui::Label>({.at = kIdAt, .z = 1}, "???", kIdStyle)) {
  // The banner is added after the label, whose z of 1 keeps the id in front.
  add<ui::Sprite>({.at = kBannerAt, .scale = kBannerScale}, Res::head_banner);
  avatar_.show({}, app::UserRecord::SEX_BOY);
}

void Portrait::show(const Recipient& player) {
  avatar_.show(player.info.icon, player.info.gender);
  id_.setText(player.idText());
}

}  // namespace transfer
