/*
 * Draws the player's VIP badge, a bar for the progress to the next level and a note about what is
 * still to be paid. The constructor shows level 0 with an empty bar; show then sets the badge, the
 * bar and the note from the server's config, in that order, because the note may overrule the bar.
 */
#include "features/shop/vip/VipHeader.h"

#include <cmath>

#include "base/Text.h"
#include "engine/Sprite.h"
#include "features/shop/Amounts.h"
#include "features/shop/vip/VipTable.h"
#include "ui/NumberImage.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"

namespace shop {
namespace {

using namespace ui;
using base::Json;

// Values of the config's "type". Counting from 1 leaves 0 without a note.
enum Note { kNoteDown = 1, kNoteHighest, kNoteNormal };

constexpr std::string_view kIcon = "image/vip/vip_group_%s.png", kGlyph = "image/vip/vip_green_num_%s.png";
// Indexed by level, with an entry for level 0. Levels 1 to 3 share icon 1, 4 and 5 icon 2, 6 and 7
// icon 3, and 8 has icon 4.
constexpr int kIconOfLevel[VipTable::kLevels + 1] = {0, 1, 1, 1, 2, 2, 3, 3, 4};

constexpr Vec2 kIconAt{-398, 2}, kDigitAt{-398, -17}, kNoteAt{-30, 20}, kProgressAt{-310, -24};
// In the gaps of the note.
constexpr Vec2 kAmountAt{-122, 20}, kNextLevelAt{158, 20};
constexpr ProgressBar::Sizes kProgress{560, 26, 24, 20};

NumberImage::Glyphs greenGlyphs() {
  auto glyphs = NumberImage::glyphSet(kGlyph);
  // Needed for the next level, which is written as "v4".
  glyphs['v'] = base::fill(kGlyph, "v");
  return glyphs;
}

// Rounds up to whole millions or thousands, so the note does not understate the sum: 1234567
// becomes 2000000, 1200 becomes 2000, and 999 stays.
double roundedAim(double amount) {
  for (const double unit : {1e6, 1e3}) {
    if (amount >= unit) return std::ceil(amount / unit) * unit;
  }
  return amount;
}

}  // namespace

VipHeader::VipHeader()
    : icon_(add<Sprite>({.at = kIconAt, .z = 1, .name = "vip.icon"})),
      digit_(add<Sprite>({.at = kDigitAt, .z = 1})),
      progress_(add<ProgressBar>({.at = kProgressAt, .z = 1, .name = "vip.progress"}, Res::vip_progress_bg,
                                 Res::vip_progress_front, kProgress)) {
  add<Sprite>({}, Res::vip_head);
  progress_.setValue(0);
  showLevel(0);
}

void VipHeader::show(int level, const Json& config) {
  showLevel(level);
  const auto payAim = config["payAim"].toDouble();
  // payAim is what remains of nextAim: 300 left of 1000 fills the bar to 0.7. The test on nextAim
  // prevents a division by zero.
  if (const double nextAim = config["nextAim"].asDouble(); payAim && nextAim > 0) {
    progress_.setValue((nextAim - *payAim) / nextAim);
  }
  setTitleType(config["type"].asInt(), level, config["payAim"]);
}

void VipHeader::showLevel(int level) {
  // Guards the array lookup; a level out of range keeps the badge shown before.
  if (level < 0 || level > VipTable::kLevels) return;
  icon_.setPicture(base::fill(kIcon, kIconOfLevel[level]));
  digit_.setPicture(base::fill(Res::vip_yellow_num, level));
}

void VipHeader::setTitleType(int titleType, int level, const Json& payAim) {
  if (titleType == kNoteDown || titleType == kNoteHighest) {
    add<Sprite>({.at = kNoteAt}, titleType == kNoteDown ? Res::vip_tips_down : Res::vip_tips_highest);
    // These two notes go with a full bar, whatever show has just worked out.
    progress_.setValue(1);
  }
  if (titleType != kNoteNormal) return;

  const auto addNumber = [this](Vec2 at, std::string_view name, const std::string& text) {
    add<NumberImage>({.at = at, .anchor = anchors::kCenter, .name = name}, greenGlyphs()).setNumber(text, -3);
  };
  add<Sprite>({.at = kNoteAt}, Res::vip_tips_normal);
  if (const auto amount = payAim.toDouble()) addNumber(kAmountAt, "vip.payAim", shortPrice(roundedAim(*amount)));
  // The top level has no next one, so that gap stays blank.
  if (level < VipTable::kLevels) addNumber(kNextLevelAt, "vip.nextLevel", "v" + base::toText(level + 1));
}

}  // namespace shop
