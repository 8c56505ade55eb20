#include "ui/RichLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Utf8.h"
#include "engine/Label.h"
#include "ui/text/TextRuns.h"
#include "ui/text/TextWidth.h"

namespace ui {
namespace {

// Rows are measured in units, of which a character as wide as the font size takes this many.
constexpr float ChineseSize = 4;
constexpr float kNarrowing = 50;

// The characters of one run that fall on one row.
struct Piece {
  TextRun run;
  int row;
};

float rowCapacity(const RichLabelOptions& options) {
  const float width = options.rowWidth - (options.narrowRows ? kNarrowing : 0);
  return std::floor(width / std::ceil((options.fontSize + 2) / ChineseSize));
}

// Thai vowel and tone marks stand on the letter before them: they take no room and never start a row.
bool isMark(std::string_view character) {
  return character == "\u0E31" || (character >= "\u0E34" && character <= "\u0E3A") ||
         (character >= "\u0E47" && character <= "\u0E4E");
}

std::vector<Piece> automaticNewline(const std::vector<TextRun>& runs, const RichLabelOptions& options) {
  const float capacity = rowCapacity(options);
  std::vector<Piece> pieces;
  int row = 0;
  float used = 0;
  for (const TextRun& run : runs) {
    bool fresh = true;
    for (const auto character : base::utf8::characters(run.text)) {
      const bool lineFeed = character == "\n";
      const float length =
          lineFeed || isMark(character) ? 0 : ChineseSize * textWidth(character, options.fontSize) / options.fontSize;
      if (lineFeed || (length > 0 && used > 0 && used + length > capacity)) {
        ++row;
        used = 0;
        fresh = true;
      }
      if (std::exchange(fresh, false)) pieces.push_back({{.color = run.color}, row});
      if (!lineFeed) pieces.back().run.text += character;
      used += length;
    }
  }
  return pieces;
}

}  // namespace

RichLabel::RichLabel(const Options& options) : Node({1, 1}) {
  int row = 0;
  float rowHeight = 0;
  for (const Piece& piece : automaticNewline(parseRuns(options.str, options.values), options)) {
    if (std::exchange(row, piece.row) != piece.row) pen_ = {0, pen_.y - rowHeight - options.rowSpace};
    const auto& label = add<Label>({.at = pen_, .anchor = anchors::kTopLeft}, piece.run.text,
                                   engine::LabelStyle{.size = options.fontSize, .color = piece.run.color});
    pen_.x += label.width();
    widest_ = std::max(widest_, pen_.x);
    rowHeight = label.height();
    lastRowHeight_ = rowHeight;
    text_ += piece.run.text;
  }
}

}  // namespace ui
