/*
 * Adds the word pictures to the digit set under their letters, so that one string can mix both.
 */
#include "room/betting/Caption.h"

namespace room::betting {
namespace {

// The glyphs' outlines overlap.
constexpr float kSpacing = -3;

ui::NumberImage::Glyphs glyphsOf(const Caption::Options& options) {
  auto glyphs = ui::NumberImage::glyphSet(options.digits);
  for (const auto& [letter, picture] : options.words) glyphs[letter] = picture;
  return glyphs;
}

}  // namespace

Caption::Caption(const Options& options) : NumberImage(glyphsOf(options)), widest_(options.widest) {
  setAnchor(anchors::kCenter);
}

void Caption::show(std::string_view text) {
  setNumber(text, kSpacing);
  // At a limit of 184, a text 230 wide is scaled to 0.8; a narrower one returns to 1.
  setScale(width() > widest_ ? widest_ / width() : 1);
}

}  // namespace room::betting
