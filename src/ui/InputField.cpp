/*
 * Sets up a single-line EditBox that is narrower than the well drawn around it.
 */
#include "ui/InputField.h"

#include "base/Text.h"
#include "engine/NineSlice.h"
#include "ui/Res.h"

namespace ui {
namespace {

constexpr float kSideMargin = 14;

}  // namespace

InputField::InputField(const Options& options)
    : EditBox({.fontSize = kFontSize,
               .size = {options.size.width - 2 * kSideMargin, options.size.height},
               .placeHolder = options.placeHolder,
               .maxLength = options.maxLength,
               .callback = options.callback}) {
  // Replaces the left anchor that EditBox sets.
  setAnchor(anchors::kCenter);
  // Reaches past the field: a well 400 wide holds one of 372.
  add<NineSlice>({.at = center(), .z = -1}, Res::Common_chat_input_bg, options.size);
}

std::string InputField::trimmed() const { return std::string(base::trim(getText())); }

}  // namespace ui
