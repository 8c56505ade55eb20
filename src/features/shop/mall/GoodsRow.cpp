/*
 * Lays out one product as a row: picture on the left, texts in the middle, buy button on the
 * right. Chips and gold show an amount, with the rate below it for chips; props show a name and a
 * description. A discount adds a badge and the struck-out former figures beside the current ones.
 * Everything is built in the constructor from the product's own texts, and the row keeps no
 * reference to the product.
 */
#include "features/shop/mall/GoodsRow.h"

#include <algorithm>

#include "app/speaker/LoudspeakerProp.h"
#include "base/Text.h"
#include "engine/NineSlice.h"
#include "features/shop/Amounts.h"
#include "ui/NumberImage.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/StruckLabel.h"
#include "ui/UIButton.h"

namespace shop {
namespace {

using namespace ui;
using app::ProductType;
using engine::LabelStyle;

constexpr std::string_view kAmountGlyphs = "image/mall/amount_%s.png", kLabaGlyphs = "image/mall/laba_%s.png",
                           kBonusGlyphs = "image/firstpay/bonus_%s.png";

// Pictures are numbered by rank, and larger ranks share the last one: rank 9 uses picture 6.
constexpr int kLargestPicture = 6;
constexpr std::pair<int, std::string_view> kPropPictures[] = {{app::kLoudspeakerProp, Res::Mall_prop_laba},
                                                              {2000, Res::Mall_prop_blue},
                                                              {2001, Res::Mall_prop_red},
                                                              {2002, Res::Mall_prop_yellow}};

constexpr Size kPlate{728, 120};
constexpr Vec2 kPictureAt{92, 65}, kLabaCountAt{160, 30}, kBadgeAt{48, 106}, kBuyAt{630, 63};
// The texts keep to the column from 180 to 534, clear of the button centred on 630.
constexpr float kTextX = 180, kTextEnd = 534, kUpperY = 83, kLowerY = 38, kFormerGap = 14;
constexpr float kAmountRoom = 240, kRateRoom = 190, kBadgeRoom = 68, kGlyphSpacing = -3;

// Chips and gold choose by rank, props by their id. A prop that is not in the table gets an empty
// picture.
Picture pictureOf(const Goods& goods) {
  const int size = std::min(goods.rank, kLargestPicture);
  if (goods.type == ProductType::chips) return base::fill(Res::Mall_chip_item, size);
  if (goods.type == ProductType::gold) return base::fill(Res::Mall_gold_item, size);
  for (const auto& [prop, picture] : kPropPictures) {
    if (prop == goods.prop) return picture;
  }
  return {};
}

// Only ever shrinks: a node 300 wide with room for 240 is scaled by 0.8, while a narrower one
// stays as it is.
void shrinkTo(Node& node, float width) {
  if (node.width() > width) node.setScale(width / node.width());
}

}  // namespace

GoodsRow::GoodsRow(const Goods& goods, std::function<void()> onBuy) : Node(kSize) {
  setName("goods." + goods.order.id.asString());
  add<NineSlice>({.at = center()}, Res::Mall_item_bottom, kPlate);
  addPicture(goods);
  if (goods.isDiscounted()) addBonusBadge(goods);
  if (goods.type == ProductType::props) {
    addDescription(goods);
  } else {
    addAmount(goods);
  }
  add<UIButton>({.at = kBuyAt, .name = nameOf("buy")}, {.normal = Res::common_mid_green_btn,
                                                        .text = goods.priceText(),
                                                        .textSize = 28,
                                                        .offset = {0, 3},
                                                        .callback = std::move(onBuy)});
}

void GoodsRow::addPicture(const Goods& goods) {
  add<Sprite>({.at = kPictureAt}, Res::Mall_light);
  add<Sprite>({.at = kPictureAt, .name = nameOf("picture")}, pictureOf(goods));
  // Only the loudspeaker has its quantity drawn over the picture.
  if (goods.type != ProductType::props || goods.prop != app::kLoudspeakerProp) return;
  add<NumberImage>({.at = kLabaCountAt, .anchor = anchors::kRight, .name = nameOf("count")}, kLabaGlyphs)
      .setNumber("x" + base::toText(goods.propnum), kGlyphSpacing);
}

void GoodsRow::addBonusBadge(const Goods& goods) {
  auto& badge = add<Sprite>({.at = kBadgeAt}, Res::Mall_flag);
  auto& bonus =
      badge.add<NumberImage>({.at = badge.center(), .anchor = anchors::kCenter, .name = nameOf("bonus")}, kBonusGlyphs);
  // A discount of 0.125 reads "+12.5%". The width is known only once the glyphs are set, so
  // shrinking comes after.
  shrinkTo(bonus.setNumber("+" + percentText(goods.discount), kGlyphSpacing), kBadgeRoom);
}

void GoodsRow::addAmount(const Goods& goods) {
  // Gold gets no rate here, even if one could be worked out.
  const std::string rate = goods.type == ProductType::chips ? goods.rateText(goods.amount()) : "";
  // With neither a rate below nor a former amount beside it, the number moves to the middle of the
  // row.
  const bool alone = rate.empty() && !goods.isDiscounted();
  auto& amount =
      add<NumberImage>({.at = {kTextX, alone ? center().y : kUpperY}, .name = nameOf("amount")}, kAmountGlyphs);
  // This must come before the amount's right edge is read below, since the former amount is placed
  // from it.
  shrinkTo(amount.setNumber(goods.amountText(goods.amount()), kGlyphSpacing), kAmountRoom);
  // The label is added even when the rate is empty, because its right edge places the former rate.
  const auto& rateLabel = add<Label>({.at = {kTextX + 3, kLowerY}, .anchor = anchors::kLeft, .name = nameOf("rate")},
                                     rate, LabelStyle{.size = 20, .color = palette::kBody, .maxWidth = kRateRoom});
  if (!goods.isDiscounted()) return;
  // `money` is the figure before the bonus, so 1100 would stand beside a struck 1000.
  addFormer(goods.amountText(goods.money), {amount.box().right(), kUpperY - 3}, 20, "former");
  addFormer(goods.rateText(goods.money), {rateLabel.box().right(), kLowerY}, 17, "formerRate");
}

// `at` is the right edge of the current figure, and the struck text gets what is left of the
// column. After an amount that fills its 240, the edge is 420, the text starts at 434 and has 100
// left.
void GoodsRow::addFormer(std::string text, Vec2 at, float size, std::string_view part) {
  at.x += kFormerGap;
  add<StruckLabel>({.at = at, .anchor = anchors::kLeft, .name = nameOf(part)}, std::move(text),
                   LabelStyle{.size = size, .color = palette::kBody, .maxWidth = kTextEnd - at.x});
}

void GoodsRow::addDescription(const Goods& goods) {
  constexpr float kRoom = kTextEnd - kTextX;
  add<Label>({.at = {kTextX, kUpperY + 8}, .anchor = anchors::kLeft, .name = nameOf("name")}, goods.name,
             LabelStyle{.size = 30, .color = palette::kGold, .bold = true, .maxWidth = kRoom});
  // The description gets a fixed box of 354 by 54, where the name has only a width limit.
  add<Label>({.at = {kTextX, kLowerY + 5}, .anchor = anchors::kLeft, .name = nameOf("desc")}, goods.desc,
             LabelStyle{.size = 20, .color = palette::kBody, .box = {kRoom, 54}});
}

}  // namespace shop
