#include "core/LangUtil.h"

#include "engine/Services.h"

namespace poker {

using base::Json;

std::string LangUtil::lookUp(std::string_view section, std::string_view key) const {
  const auto text = getEntry(section, key).toString();
  if (!text) engine::services().reportMissing(base::fill("text %s.%s", section, key));
  return text.value_or("");
}

std::string LangUtil::getCount(std::string_view section, std::string_view key, std::int64_t count) const {
  const std::string one = std::string(key) + "_ONE";
  const bool single = count == 1 && hasKey(section, one);
  return base::toText(count) + " " + lookUp(section, single ? std::string_view(one) : key);
}

std::string LangUtil::fillNumbered(std::string text, std::span<const std::string> values) {
  int number = 0;
  for (const auto& value : values) text = base::replaceAll(text, base::fill("{%d}", ++number), value);
  return text;
}

std::vector<std::string> LangUtil::compareResource(const Json& reference, const Json& other, const std::string& path) {
  std::vector<std::string> lacking;
  const auto compare = [&](const std::string& key, const Json& entry, const Json& counterpart) {
    const auto entryPath = path + "." + key;
    if (counterpart.isNull()) return lacking.push_back(entryPath);
    for (auto& inner : compareResource(entry, counterpart, entryPath)) lacking.push_back(std::move(inner));
  };
  for (const auto& [key, entry] : reference.members()) compare(key, entry, other[key]);
  for (std::size_t i = 0; i < reference.items().size(); ++i) compare(std::to_string(i + 1), reference[i], other[i]);
  return lacking;
}

}  // namespace poker
