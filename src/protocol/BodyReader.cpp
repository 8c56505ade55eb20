#include "protocol/BodyReader.h"

namespace protocol {

BodyReader& BodyReader::text(Name, std::string& value) {
  const std::int64_t length = readNumber(UINT);
  if (!has(length)) return *this;
  value = rest_.substr(0, length);
  rest_.remove_prefix(length);
  for (char& byte : value) byte = static_cast<char>(substitution_.SocketJiemi(byte));
  if (value.ends_with('\0')) value.pop_back();
  return *this;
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
  const int spare = 64 - 8 * width;
  return isSigned(type) ? static_cast<std::int64_t>(bits << spare) >> spare : static_cast<std::int64_t>(bits);
}

}  // namespace protocol
