/*
 * Shows one player's picture over a background that closes the panel on a tap. The constructor
 * reads the record once and takes one of two ways: the default picture for the gender at once, or
 * a loaded one when its callback comes. Both end in place(), which sets the picture, scales it and
 * adds the button that guards it.
 */
#include "features/social/UserHeader.h"

#include "app/Services.h"
#include "app/views/Avatar.h"
#include "engine/Sprite.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

constexpr float kSquareWidth = 600;
constexpr ui::Vec2 kCloseFromTopRight{-60, -60};

}  // namespace

UserHeader::UserHeader(const base::Json& record)
    : Panel({.name = "UserHeader", .size = engine::screen().size, .background = Res::Common_half_tran}),
      picture_(add<ui::Sprite>({.z = 1, .name = "header.picture"})) {
  const ui::Size size = bodySize();
  // The background closes it; the picture keeps its touches.
  add<ui::UIButton>({.name = "header.background"},
                    {.size = size, .pressLook = ui::PressLook::Still, .callback = [this] { hide(); }});
  addClose(ui::Vec2{size.width / 2, size.height / 2} + kCloseFromTopRight);

  const std::string address =
      app::Avatar::addressOf(record["icon"].asString(), record["lid"].asInt(), app::Avatar::IconRule::socialIfLid1);
  if (address.empty()) {
    place(app::Avatar::defaultPicture(record["gender"].asInt()));
    return;
  }
  // A picture that does not come leaves the screen empty.
  qv().images.loadAndCacheImage(
      *this, address,
      [this](const poker::ImageLoader::Result& result) {
        if (result) place(result.picture);
      },
      poker::CACHE_TYPE_USER_HEAD_IMG);
}

void UserHeader::place(const engine::Picture& picture) {
  picture_.setPicture(picture);
  const ui::Size size = picture_.size();
  // Only a square picture is fitted to the 600 width: 300 by 300 gets a scale of 2, while 640 by
  // 480 keeps 1. Testing the width first avoids a division by zero.
  picture_.setScale(size.width > 0 && size.width == size.height ? kSquareWidth / size.width : 1.0f);
  auto& guard = picture_.add<ui::UIButton>({.at = picture_.center(), .name = "header.guard"},
                                           {.size = size, .pressLook = ui::PressLook::Still, .sound = false});
  guard.setParam([] {});
}

}  // namespace social
