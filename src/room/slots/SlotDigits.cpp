/*
 * Fills the pattern once for each character; `others` comes last, so an entry there for a digit
 * replaces the usual one.
 */
#include "room/slots/SlotDigits.h"

#include "base/Text.h"

namespace room {

ui::NumberImage::Glyphs slotDigits(std::string_view pattern, const std::map<char, std::string_view>& others) {
  ui::NumberImage::Glyphs glyphs;
  for (char digit = '0'; digit <= '9'; ++digit) glyphs[digit] = base::fill(pattern, std::string(1, digit));
  for (const auto& [character, name] : others) glyphs[character] = base::fill(pattern, name);
  return glyphs;
}

}  // namespace room
