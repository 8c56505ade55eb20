/*
 * Compares the MD5 of bytes, or of a file read whole, with a code in upper or lower case; an
 * unreadable file does not match.
 */
#include "update/Verification.h"

#include "base/Digest.h"
#include "base/Text.h"
#include "platform/Files.h"

namespace update {

bool hasCode(std::string_view bytes, std::string_view code) { return base::md5Hex(bytes) == base::toLower(code); }

bool checkFile(const platform::Files& files, const std::string& path, std::string_view code) {
  const auto bytes = files.read(path);
  return bytes && hasCode(*bytes, code);
}

}  // namespace update
