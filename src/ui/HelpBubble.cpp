#include "ui/HelpBubble.h"

#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"

namespace ui {
namespace {

constexpr float kSideMargin = 24, kTitleBand = 62, kBottomMargin = 18;
constexpr float kTitleSize = 30, kTextSize = 24;
// The arrow's foot covers the bubble's rim.
constexpr float kArrowOverlap = 5;

}  // namespace

HelpBubble::HelpBubble(const Options& options)
    : Panel({.name = "HelpBubble",
             .size = options.size,
             .background = options.background,
             .at = engine::screen().center() + options.offset,
             .modal = false}) {
  const float top = options.size.height / 2;
  const Size area{options.size.width - 2 * kSideMargin, options.size.height - kTitleBand - kBottomMargin};
  add<Sprite>({.at = {options.arrowX, top - kArrowOverlap}, .anchor = anchors::kBottom}, options.arrow);
  add<Label>({.at = {0, top - kTitleBand / 2 - kArrowOverlap}, .name = "help.title"}, options.title,
             engine::LabelStyle{.size = kTitleSize, .color = palette::kGold, .bold = true, .maxWidth = area.width});
  add<ScrollText>({.at = {0, top - kTitleBand}, .anchor = anchors::kTop, .name = "help.text"}, area, options.text,
                  engine::LabelStyle{.size = kTextSize, .color = palette::kBody});
}

}  // namespace ui
