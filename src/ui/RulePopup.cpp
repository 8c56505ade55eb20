#include "ui/RulePopup.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/ScrollView.h"

namespace ui {
namespace {

constexpr Vec2 kViewTop{0, 200};
constexpr float kViewHeight = 475;
constexpr float kPictureShift = 40;

}  // namespace

RulePopup::RulePopup(Picture contentRes, float width, Picture titleRes)
    : Dialog(kLargeFrame, std::move(titleRes), {.name = "RulePopup", .at = engine::screen().center()}) {
  auto& view =
      add<ScrollView>({.at = kViewTop, .anchor = anchors::kTop, .name = "rules.view"}, Size{width, kViewHeight});
  auto& picture = view.content().add<Sprite>({.anchor = anchors::kTop, .name = "rules.picture"}, std::move(contentRes));
  // The shift stops where it would push the picture's right edge out of the view.
  picture.setX(width / 2 + std::clamp((width - picture.width()) / 2, 0.f, kPictureShift));
  view.setContentLength(picture.height());
}

}  // namespace ui
