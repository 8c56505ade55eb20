/*
 * Draws the two ways a win is shown, a banner for the open drawer and a rising amount for the
 * closed one, and the help page. The banner is built once with a 0 and then only has its number
 * replaced. The rising amount is one reused node, hidden between runs, so each run must first
 * restore what the last one changed.
 */
#include "games/smallslot/WinViews.h"

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "games/smallslot/SmallSlotRes.h"
#include "room/slots/SlotDigits.h"
#include "ui/NumberImage.h"

namespace smallslot {
namespace {

using namespace engine::actions;

constexpr float kBigWinScale = 0.37f, kBigWinGap = 12;

ui::NumberImage::Glyphs yellowGlyphs() {
  return room::slotDigits(SmallSlotRes::yellowDigits, {{',', "d"}, {'.', "x"}});
}

}  // namespace

BigWinPopup::BigWinPopup() {
  add<Sprite>({}, SmallSlotRes::winBg);
  // The two lights turn in opposite directions at different speeds, 8 s and 12 s a round, and
  // never stop by themselves.
  add<Sprite>({}, SmallSlotRes::winLight1).run(forever(rotateBy(8s, 360)));
  add<Sprite>({}, SmallSlotRes::winLight2).run(forever(rotateBy(12s, -360)));
  add<Sprite>({.at = {0, 46}}, SmallSlotRes::winText);
  add<Sprite>({.at = {0, -58}}, SmallSlotRes::winTitle);
  number_ = &add<ui::NumberImage>(
      {.at = {0, -26}, .anchor = anchors::kBottom, .scale = kBigWinScale, .name = "smallslot.bigWin.amount"},
      yellowGlyphs());
  number_->setNumber("0", kBigWinGap);
}

void BigWinPopup::updateMoney(std::int64_t amount) {
  number_->setNumber(app::MoneyUtil::splitMoneyForThree({amount, false}), kBigWinGap);
}

// The label is anchored at its right edge, so a longer amount grows to the left and its end stays
// at the start point.
AddMoneyView::AddMoneyView(Vec2 start)
    : start_(start),
      label_(add<Label>({.anchor = anchors::kRight, .name = "smallslot.float"}, "",
                        engine::LabelStyle{.size = 28,
                                           .color = {255, 214, 82},
                                           .bold = true,
                                           .outline = engine::TextOutline{{60, 20, 0, 230}, 3}})) {
  setPosition(start_);
  setVisible(false);
}

void AddMoneyView::playAnim(std::int64_t amount) {
  // A second win may come during the first one's rise; without this both runs would move and fade
  // the node together.
  stopAllActions();
  // The last run may have left the node raised by up to 30, transparent and hidden, so all three
  // are reset.
  setPosition(start_);
  setOpacity(255);
  setVisible(true);
  label_.setText("+" + std::to_string(amount));
  // Rise and fade begin together after the 1 s wait: the amount has faded out at 1.5 s, while the
  // rise runs on to 2.8 s.
  run(sequence(delay(kWait), spawn(moveBy(kRise, {0, kRiseBy}).eased(sineOut), fadeOut(kFade)), vanish()));
}

void AddMoneyView::stop() {
  stopAllActions();
  setVisible(false);
}

HelpPopup::HelpPopup()
    : Panel({.name = "smallslot.helpPopup", .size = {WIDTH, HEIGHT}, .background = Res::Common_popup_bg_mid_2}) {
  auto& ribbon = add<Sprite>({.at = {0, HEIGHT / 2 - 30}}, SmallSlotRes::ribbon);
  // Placed from the ribbon's own centre, so the title stays in its middle if the picture changes
  // size.
  ribbon.add<Sprite>({.at = ribbon.center() + Vec2{0, 6}}, SmallSlotRes::helpTitle);
  add<Sprite>({.at = {0, -24}}, SmallSlotRes::helpContent);
  addClose({WIDTH / 2 - 46, HEIGHT / 2 - 41});
  // It holds no control of its own: a tap anywhere closes it.
  poker::TouchHelper::onClick(backGround(), [this] { hide(); });
}

}  // namespace smallslot
