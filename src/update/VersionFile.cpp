/*
 * Turns the text of a version file into checked data and compares versions by their first three
 * components. One bad path, digest or package name rejects the whole file, so callers do not get a
 * partial list.
 */
#include "update/VersionFile.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Json.h"
#include "base/Path.h"
#include "base/Text.h"
#include "base/Version.h"

namespace update {
namespace {

constexpr std::int64_t kLargestAsset = std::int64_t{1} << 32;  // keeps the total from overflowing

bool isSafePath(std::string_view path) { return !path.empty() && base::staysInside(path); }

base::Version release(std::string_view version) {
  auto parts = base::split(version, ".");
  parts.resize(3);
  return base::Version(base::join(parts, "."));
}

}  // namespace

std::optional<VersionFile> VersionFile::parse(std::string_view text) {
  const auto json = base::Json::decode(text);
  if (!json.has("EngineVersion") || !json.has("GameVersion")) return std::nullopt;

  VersionFile file{.EngineVersion = json["EngineVersion"].asString(), .GameVersion = json["GameVersion"].asString()};
  for (const auto& [path, facts] : json["asserts"].members()) {
    // Each value is a pair of digest and size. The digest is lowered before it is checked and
    // stored, which lets listChanges compare digests directly.
    const auto md5 = base::toLower(facts[0].asString());
    if (!isSafePath(path) || !base::isMd5Hex(md5)) return std::nullopt;
    // A negative size becomes 0, and a larger one is cut to 4,294,967,296.
    file.asserts[path] = {md5, std::clamp<std::int64_t>(facts[1].asInt64(), 0, kLargestAsset)};
  }
  for (const auto& name : json["packages"].items()) file.packages.push_back(name.asString());
  if (!std::ranges::all_of(file.packages, isSafePath)) return std::nullopt;
  return file;
}

bool isOlder(std::string_view version, std::string_view than) { return release(version) < release(than); }

}  // namespace update
