/*
 * Assembles one row from a background, an icon, texts, an optional corner banner and a button, all
 * placed from the row's bottom left corner. A featured row is taller, which moves the centre line
 * that icon, texts and button share from 55 to 77.5.
 */
#include "ui/OfferRow.h"

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/StruckLabel.h"
#include "ui/Twinkle.h"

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

// From the icon.
constexpr Twinkling kStars[] = {{{-38, -22}, 0.7s, 1, 0.7s}, {{14, 38}, 0.3s, 1, 0.6s}, {{44, -12}, 1.3s, 1, 0.6s}};
constexpr float kFirstStarScale = 0.65f;

}  // namespace

OfferRow::OfferRow(std::string_view name, const Options& options)
    : Node(options.featured ? kFeaturedSize : kPlainSize) {
  // Comes before the parts, whose names are built from name().
  setName(name);
  setAnchor(anchors::kCenter);
  add<NineSlice>({.at = center()}, options.featured ? Res::light_bg : Res::Common_bottom, size());
  addIcon(options);
  addTexts(options);
  addBanner(options);
  // The parameter hides the method here, hence this->name().
  button_ = &add<UIButton>({.at = {kButtonX, center().y}, .name = this->name() + ".button"}, options.button);
}

void OfferRow::addIcon(const Options& options) {
  const Vec2 at{kIconX, center().y};
  if (options.featured) {
    // Added before the icon so as to lie behind it; one turn takes 16 seconds.
    add<Sprite>({.at = at, .scale = kLightScale}, Res::hall_popup_task_light).run(forever(rotateBy(kLightTurn, -360)));
  }
  add<Sprite>({.at = at}, options.icon);
  if (options.featured) playStarAnimation();
}

void OfferRow::playStarAnimation() {
  for (const Twinkling& star : kStars) {
    // Only the first star is smaller. It is told by its address, so the loop has to go by
    // reference.
    auto& twinkle = add<Twinkle>({.scale = &star == kStars ? kFirstStarScale : 1}, Res::common_star, star,
                                 Vec2{kIconX, center().y});
    twinkle.setOpacity(0);
  }
}

void OfferRow::addTexts(const Options& options) {
  // The text moves left when there is no icon, and gains room: 512 - 190 = 322 with one, 512 - 44
  // = 468 without.
  const float left = options.icon ? kTextX : kBareTextX;
  // A lone text sits on the centre line. With a former text in a plain row they stand at 55 + 19 =
  // 74 and 55 - 19 - 4 = 32.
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
  // A picture wins over a number if both are given. The cast gives both branches a common type,
  // Node&.
  Node& mark = options.bannerMark ? static_cast<Node&>(banner.add<Sprite>(place, options.bannerMark))
                                  : banner.add<NumberImage>(place, kBannerGlyphs).setNumber(options.bannerNumber, -3);
  mark.setRotation(kBannerAngle);
  // Wide marks shrink to fit the banner, 88 wide to 0.75; narrow ones are not enlarged.
  if (mark.width() > kBannerRoom) mark.setScale(kBannerRoom / mark.width());
}

}  // namespace ui
