/*
 * Decodes numbers and texts from the front of the remaining bytes, undoing the substitution byte
 * by byte. Each read first asks has(), whose failure sticks, so later reads take nothing.
 */
#include "protocol/BodyReader.h"

#include "base/Utf8.h"

namespace protocol {

BodyReader& BodyReader::cut(Name, std::string& value, std::size_t most) {
  const std::int64_t length = readNumber(UINT);
  if (has(length)) value = takeText(length, most);
  return *this;
}

BodyReader& BodyReader::whole(Name, std::string& value, std::size_t most) {
  const std::int64_t length = readNumber(UINT);
  if (!has(length)) return *this;
  // Its closing 0 is no part of it.
  value = takeText(length, static_cast<std::size_t>(length) > most + 1 ? 0 : most + 1);
  if (value.size() > most) value.clear();
  return *this;
}

std::string BodyReader::takeText(std::size_t length, std::size_t most) {
  // The byte after the cut tells whether it falls inside a character.
  std::string text(rest_.substr(0, length > most ? most + 1 : length));
  rest_.remove_prefix(length);
  for (char& byte : text) byte = static_cast<char>(substitution_.SocketJiemi(byte));
  if (text.ends_with('\0')) text.pop_back();
  text.resize(base::utf8::firstBytes(text, most).size());
  return text;
}

bool BodyReader::has(std::uint64_t bytes) {
  if (bytes > rest_.size()) ok_ = false;
  return ok_;
}

std::int64_t BodyReader::readNumber(PACKET_DATA_TYPE type) {
  const int width = widthOf(type);
  if (!has(width)) return 0;
  std::uint64_t bits = 0;
  for (const char byte : rest_.substr(0, width)) bits = bits << 8 | substitution_.SocketJiemi(byte);
  rest_.remove_prefix(width);
  // Moves the sign bit to the top and back: two signed bytes FF FE give -2.
  const int spare = 64 - 8 * width;
  return isSigned(type) ? static_cast<std::int64_t>(bits << spare) >> spare : static_cast<std::int64_t>(bits);
}

}  // namespace protocol
