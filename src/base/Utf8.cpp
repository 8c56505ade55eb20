/*
 * Walks a text one UTF-8 character at a time and passes over what is not well-formed. firstLength
 * judges the bytes at the front; when it gives 0, characters and oneLine skip a single byte and
 * try again, so a bad byte costs no valid neighbour. The other functions build on characters,
 * except firstBytes, which only looks for a boundary and keeps broken bytes.
 */
#include "base/Utf8.h"

#include <cstdint>

namespace base::utf8 {
namespace {

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t firstLength(std::string_view text) {
  if (text.empty()) return 0;
  // Indexed by length: a smaller code is an overlong form, so C0 80, which spells 0 in two bytes,
  // is refused.
  constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<std::uint8_t>(text.front());
  if (lead < 0x80) return lead == 0 ? 0 : 1;
  const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;

  // The mask keeps the payload bits of the lead: E2 82 AC starts as 0xE2 & 0x0F = 2 and ends as
  // 0x20AC.
  std::uint32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!isContinuation(byte)) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> found;
  while (!text.empty()) {
    const std::size_t length = firstLength(text);
    if (length > 0) found.push_back(text.substr(0, length));
    text.remove_prefix(length > 0 ? length : 1);
  }
  return found;
}

std::size_t length(std::string_view text) { return characters(text).size(); }

std::string sanitized(std::string_view text) {
  std::string clean;
  for (const std::string_view character : characters(text)) clean += character;
  return clean;
}

std::string_view firstBytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  while (limit > 0 && isContinuation(text[limit])) --limit;
  return text.substr(0, limit);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  const auto all = characters(text);
  // The views point into text, so their distance is the cut; broken bytes before it stay.
  return count >= all.size() ? text : text.substr(0, all[count].data() - text.data());
}

std::string oneLine(std::string_view text, std::size_t count) {
  std::string line;
  while (count > 0 && !text.empty()) {
    const std::size_t length = firstLength(text);
    if (length > 0) {
      line += text.substr(0, length);
      --count;
    }
    text.remove_prefix(length > 0 ? length : 1);
  }
  // Bytes of longer characters are 0x80 and up, so only real control characters are hit.
  for (char& byte : line) {
    if (static_cast<unsigned char>(byte) < ' ') byte = ' ';
  }
  return line;
}

}  // namespace base::utf8
