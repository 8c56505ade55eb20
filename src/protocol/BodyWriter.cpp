/*
 * Appends numbers with the highest byte first, and texts behind their length.
 */
#include "protocol/BodyWriter.h"

#include <algorithm>

namespace protocol {

BodyWriter& BodyWriter::number(Name, std::int64_t value, PACKET_DATA_TYPE type) {
  for (int shift = 8 * (widthOf(type) - 1); shift >= 0; shift -= 8) bytes_ += static_cast<char>(value >> shift);
  return *this;
}

BodyWriter& BodyWriter::text(Name name, const std::string& value) {
  // The length counts the closing 0, so "hi" is announced as 3.
  number(name, std::ssize(value) + 1, UINT);
  bytes_ += value;
  bytes_ += '\0';
  return *this;
}

std::size_t BodyWriter::writeCount(std::size_t size, PACKET_DATA_TYPE type) {
  // The sign costs one bit: a one-byte count reaches 255 unsigned but 127 signed.
  const std::uint64_t most = (std::uint64_t{1} << (8 * widthOf(type) - isSigned(type))) - 1;
  const std::size_t count = std::min<std::uint64_t>(size, most);
  number("count", static_cast<std::int64_t>(count), type);
  return count;
}

}  // namespace protocol
