/*
 * Draws a grid of privileges, with a line for each entry of kRows and a column for each VIP level.
 * The constructor sets the labels and level logos, fill writes the cells from the server's values,
 * and select frames one column. columnX and lineY place the parts of all three, so texts, logos
 * and frame stay aligned.
 */
#include "features/shop/vip/VipTable.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/shop/Amounts.h"
#include "ui/Palette.h"
#include "ui/Res.h"

namespace shop {
namespace {

using namespace ui;
using base::Json;
using engine::LabelStyle;

enum class Shows { share, tick, chips };
// label is a text key; privilege is both the key in the server's data and the row's part of the
// cell names.
struct Row {
  std::string_view label, privilege;
  Shows shows;
};
constexpr Row kRows[] = {{"ADDLOGIN", "sign", Shows::share},
                         {"ADDPAY", "pay", Shows::share},
                         {"ADDBRANKRUPT", "bankrupt", Shows::share},
                         {"VIPSIGN", "badge", Shows::tick},
                         {"SPECIALGIFT", "reached", Shows::chips}};

constexpr std::string_view kGrid = "image/vip/vip_grid.png";
constexpr float kLabelWidth = 208, kColumnWidth = 92, kRowHeight = 62, kLabelX = 34;
// Eight columns and six lines, header included, make 944 by 372.
constexpr Size kSize{kLabelWidth + VipTable::kLevels * kColumnWidth, (std::size(kRows) + 1) * kRowHeight};
constexpr Color kTickColor = Color::hex(0x7dee56);

// The middle of a column, counted from level 1: 254 for level 1, 898 for level 8.
float columnX(int level) { return kLabelWidth + (static_cast<float>(level) - 0.5f) * kColumnWidth; }

// The header is line 0.
float lineY(std::size_t line) { return kSize.height - (static_cast<float>(line) + 0.5f) * kRowHeight; }

std::string cellText(Shows shows, const Json& value) {
  // A tick does not depend on the value, so that row is the same for all levels.
  if (shows == Shows::tick) return "√";
  if (value.asDouble() <= 0) return "-";
  return shows == Shows::share ? percentText(value.asDouble()) : app::MoneyUtil::splitMoney(value.asInt64());
}

Color colorOf(Shows shows) {
  if (shows == Shows::tick) return kTickColor;
  return shows == Shows::chips ? palette::kGold : engine::kWhite;
}

}  // namespace

VipTable::VipTable() : Node(kSize) {
  setAnchor(anchors::kCenter);
  add<Sprite>({.at = center()}, kGrid);
  // The style may shift the labels. Their greatest width shrinks by the same amount, so they still
  // end 10 short of the first column.
  const float labelX = kLabelX + static_cast<float>(qv().style.getAttr("Vip", "LABEL_OFFSET").asInt());
  for (std::size_t line = 0; line <= std::size(kRows); ++line) {
    add<Label>({.at = {labelX, lineY(line)}, .anchor = anchors::kLeft},
               poker::text("VIP", line == 0 ? "VIPLEVEL" : kRows[line - 1].label),
               LabelStyle{.color = line == 0 ? palette::kGold : palette::kBody,
                          .bold = line == 0,
                          .maxWidth = kLabelWidth - labelX - 10});
  }
  for (int level = 1; level <= kLevels; ++level) {
    add<Sprite>({.at = {columnX(level), lineY(0)}, .scale = 1.15f, .z = 1}, base::fill(Res::vip_logo, level));
  }
}

void VipTable::fill(const Json& privilege) {
  std::size_t line = 0;
  for (const Row& row : kRows) {
    // Counted before the test below, so that a row without data leaves its line blank and the
    // later rows keep theirs.
    ++line;
    if (row.shows != Shows::tick && !privilege.has(row.privilege)) continue;
    for (int level = 1; level <= kLevels; ++level) {
      add<Label>(
          {.at = {columnX(level), lineY(line)}, .z = 1, .name = base::fill("vip.%s.%s", row.privilege, level)},
          cellText(row.shows, privilege[row.privilege][base::toText(level)]),
          LabelStyle{.color = colorOf(row.shows), .bold = row.shows != Shows::share, .maxWidth = kColumnWidth - 12});
    }
  }
}

void VipTable::select(int level) {
  // Level 0 is valid for a player but has no column.
  if (level < 1 || level > kLevels) return;
  // The frame has no z of its own, while cells and logos have 1 and stay above it.
  add<Sprite>({.at = {columnX(level), center().y}, .name = "vip.selected"},
              level == kLevels ? Res::vip_last_select : Res::vip_normal_select);
}

}  // namespace shop
