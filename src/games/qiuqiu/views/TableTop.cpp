/*
 * Builds the middle of the table and runs the count for laying out tiles. The constructor places
 * all parts once from the variant, and later calls only change texts and visibility, apart from
 * the guide, which is made anew each time. The confirm callback lives only while the count frame
 * is up: showCountFrame stores it, and the button, the count's end or hideCountFrame drops it. The
 * ante set by setAnte is both the text beside the title and the amount of a tip.
 */
#include "games/qiuqiu/views/TableTop.h"

#include <utility>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/qiuqiu/views/HandGuide.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/table/DealerFigure.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace qiuqiu {
namespace {

constexpr room::DealerFigure::Options kDealer{
    .idle = {"image/qiuqiuroom/qiuqiu_eyes.sheet", "#qiuqiu_deyes_%s.png", 5, 0.13s},
    .nod = {"image/qiuqiuroom/qiuqiu_heads.sheet", "#qiuqiu_head_%s.png", 12, 1s / 12},
    .knock = {"image/qiuqiuroom/qiuqiu_click_table.sheet", "#qiuqiu_click%s.png", 5, 0.06s, 2},
    .shortestRest = 3s,
    .longestRest = 6s};
constexpr Vec2 kTipAt{63, -25};  // from the dealer
constexpr Vec2 kTitleAt{0, 50}, kHintAt{0, -40}, kCountAt{0, -20}, kConfirmAt{0, -75}, kGuideAt{150, -185};
constexpr float kCaptionLeft = -150, kCountRight = 130;
constexpr float kBlindsOpacity = 40, kHintOpacity = 30;
// The count runs from at most this many seconds; a longer step shows the frame without one.
constexpr int kLongestCount = 7;

}  // namespace

TableTop::TableTop(const Variant& variant)
    : variant_(variant),
      figure_(add<room::DealerFigure>(
          {.at = fromCentre(variant.dealerAt), .name = std::string(variant.name) + ".dealer"}, kDealer)),
      blinds_(add<Label>({.anchor = anchors::kLeft, .name = std::string(variant.name) + ".blinds"}, "",
                         engine::LabelStyle{.size = 24, .color = engine::kBlack, .bold = true})),
      countFrame_(add({.at = fromCentre(kCountAt), .name = std::string(variant.name) + ".count", .visible = false})),
      count_(countFrame_.add<Label>({.at = {kCountRight, 2}, .z = 1, .name = std::string(variant.name) + ".seconds"},
                                    "", engine::LabelStyle{.size = 36, .bold = true})) {
  auto& title = add<Sprite>({.at = fromCentre(kTitleAt)}, variant.title);
  const int blindsY = qv().style.getAttr("QiuiuRoom", "BLINDTEXTY").asInt();
  // The title must exist first, as its width decides where the text starts: a title 200 wide with
  // blindsAt.x 8 gives x 108 from the centre.
  blinds_.setPosition(fromCentre({title.width() / 2 + variant.blindsAt.x, static_cast<float>(blindsY)}));
  blinds_.setOpacity(kBlindsOpacity);
  // Without a layout step hint_ stays empty, so each later use has to test it.
  if (variant.arranges) {
    hint_ = add<Label>(
        {.at = fromCentre(kHintAt)}, poker::text("QIUQIU", "CARDTYPE"),
        engine::LabelStyle{.size = static_cast<float>(qv().style.getAttr("QiuiuRoom", "CARDTYPESIZE").asInt()),
                           .color = engine::kBlack});
    hint_->setOpacity(kHintOpacity);
  }
  countFrame_.add<Sprite>({}, "image/gaple/count_down.png");
  // The caption starts at -150 and wraps at 130 + 150 - 30 = 250, so it ends by 100 and leaves 30
  // before the seconds.
  countFrame_.add<Label>({.at = {kCaptionLeft, 0}, .anchor = anchors::kLeft, .z = 1},
                         poker::text("QIUQIU", "CONFIRMCARD"),
                         engine::LabelStyle{.size = 22, .bold = true, .maxWidth = kCountRight - kCaptionLeft - 30});
  // The button is a child of the frame, so the frame's own place is subtracted: it sits at (0,
  // -55) within it.
  countFrame_.add<ui::UIButton>({.at = kConfirmAt - kCountAt, .name = std::string(variant.name) + ".confirm"},
                                {.normal = Res::Common_btn_green_2,
                                 .text = poker::text("POPUPFRAME", "CERTAINLABEL"),
                                 .popModel = true,
                                 .callback = [this] {
                                   // Hiding the frame clears onConfirm_, so the callback is taken
                                   // out first. It runs last, so a frame that it opens isn't
                                   // hidden again.
                                   const auto confirm = std::exchange(onConfirm_, nullptr);
                                   hideCountFrame();
                                   if (confirm) confirm();
                                 }});
  // Gold rooms have no tip button; parts meant for every room must be added above this line.
  if (room::isGoldRoom()) return;
  add<ui::UIButton>({.at = fromCentre(variant.dealerAt + kTipAt), .name = std::string(variant.name) + ".tip"},
                    {.normal = Res::Common_room_heart, .popModel = true, .callback = [this] { tip(); }});
}

void TableTop::setAnte(std::int64_t ante) {
  ante_ = ante;
  blinds_.setText(app::MoneyUtil::splitMoneyFormat(app::MoneyUtil::formatGold(ante)));
}

void TableTop::showCountFrame(int seconds, std::function<void()> onConfirm) {
  // An earlier count is stopped first, or two loops would both lower left_.
  counter_.clearAll();
  onConfirm_ = std::move(onConfirm);
  countFrame_.setVisible(true);
  if (hint_) hint_->setVisible(false);
  // A time outside 1 to 7 leaves the frame up without a number until the button or hideCountFrame
  // closes it.
  const bool counts = seconds >= 1 && seconds <= kLongestCount;
  count_.setVisible(counts);
  if (!counts) return;
  left_ = seconds;
  count_.setText(base::toText(left_));
  counter_.loopCall(1s, [this] {
    // From 3 the label shows 3, 2 and 1, and the frame goes after the third second. Returning
    // false ends the loop, and the callback is dropped uncalled.
    if (--left_ <= 0) {
      hideCountFrame();
      return false;
    }
    count_.setText(base::toText(left_));
    return true;
  });
}

void TableTop::hideCountFrame() {
  counter_.clearAll();
  onConfirm_ = nullptr;
  countFrame_.setVisible(false);
  if (hint_) hint_->setVisible(true);
}

// True also while the frame stands without a number.
bool TableTop::isCounting() const { return countFrame_.isVisible(); }

void TableTop::showHandGuide() {
  guide_.remove();
  guide_ = add<HandGuide>({.at = fromCentre(kGuideAt), .name = "guide"});
  // Once the showings are used up the new guide stays invisible.
  guide_->show();
}

void TableTop::hideHandGuide() { guide_.remove(); }

// One ante a tip.
void TableTop::tip() const {
  // Until an ante above 0 is set, a tap sends nothing.
  if (ante_ > 0) qv().socket.send(protocol::Tip{room::ownUid(), ante_});
}

}  // namespace qiuqiu
