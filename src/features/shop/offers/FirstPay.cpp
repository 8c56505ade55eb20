/*
 * Fetches the package on offer when the popup is shown and lays it out as three boxes joined by
 * plus signs, above a button that orders it. The constructor builds the empty boxes and keeps them
 * hidden within contents_; the reply then runs through updateText, which stores the order, writes
 * the prices, fills the boxes and reveals them last. package_ links the two halves: the reply sets
 * it and the button reads it. The close callback runs when the popup is cleared.
 */
#include "features/shop/offers/FirstPay.h"

#include <cmath>

#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "features/shop/Amounts.h"
#include "ui/Palette.h"
#include "ui/StruckLabel.h"
#include "ui/UIButton.h"

namespace shop {
namespace {

using namespace ui;
using namespace engine::actions;
using base::Json;
using engine::LabelStyle;

constexpr std::string_view kSheet = "image/hall/firstpay/firstpay_buy.sheet", kLight = "#firstpay_light.png";
constexpr std::string_view kButtonParticles = "image/firstpay/button.particles",
                           kSparkle = "image/firstpay/sparkle.particles";

constexpr Size kPanel{866, 552};
constexpr Vec2 kCloseAt{392, 222}, kPayAt{0, -200}, kFormerPriceAt{182, -200};
constexpr float kBoxSpacing = 268, kBoxY = -12;
constexpr std::string_view kBoxNames[] = {"firstPay.chips", "firstPay.points", "firstPay.extra"};
// Within a box.
constexpr Vec2 kPictureAt{106, 148}, kLabelAt{106, 38}, kPercentAt{37, 63};
constexpr float kLabelRoom = 188, kCornerInset = 3;

std::string chipsText(double chips) {
  return app::MoneyUtil::splitMoneyForThree(std::llround(chips)) + " " + chipsUnit();
}

void addPicture(Node& box, Picture picture) {
  // The light shares the picture's position and makes one full turn in 16 seconds, over and over.
  box.add<Sprite>({.at = kPictureAt}, kLight).run(forever(rotateBy(16s, 360)));
  box.add<Sprite>({.at = kPictureAt}, std::move(picture));
}

void addLabel(Node& box, std::string text) {
  box.add<Label>({.at = kLabelAt}, std::move(text),
                 LabelStyle{.size = 30, .color = palette::kGold, .bold = true, .maxWidth = kLabelRoom});
}

Node& addCorner(Node& box, Picture picture) {
  // y grows upwards, so the top left corner is found from the box's height, less the inset.
  return box.add<Sprite>({.at = {kCornerInset, box.height() - kCornerInset}, .anchor = anchors::kTopLeft},
                         std::move(picture));
}

void addPercentBadge(Node& box) {
  // The label is a child of the corner sprite, so kPercentAt counts from that sprite and not from
  // the box. "%%" prints a single percent sign: 50 gives "+50%".
  addCorner(box, Res::FirstPay_dazhe)
      .add<Label>({.at = kPercentAt, .name = "firstPay.percent"}, base::fill("+%s%%", qv().consts.firstPayPercent),
                  LabelStyle{.size = 22, .bold = true, .maxWidth = 68})
      .setRotation(-45);
}

void addGift(Node& box, Picture picture, std::string text) {
  addPicture(box, std::move(picture));
  addLabel(box, std::move(text));
  addCorner(box, Res::FirstPay_send);
}

}  // namespace

FirstPay::FirstPay(std::function<void()> closeCallback)
    : Panel({.name = "FirstPay", .size = kPanel, .background = Res::FirstPay_bg}),
      closeCallback_(std::move(closeCallback)),
      sheet_(kSheet),
      contents_(add({.at = {0, kBoxY}, .visible = false})) {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // Centres the row on the middle box: x is -268, 0 and 268, and the plus signs fall halfway
    // between, at -134 and 134.
    const float x = (static_cast<float>(i) - 1) * kBoxSpacing;
    boxes_[i] = &contents_.add<Sprite>({.at = {x, 0}, .name = kBoxNames[i]}, Res::FirstPay_item_bg);
    if (i > 0) contents_.add<Sprite>({.at = {x - kBoxSpacing / 2, 0}}, Res::FirstPay_add);
  }
  add<engine::Particles>({.at = kPayAt}, kButtonParticles);
  payButton_ = &add<UIButton>({.at = kPayAt, .name = "firstPay.buy"},
                              {.normal = Res::FirstPay_pay_btn,
                               .textSize = static_cast<float>(qv().style.getAttr("FirstPay", "BTNTEXTSIZE").asInt(35)),
                               .offset = {0, 4},
                               .callback = [this] {
                                 // Until a reply has filled package_, a press does nothing.
                                 if (package_) mallUtil_.createOrder(*package_);
                               }});
  addClose(kCloseAt, Res::FirstPay_close);
}

