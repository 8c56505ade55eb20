#include "base/Digest.h"

#include <array>
#include <bit>
#include <cstdint>

namespace base {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a base64 digit; the padding counts as 0, as in OpenSSL's decoder, whose results these keep.
int base64Value(char digit) {
  if (digit == '=') return 0;
  const auto at = kBase64Digits.find(digit);
  return at == kBase64Digits.npos ? -1 : static_cast<int>(at);
}

// RFC 1321, on one 64-byte block.
void md5Block(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
  static constexpr std::array<std::uint32_t, 64> kSines = {
      0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
      0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
      0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
      0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
      0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
      0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
      0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
      0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
  static constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
  std::array<std::uint32_t, 16> words;
  for (int i = 0; i < 16; ++i) {
    words[i] = block[4 * i] | block[4 * i + 1] << 8 | block[4 * i + 2] << 16 | std::uint32_t{block[4 * i + 3]} << 24;
  }
  auto [a, b, c, d] = state;
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    std::uint32_t mixed;
    int word;
    if (round == 0) {
      mixed = (b & c) | (~b & d), word = i;
    } else if (round == 1) {
      mixed = (d & b) | (~d & c), word = (5 * i + 1) % 16;
    } else if (round == 2) {
      mixed = b ^ c ^ d, word = (3 * i + 5) % 16;
    } else {
      mixed = c ^ (b | ~d), word = 7 * i % 16;
    }
    const std::uint32_t next = b + std::rotl(a + mixed + kSines[i] + words[word], kShifts[round * 4 + i % 4]);
    a = d, d = c, c = b, b = next;
  }
  state[0] += a, state[1] += b, state[2] += c, state[3] += d;
}

}  // namespace

std::string md5Hex(std::string_view bytes) {
  std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::string padded(bytes);
  const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
  padded += '\x80';
  padded.append((56 - padded.size() % 64 + 64) % 64, '\0');
  for (int i = 0; i < 8; ++i) padded += static_cast<char>(bits >> (8 * i));
  for (std::size_t at = 0; at < padded.size(); at += 64) {
    md5Block(state, reinterpret_cast<const unsigned char*>(padded.data() + at));
  }
  std::string digest;
  for (const std::uint32_t word : state) {
    for (int i = 0; i < 4; ++i) digest += static_cast<char>(word >> (8 * i));
  }
  return toHex(digest);
}

bool isMd5Hex(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::string toHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string toBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i)
      group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kBase64Digits[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  // Blanks around the text are no part of it.
  const auto first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t\r\n");
  if (first == text.npos || last == text.npos || last < first) return std::string();
  text = text.substr(first, last + 1 - first);
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); at += 4) {
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const int value = base64Value(text[at + i]);
      if (value < 0) return std::nullopt;
      group = group << 6 | value;
    }
    for (const int shift : {16, 8, 0}) bytes += static_cast<char>(group >> shift);
  }
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace base
