/*
 * Shows what was bought of one product type in a bubble that points at the shop's record button.
 * The constructor sends the request, and until the reply comes the bubble holds just its title and
 * an empty list. The reply adds a header row and then a limited number of purchases. Both kinds of
 * row place their texts through the same column table, so headings and values stay aligned.
 */
#include "features/shop/mall/MallRecord.h"

#include <array>
#include <ranges>

#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/pay/MallUtil.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Palette.h"
#include "ui/UIListView.h"

namespace shop {
namespace {

using namespace ui;
using app::ProductType;
using base::Json;

constexpr Size kBubble{708, 370}, kList{696, 296}, kRow{696, 50}, kPlate{672, 45};
constexpr Vec2 kOffset{113, 36}, kTitleAt{0, 152}, kListAt{0, -26};
constexpr float kArrowOverhang = 4, kIconX = 42;

struct Column {
  float x, width;
};
// Position and greatest text width of the name, price and date, in that order. The texts passed to
// addCells must keep to it.
constexpr std::array<Column, 3> kColumns{{{190, 236}, {390, 140}, {574, 200}}};

void addCells(Node& row, const std::array<std::string, 3>& texts, Color color) {
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    row.add<Label>({.at = {kColumns[i].x, row.center().y}}, texts[i],
                   engine::LabelStyle{.size = 22, .color = color, .maxWidth = kColumns[i].width});
  }
}

Picture iconOf(ProductType type) {
  if (type == ProductType::chips) return Res::Common_coin;
  // Any type but chips and gold, props included, gets an empty picture name.
  return type == ProductType::gold ? Res::Common_gold : "";
}

}  // namespace

MallRecord::MallRecord(ProductType type)
    : Panel({.name = "MallRecord",
             .size = kBubble,
             .background = Res::bubble_content,
             .at = engine::screen().center() + kOffset,
             .modal = false}),
      list_(add<UIListView>({.at = kListAt}, kList)) {
  // kButtonAt counts from the screen's centre, but the bubble's centre is shifted by kOffset.
  // Taking the shift off gives 186 - 36 = 150, level with the button, and the arrow stands at -354
  // - 4 = -358, just outside the left edge.
  add<Sprite>({.at = {-kBubble.width / 2 - kArrowOverhang, kButtonAt.y - kOffset.y}}, Res::bubble_arrow)
      .setRotation(-90);
  add<Sprite>({.at = kTitleAt}, Res::Mall_record_title);

  app::MallUtil::requestRecord(type).replied(*this, [this](const Json& reply) {
    // Added before the result is checked, so a refused request still shows the headings, with no
    // rows below.
    addHeader();
    if (reply["ret"].toInt() != 0) return;
    for (const Json& purchase : reply["info"].items() | std::views::take(app::kMostRows)) addPurchase(purchase);
  });
}

void MallRecord::addHeader() {
  Node& row = list_.addRow(kRow, "record.header");
  row.add<NineSlice>({.at = row.center()}, Res::Mall_reocrd_top_bg, kPlate);
  addCells(row, {poker::text("MALL", "BUY_NAME"), poker::text("MALL", "BUY_PRICE"), poker::text("MALL", "BUY_DATE")},
           palette::kGold);
}

void MallRecord::addPurchase(const Json& purchase) {
  // The header is already in the list, so the first purchase finds one item and counts as odd, the
  // second finds two and counts as even. The backgrounds alternate from there.
  const bool odd = list_.getItems().size() % 2 == 1;
  Node& row = list_.addRow(kRow, "record.row");
  row.add<NineSlice>({.at = row.center()}, odd ? Res::Mall_reocrd_item_bg : Res::Mall_record_item_bg_1, kPlate);
  row.add<Sprite>({.at = {kIconX, row.center().y}, .scale = 0.85f},
                  iconOf(static_cast<ProductType>(purchase["type"].asInt())));
  addCells(row, {purchase["name"].asString(), purchase["price"].asString(), purchase["date"].asString()},
           palette::kBody);
}

}  // namespace shop
