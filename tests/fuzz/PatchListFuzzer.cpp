/*
 * Parses the input both as a patch list and as a version file, since the same bytes may pass for
 * either. Where a parser accepts them, its versions must compare sensibly and its file entries
 * must pass one shared check of path and code. Input that both parsers refuse is no finding.
 */
#include <filesystem>

#include "tests/fuzz/Fuzzer.h"
#include "update/PatchList.h"
#include "update/VersionFile.h"

namespace fuzz {
namespace {

constexpr std::size_t kMd5Digits = 32;

// Judged by other means than the parsers use.
void requireHarmless(const std::string& path, const std::string& code) {
  // Normalising resolves the dots without touching the disk: "a/../b" becomes "/patch/b" and
  // passes, "../b" becomes "/b" and fails. An absolute path replaces the folder when joined, so it
  // fails too unless it leads back there.
  const auto place = (std::filesystem::path("/patch/") / path).lexically_normal();
  require(place.string().starts_with("/patch/") && path.find('\0') == path.npos, "a file stays in the patch folder");
  require(code.size() == kMd5Digits && code.find_first_not_of("0123456789abcdefABCDEF") == code.npos,
          "a code is an MD5");
}

}  // namespace

void tryInput(std::string_view input) {
  if (const auto list = update::PatchList::parse(input)) {
    require(update::getVersionNum(list->ver) >= update::getVersionNum(list->ver, 3),
            "a patch is not older than its app");
    for (const update::PatchEntry& entry : list->stage) requireHarmless(entry.place(), entry.code);
  }
  if (const auto file = update::VersionFile::parse(input)) {
    require(!update::isOlder(file->GameVersion, file->GameVersion), "no version is older than itself");
    for (const auto& [path, asset] : file->asserts) requireHarmless(path, asset.md5);
  }
}

}  // namespace fuzz