void FirstPay::onClearPopup() {
  // Calling an empty std::function throws, so a popup made without a callback needs this test.
  if (closeCallback_) closeCallback_();
}

void FirstPay::updateInfo() {
  qv().web.call("Pay-firstPay").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    updateText(info);
  });
}

void FirstPay::updateText(const Json& info) {
  // A reply that is no object leaves the boxes, the prices and the stored order as they were.
  if (!info.isObject()) return;
  package_ = app::OrderItem::from(info);
  showPrices(info);
  fillBoxes(info);
  revealBoxes();
}

void FirstPay::showPrices(const Json& info) {
  // A price that is present counts even when it is 0; without one the button keeps the text it
  // has.
  if (const auto price = info["price"].toDouble()) {
    payButton_->setButtonLabelString(base::fill(poker::text("MALL", "BUY_FIRST_PAY"), shortPrice(*price)));
  }
  if (const auto former = info["delLine"].toDouble()) {
    add<StruckLabel>({.at = kFormerPriceAt, .anchor = anchors::kLeft, .name = "firstPay.former"},
                     base::fill(poker::text("MALL", "FIRSTPAY_ORIGIN_PRICE"), shortPrice(*former)),
                     LabelStyle{.size = 20, .color = palette::kBody, .maxWidth = 200});
  }
}

void FirstPay::fillBoxes(const Json& info) {
  const auto [chipsBox, pointsBox, extraBox] = boxes_;
  const double money = info["money"].asDouble(), discount = info["discount"].asDouble();
  const std::int64_t points = info["point"].asInt64(), tickets = info["lottery"].asInt64();
  // Without tickets to show, the bonus within the chips becomes the extra.
  const bool splitsChips = tickets <= 0 && discount > 0 && money > 0;
  // money includes the bonus, so the division takes it out: 15000 with a discount of 0.5 gives
  // 10000 here and leaves 5000 for the extra box.
  const double baseChips = splitsChips ? money / (1 + discount) : money;

  if (money > 0) {
    addPicture(*chipsBox, Res::FirstPay_coin);
    chipsBox->add<engine::Particles>({.at = kPictureAt}, kSparkle);
  }
  addLabel(*chipsBox, chipsText(baseChips));
  // The percentage goes with the unsplit amount; beside split chips it would announce the same
  // bonus twice.
  if (!splitsChips) addPercentBadge(*chipsBox);

  if (points > 0) addGift(*pointsBox, Res::FirstPay_point, base::toText(points) + " Points");
  if (tickets > 0) addGift(*extraBox, Res::FirstPay_lottery, base::fill(poker::text("MALL", "LOTTORY_NUM"), tickets));
  // splitsChips requires that there are no tickets, so this line and the one before it cannot both
  // fill the extra box. If neither applies, the box stays empty.
  if (splitsChips) addGift(*extraBox, Res::mul_coin, chipsText(baseChips * discount));
}

void FirstPay::revealBoxes() {
  contents_.setVisible(true);
  for (Node* box : boxes_) {
    // Grows from nothing to 1.1, dips to 0.8 and settles at full size, 0.28 seconds in all.
    box->setScale(0);
    box->run(sequence(scaleTo(0.1s, 1.1f), scaleTo(0.06s, 0.8f), scaleTo(0.12s, 1)));
  }
}

}  // namespace shop
