#include "core/Masking.h"

#include <algorithm>
#include <array>

#include "base/Text.h"

namespace poker {
namespace {

using base::Json;

constexpr std::array kSecretWords = {"token", "sig", "key", "secret", "password", "passwd", "pwd", "receipt"};
constexpr const char* kMask = "***";

bool namesSecret(std::string_view key) {
  const auto name = base::toLower(key);
  return std::ranges::any_of(kSecretWords, [&](const char* word) { return name.find(word) != name.npos; });
}

}  // namespace

Json maskSecrets(const Json& value) {
  if (value.isString()) {
    const auto inner = Json::decode(value.asString());
    return inner.isNull() ? value : Json(maskSecrets(inner).encode());
  }
  if (!value.isTable()) return value;
  auto masked = value.isArray() ? Json::array() : Json::object();
  for (const auto& item : value.items()) masked.push(maskSecrets(item));
  for (const auto& [key, member] : value.members())
    masked.set(key, namesSecret(key) ? Json(kMask) : maskSecrets(member));
  return masked;
}

}  // namespace poker
