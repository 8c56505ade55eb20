/*
 * Builds both help pages at once and switches between them by visibility. The first page is one
 * picture of the pay lines; the second is put together from the pay table in rules and the texts
 * in kSpecials. A sideways swipe over a blank sprite calls showPage, which changes the page and
 * the marked dot together.
 */
#include "games/slot/HelpPopup.h"
#include "engine/Sprite.h"

#include <cmath>

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "games/slot/SlotRes.h"
#include "rules/SlotPaytable.h"

namespace slot {
namespace {

constexpr float kDrop = -20, kTitleY = 180, kDotsY = -198, kDotGap = 28;
constexpr float kColumnX[] = {-400, -200};
constexpr float kRowTop = 150, kRowGap = 66;
constexpr float kSpecialX = 70, kSpecialTop = 140;
constexpr Color kGold{255, 214, 102}, kCream{255, 246, 222};

struct Special {
  int symbol;
  const char* heading;
  std::vector<const char*> lines;
};

const Special kSpecials[] = {
    {10, "WILD", {"Substitutes for all symbols", "except for Free Spin and Scatter"}},
    {11, "FREE SPINS", {"3 in view awards the free Spins", "feature 3 symbols - 15 Free Spins"}},
    {12,
     "SCATTER",
     {"15-50% JACKPOT", "10-25% JACKPOT", "5-10% JACKPOT", "3-5% JACKPOT", "Single line bet more than 50,000",
      "shake 3 to get the prize pool"}},
};

engine::LabelStyle styleOf(float size, Color color, bool bold = false) {
  return {.size = size, .color = color, .bold = bold};
}

}  // namespace

HelpPopup::HelpPopup()
    : Panel({.name = "slot.help",
             .size = {WIDTH, HEIGHT},
             .background = SlotRes::helpBg,
             .at = engine::screen().center() + Vec2{0, kDrop},
             .shade = Res::Common_Blank}),
      nodePage1_(add({.name = "slot.help.page1"})),
      nodePage2_(add({.name = "slot.help.page2", .visible = false})) {
  buildPage1();
  buildPage2();
  dian1_ = &add<Sprite>({.at = {-kDotGap / 2, kDotsY}}, SlotRes::helpDot);
  dian2_ = &add<Sprite>({.at = {kDotGap / 2, kDotsY}}, SlotRes::helpDot);
  // The mark is the first child of its dot, and showPage finds it by that place; a child added
  // before it would be switched instead.
  dian1_->add<Sprite>({.at = dian1_->center(), .name = "slot.help.mark"}, SlotRes::helpDotSelected);
  dian2_->add<Sprite>({.at = dian2_->center(), .name = "slot.help.mark", .visible = false}, SlotRes::helpDotSelected);
  addSwipeArea();
  addClose({WIDTH / 2 - 35, HEIGHT / 2 - 35}, SlotRes::helpClose);
}

void HelpPopup::buildPage1() {
  nodePage1_.add<Label>({.at = {0, kTitleY}}, poker::text("SLOT", "PAY_LINES"), styleOf(28, kGold, true));
  nodePage1_.add<Sprite>({.at = {0, -10}}, SlotRes::helpPage1);
}

void HelpPopup::buildPage2() {
  for (int index = 0; index < 10; ++index) {
    // Symbols run down from 9 to 0 in two columns of five. Index 0 is symbol 9 at (-400, 150),
    // index 5 is symbol 4 at (-200, 150), and index 9 is symbol 0 at (-200, -114).
    const int symbol = 9 - index;
    const Vec2 at{kColumnX[index / 5], kRowTop - (index % 5) * kRowGap};
    nodePage2_.add<Sprite>({.at = at, .scale = 0.5f}, base::fill(SlotRes::logo, symbol));
    std::string texts;
    for (const rules::Payout& payout : rules::slotPayouts(symbol)) {
      // Each payout is a line of count and times, so a count of 3 that pays 20 times reads "3-20".
      texts += (texts.empty() ? "" : "\n") + std::to_string(payout.count) + "-" + std::to_string(payout.times);
    }
    const float size = symbol == 0 ? 15 : 19;
    nodePage2_.add<Label>({.at = at + Vec2{48, 0}, .anchor = anchors::kLeft, .name = "slot.help.pay"}, texts,
                          styleOf(size, kCream));
  }
  nodePage2_.add<Sprite>({.at = {-50, -10}}, SlotRes::helpDivider);
  float y = kSpecialTop;
  for (const Special& special : kSpecials) {
    nodePage2_.add<Sprite>({.at = {kSpecialX, y - 20}, .scale = 0.5f}, base::fill(SlotRes::logo, special.symbol));
    nodePage2_.add<Label>({.at = {kSpecialX + 60, y}, .anchor = anchors::kLeft}, special.heading,
                          styleOf(24, kGold, true));
    std::string lines;
    for (const char* line : special.lines) lines += (lines.empty() ? "" : "\n") + std::string(line);
    // A text of more than two lines gets the smaller size; of the three entries that is the six
    // lines of SCATTER.
    const float size = special.lines.size() > 2 ? 15 : 17;
    auto& label = nodePage2_.add<Label>({.at = {kSpecialX + 60, y - 14}, .anchor = anchors::kTopLeft}, lines,
                                        styleOf(size, kCream));
    // The step down follows the measured height of the text, so longer texts push the next entry
    // lower. A label 40 high moves y from 140 to 50.
    y -= 34 + label.height() + 16;
  }
}

void HelpPopup::addSwipeArea() {
  auto& area = add<Sprite>({.z = 10, .name = "slot.help.swipe"}, Res::Common_Blank);
  area.setSize({WIDTH - 120, HEIGHT - 10});
  area.setTouchHandler(
      [this](const Touch& touch) {
        // The swipe is judged when the finger lifts, by its sideways distance alone. Left and
        // right do the same, as there are just two pages.
        if (touch.phase == Touch::Phase::Ended && std::abs(touch.point.x - touch.start.x) > kSwipe) showPage();
        return true;
      },
      {.swallow = false});
}

void HelpPopup::showPage() {
  pageIndex_ = pageIndex_ == 1 ? 2 : 1;
  nodePage1_.setVisible(pageIndex_ == 1);
  nodePage2_.setVisible(pageIndex_ == 2);
  dian1_->children().front()->setVisible(pageIndex_ == 1);
  dian2_->children().front()->setVisible(pageIndex_ == 2);
}

}  // namespace slot
