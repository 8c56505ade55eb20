/*
 * Turns bytes into an MD5 digest, hex digits or Base64, and Base64 back into bytes, with OpenSSL
 * doing the digest and the Base64.
 */
#include "base/Digest.h"

#include <openssl/evp.h>

namespace base {
namespace {

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string md5Hex(std::string_view bytes) {
  std::string digest(16, '\0');
  EVP_Digest(bytes.data(), bytes.size(), bufferOf(digest), nullptr, EVP_md5(), nullptr);
  return toHex(digest);
}

bool isMd5Hex(std::string_view text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::string toHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  // The high half comes first, so 0x3F gives "3f". The byte is unsigned because a negative one
  // would shift to a negative index.
  for (const unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string toBase64(std::string_view bytes) {
  // Every 3 bytes begun take 4 characters, and EVP_EncodeBlock writes a NUL after them: 5 bytes
  // need 8 + 1. The resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  // The padding is counted at the end of the digits, so white space around them goes first.
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == text.npos) return std::string();
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // EVP_DecodeBlock counts padding as zero bytes, so "TQ==" gives a length of 3, cut to 1 below.
  // Its -1 for bad input is less than any padding and ends here too.
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace base
