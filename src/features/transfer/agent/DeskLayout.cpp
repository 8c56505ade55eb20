/*
 * Gives a desk page its background plate and its action button at fixed places, so that both pages
 * match; the page passes only the button's name, text and callback.
 */
#include "features/transfer/agent/DeskLayout.h"

#include "engine/NineSlice.h"
#include "ui/Res.h"

namespace transfer::desk {
namespace {

constexpr ui::Vec2 kPlateAt{0, -20}, kButtonAt{0, -232}, kButtonTextOffset{0, 4};
constexpr ui::Size kPlateSize{920, 316};

}  // namespace

void furnish(ui::Node& page, std::string_view buttonName, std::string buttonText, std::function<void()> callback) {
  // With z at -1 the plate lies behind the page's own content, even content added before this
  // call, as the views do in their initializer lists.
  page.add<ui::NineSlice>({.at = kPlateAt, .z = -1}, Res::hall_popup_item_bg, kPlateSize);
  page.add<ui::UIButton>({.at = kButtonAt, .name = buttonName}, {.normal = Res::Common_btn_green_big,
                                                                 .text = std::move(buttonText),
                                                                 .textSize = 32,
                                                                 .offset = kButtonTextOffset,
                                                                 .callback = std::move(callback)});
}

}  // namespace transfer::desk
