/*
 * Lays out a title and a scrolling text inside a bubble, and offers showHelp() as a shortcut with
 * fixed measures. Title and text are placed downwards from the top edge, which lies half the
 * height above the centre.
 */
#include "ui/HelpBubble.h"

#include "engine/Label.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"

namespace ui {
namespace {

constexpr float kSideMargin = 24, kTitleBand = 62, kTitleBelowTop = 36, kBottomMargin = 18;
constexpr float kTitleSize = 30, kTextSize = 24;
constexpr Size kHelpSize{566, 287}, kHelpText{520, 200};
constexpr Vec2 kHelpAt{210, -27};
constexpr float kHelpArrowX = 230;

}  // namespace

HelpBubble::HelpBubble(const Options& options)
    : Bubble({"HelpBubble", options.size, options.offset, options.arrowX, options.background, options.arrow}) {
  const float top = options.size.height / 2;
  // By default 566 × 287 leaves 566 - 48 = 518 by 287 - 62 - 18 = 207 for the text. The title is
  // held to the same width.
  const Size area = options.textArea.value_or(
      Size{options.size.width - 2 * kSideMargin, options.size.height - kTitleBand - kBottomMargin});
  add<Label>({.at = {0, top - kTitleBelowTop}, .name = "help.title"}, options.title,
             engine::LabelStyle{.size = kTitleSize, .color = palette::kGold, .bold = true, .maxWidth = area.width});
  add<ScrollText>({.at = {0, top - kTitleBand}, .anchor = anchors::kTop, .name = "help.text"}, area, options.text,
                  engine::LabelStyle{.size = kTextSize, .color = palette::kBody});
}

void showHelp(std::string title, std::string text, Vec2 offset, bool arrowLeft) {
  // The offset is added to the usual place: {10, 0} puts the bubble at (220, -27).
  show<HelpBubble>({.title = std::move(title),
                    .text = std::move(text),
                    .size = kHelpSize,
                    .textArea = kHelpText,
                    .offset = kHelpAt + offset,
                    .arrowX = arrowLeft ? -kHelpArrowX : kHelpArrowX});
}

}  // namespace ui
