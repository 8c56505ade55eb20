#include "features/mall/GoodsGrid.h"
#include "base/Url.h"

#include <algorithm>

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/mall/Variant.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace mall {
namespace {

using engine::Align;
using engine::LabelStyle;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

constexpr std::string_view kCell = "image/pointsmall/goods_cell.png";
constexpr std::string_view kStandIn = "image/pointsmall/goods_default.png";
constexpr int kSentToPhone = 1;  // `way`

constexpr ui::Size kGridSize{929, 439}, kRowSize{929, 351};
constexpr std::size_t kCellsInRow = 4;
// The cells' centres fall at 128.5, 352.5, 576.5 and 800.5, which leaves the same margin at both
// ends of a row 929 wide.
constexpr float kFirstCellX = 128.5f, kCellPitch = 224, kCellY = 218, kButtonY = 56, kPictureSize = 116;
// From the centre of a cell, which is 183 by 241.
constexpr Vec2 kCountAt{0, 101}, kPictureAt{0, 26}, kNameAt{0, -80}, kNameOverHintAt{0, -59}, kHintAt{0, -96};
constexpr Vec2 kPriceOffset{18, 3};
constexpr float kPriceWidth = 104;

constexpr LabelStyle kCountStyle{.size = 20, .color = ui::palette::kGold, .maxWidth = 160};
constexpr LabelStyle kNameStyle{.size = 22, .bold = true, .box = {170, 64}, .align = Align::Center};
constexpr LabelStyle kNameOverHintStyle{.size = 22, .bold = true, .box = {170, 36}, .align = Align::Center};
constexpr LabelStyle kHintStyle{.size = 16, .color = ui::palette::kMessage, .box = {170, 40}, .align = Align::Center};

void loadPicture(Sprite& picture, const std::string& icon) {
  if (icon.empty()) return;
  const auto arrive = [&picture](const poker::ImageLoader::Result& result) {
    if (!result) return;
    picture.setPicture(result.picture);
    // This can only shrink, as the divisor is never below `kPictureSize`: a picture of 232 by 116
    // is scaled by 0.5, one of 80 by 80 stays at 1.
    picture.setScale(kPictureSize / std::max({picture.width(), picture.height(), kPictureSize}));
  };
  qv().images.loadAndCacheImage(picture, base::joinUrl(qv().player.getImgUrl(), icon), arrive, poker::CACHE_TYPE_GIFT);
}

void drawCell(ui::Node& cell, const Goods& goods) {
  cell.add<Sprite>({}, kCell);
  loadPicture(cell.add<Sprite>({.at = kPictureAt, .name = "goods.picture"}, kStandIn), goods.icon);
  if (goods.showsCount()) {
    cell.add<Label>({.at = kCountAt}, base::fill(poker::text("POINTSMALL", "REMAIN_GIFT"), goods.remain), kCountStyle);
  }
  if (goods.way == kSentToPhone) {
    cell.add<Label>({.at = kNameOverHintAt}, goods.name, kNameOverHintStyle);
    cell.add<Label>({.at = kHintAt}, poker::text("POINTSMALL", "TIPS1"), kHintStyle);
  } else {
    cell.add<Label>({.at = kNameAt}, goods.name, kNameStyle);
  }
  if (goods.isSoldOut()) cell.add<Sprite>({.name = "goods.soldOut"}, Res::hall_pointsmall_soldout);
}

}  // namespace

GoodsGrid::GoodsGrid(const Variant& variant, std::function<void(const Goods&)> onPriceTapped)
    : ListView(kGridSize), variant_(variant), onPriceTapped_(std::move(onPriceTapped)) {
  addNodes(kRowSize, [this](ui::Node& row, std::size_t index) { goodsDelegate(row, index); });
}

void GoodsGrid::updatePointsGoods(std::vector<Goods> goods) {
  // Read before the length changes, so that it can be put back afterwards.
  const float offset = scrollOffset();
  goods_ = std::move(goods);
  // Rounds up, so that a part-filled row counts: 9 goods give (9 + 3) / 4 = 3 rows.
  setLengthAndJump((goods_.size() + kCellsInRow - 1) / kCellsInRow);
  jumpToOffset(offset);
}

void GoodsGrid::goodsDelegate(ui::Node& row, std::size_t rowIndex) {
  const std::size_t first = rowIndex * kCellsInRow;
  // The last row may be short: with 9 goods, row 2 starts at 8 and stops at 9, after one cell.
  for (std::size_t index = first; index < std::min(first + kCellsInRow, goods_.size()); ++index) {
    const Goods& goods = goods_[index];
    const float x = kFirstCellX + kCellPitch * (index - first);
    drawCell(row.add({.at = {x, kCellY}, .name = base::fill("mall.goods.%s", goods.id)}), goods);
    if (goods.hasPrice()) addPriceButton(row, x, goods);
  }
}

// The callback holds its own copy of the goods, since `updatePointsGoods` replaces the vector that
// `goods` refers into. A sold-out item keeps its button, but disabled.
void GoodsGrid::addPriceButton(ui::Node& row, float x, const Goods& goods) {
  auto& button = row.add<ui::UIButton>({.at = {x, kButtonY}, .name = base::fill("mall.buy.%s", goods.id)},
                                       {.normal = variant_.priceButton,
                                        .disable = variant_.priceButtonDisabled,
                                        .callback = [this, goods] { onPriceTapped_(goods); }});
  button.add<Label>({.at = button.center() + kPriceOffset}, variant_.shortText(goods.num),
                    LabelStyle{.size = 28, .bold = true, .maxWidth = kPriceWidth, .shadow = engine::TextShadow{}});
  button.setButtonEnabled(!goods.isSoldOut());
}

}  // namespace mall
