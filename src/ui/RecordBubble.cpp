/*
 * Lays out a heading and record rows on the same columns through writeLine, so that they line up.
 * The list calls back into requestPage, which a derived class implements, and that class adds each
 * record of the reply with addRecord. Loading starts from onShowed.
 */
#include "ui/RecordBubble.h"

#include "core/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/PagedList.h"
#include "ui/Palette.h"

namespace ui {
namespace {

// x is measured from the line's centre, and width limits the cell's text.
struct Column {
  float x, width;
};

constexpr Size kListSize{690, 280}, kRowSize{700, 73}, kHeadingSize{676, 52}, kLineSize{660, 2};
constexpr Vec2 kListAt{0, -32}, kHeadingAt{0, 143};
constexpr Column kNumberColumn{-290, 84};
constexpr std::array<Column, 3> kColumns{{{-135, 214}, {55, 150}, {238, 190}}};
constexpr engine::LabelStyle kHeadingStyle{.size = 24, .color = palette::kGold, .bold = true};
constexpr engine::LabelStyle kCellStyle{.size = 22, .color = palette::kBody};

void writeLine(Node& line, std::string number, const RecordBubble::Cells& cells, engine::LabelStyle style) {
  const auto write = [&](Column column, std::string text) {
    style.maxWidth = column.width;
    line.add<Label>({.at = line.center() + Vec2{column.x, 0}}, std::move(text), style);
  };
  write(kNumberColumn, std::move(number));
  for (std::size_t i = 0; i < cells.size(); ++i) write(kColumns[i], cells[i]);
}

}  // namespace

RecordBubble::RecordBubble(const Layout& layout)
    : Bubble({layout.name, kSize, layout.offset, layout.arrowX}),
      list_(add<PagedList>({.at = kListAt, .name = "records.list"},
                           {.size = kListSize,
                            .lastPage = layout.lastPage,
                            .emptyText = layout.emptyText,
                            .requestPage = [this](int page, const base::Owner& owner) { requestPage(page, owner); }})) {
  writeLine(add<NineSlice>({.at = kHeadingAt}, Res::hall_popup_item_bg, kHeadingSize),
            poker::text("POINTSMALL", "RECORD_NUM"), layout.headings, kHeadingStyle);
}

void RecordBubble::onShowed() { list_.loadOnce(); }

void RecordBubble::addRecord(const Cells& cells) {
  Node& row = list_.addRow(kRowSize, "records.row");
  row.add<NineSlice>({.at = {row.center().x, 1}}, Res::Common_line_2, kLineSize);
  // Counted after addRow, so the row includes itself: the first is 1, and numbering runs on across
  // pages.
  writeLine(row, std::to_string(list_.getItems().size()), cells, kCellStyle);
}

}  // namespace ui
