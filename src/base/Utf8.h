#pragma once

#include <string>
#include <string_view>
#include <vector>

// Character-wise handling of UTF-8 texts, which may be broken when they come from outside.
namespace base::utf8 {

// The bytes of the character that the text starts with; 0 for a broken one, a NUL or an empty text.
std::size_t firstLength(std::string_view text);
// Each well-formed character as its bytes; other bytes are skipped.
std::vector<std::string_view> characters(std::string_view text);
std::size_t length(std::string_view text);
// The text without broken bytes and NULs.
std::string sanitized(std::string_view text);
// The longest start of the text within the limit that splits no character.
std::string_view firstBytes(std::string_view text, std::size_t limit);
std::string_view firstCharacters(std::string_view text, std::size_t count);
// A stranger's text fit to be drawn on one line: sanitized, cut to `count`, with blanks for control characters. It
// reads no further than the last character that it keeps.
std::string oneLine(std::string_view text, std::size_t count);

}  // namespace base::utf8
