#include "ui/OfferRow.h"

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/StruckLabel.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr Size kPlainSize{720, 110}, kFeaturedSize{720, 155};
constexpr float kIconX = 104, kTextX = 190, kBareTextX = 44, kTextEnd = 512, kButtonX = 614;
constexpr float kLightScale = 0.72f, kFeaturedTextSize = 32, kTextSize = 28, kFormerSize = 20, kLineShift = 19;
constexpr Color kFeaturedColor{255, 255, 160};
constexpr base::Seconds kLightTurn = 16s;

constexpr std::string_view kBannerGlyphs = "image/popup/bankrupt/bankrupt_%s.png";
constexpr Vec2 kBannerMarkAt{37, 63};
constexpr float kBannerAngle = -45, kBannerRoom = 66;

struct Star {
  Vec2 offset;  // from the icon
  float startScale;
  base::Seconds wait, phase;
};
constexpr Star kStars[] = {{{-38, -22}, 0.65f, 0.7s, 0.7s}, {{14, 38}, 1, 0.3s, 0.6s}, {{44, -12}, 1, 1.3s, 0.6s}};

}  // namespace

OfferRow::OfferRow(std::string_view name, const Options& options)
    : Node(options.featured ? kFeaturedSize : kPlainSize) {
  setName(name);
  setAnchor(anchors::kCenter);
  add<NineSlice>({.at = center()}, options.featured ? Res::light_bg : Res::Common_bottom, size());
  addIcon(options);
  addTexts(options);
  addBanner(options);
  button_ = &add<UIButton>({.at = {kButtonX, center().y}, .name = this->name() + ".button"}, options.button);
}

void OfferRow::addIcon(const Options& options) {
  const Vec2 at{kIconX, center().y};
  if (options.featured) {
    add<Sprite>({.at = at, .scale = kLightScale}, Res::hall_popup_task_light).run(forever(rotateBy(kLightTurn, -360)));
  }
  add<Sprite>({.at = at}, options.icon);
  if (options.featured) playStarAnimation();
}

void OfferRow::playStarAnimation() {
  for (const Star& star : kStars) {
    auto& sprite =
        add<Sprite>({.at = Vec2{kIconX, center().y} + star.offset, .scale = star.startScale}, Res::common_star);
    sprite.setOpacity(0);
    sprite.run(forever(
        sequence(delay(star.wait), scaleTo(star.phase, 1).eased(backOut), fadeIn(star.phase), fadeOut(star.phase))));
  }
}

void OfferRow::addTexts(const Options& options) {
  const float left = options.icon ? kTextX : kBareTextX;
  const float shift = options.formerText.empty() ? 0 : kLineShift;
  add<Label>({.at = {left, center().y + shift}, .anchor = anchors::kLeft, .name = name() + ".text"}, options.text,
             engine::LabelStyle{.size = options.featured ? kFeaturedTextSize : kTextSize,
                                .color = options.featured ? kFeaturedColor : engine::kWhite,
                                .bold = options.featured,
                                .maxWidth = kTextEnd - left});
  if (options.formerText.empty()) return;
  add<StruckLabel>({.at = {left, center().y - shift - 4}, .anchor = anchors::kLeft, .name = name() + ".former"},
                   options.formerText, engine::LabelStyle{.size = kFormerSize, .maxWidth = kTextEnd - left});
}

void OfferRow::addBanner(const Options& options) {
  if (options.bannerNumber.empty() && !options.bannerMark) return;
  auto& banner = add<Sprite>({.at = {0, height()}, .anchor = anchors::kTopLeft}, Res::bankrupt_banner);
  const engine::Placement place{.at = kBannerMarkAt, .anchor = anchors::kCenter, .name = "offer.banner"};
  Node& mark = options.bannerMark ? static_cast<Node&>(banner.add<Sprite>(place, options.bannerMark))
                                  : banner.add<NumberImage>(place, kBannerGlyphs).setNumber(options.bannerNumber, -3);
  mark.setRotation(kBannerAngle);
  if (mark.width() > kBannerRoom) mark.setScale(kBannerRoom / mark.width());
}

}  // namespace ui
