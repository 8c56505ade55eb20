#include "update/PatchList.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Path.h"
#include "base/Text.h"
#include "update/BraceNotation.h"

namespace update {
namespace {

constexpr int kComponents = 4;
constexpr std::int64_t kLargestComponent = 1'000'000'000;  // keeps the sum from overflowing

PatchAct actOf(std::string_view text) {
  if (text == "replace") return PatchAct::Replace;
  return text == "load" ? PatchAct::Load : PatchAct::Other;
}

bool isSafe(const PatchEntry& entry) {
  return !entry.name.empty() && base::staysInside(entry.place()) && base::isMd5Hex(base::toLower(entry.code));
}

}  // namespace

std::optional<PatchList> PatchList::parse(std::string_view text) {
  const auto record = parseBraceNotation(text);
  if (!record["stage"].isArray()) return std::nullopt;

  PatchList list{.ver = record["ver"].asString()};
  for (const auto& item : record["stage"].items()) {
    list.stage.push_back({.name = item["name"].asString(),
                          .path = item["path"].asString(),
                          .code = item["code"].asString(),
                          .act = actOf(item["act"].asString())});
  }
  if (!std::ranges::all_of(list.stage, isSafe)) return std::nullopt;
  return list;
}

std::int64_t getVersionNum(std::string_view version, int components) {
  auto parts = base::split(version, ".");
  if (components > 0) parts.resize(std::min(components, kComponents));
  parts.resize(kComponents);

  std::int64_t number = 0;
  for (const auto& part : parts) {
    number = number * 100 + std::clamp<std::int64_t>(base::parseInt(part).value_or(0), 0, kLargestComponent);
  }
  return number;
}

}  // namespace update
