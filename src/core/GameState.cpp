/*
 * Keeps typed settings as texts in a key-value store. The typed puts end in putString and the
 * typed gets start from getString, so an entry has no type of its own: what putInt wrote can be
 * read by getDouble. A failed write or removal is logged as a warning, and the caller is not told.
 */
#include "core/GameState.h"

#include <fmt/core.h>

#include <utility>

#include "base/Text.h"
#include "core/Logger.h"
#include "platform/KeyValueStore.h"

namespace poker {

void GameState::putBool(std::string_view key, bool value) { putString(key, value ? "true" : "false"); }

void GameState::putInt(std::string_view key, std::int64_t value) { putString(key, std::to_string(value)); }

// fmt writes the shortest text that reads back as the same number.
void GameState::putDouble(std::string_view key, double value) { putString(key, fmt::format("{}", value)); }

void GameState::putString(std::string_view key, std::string_view value) {
  if (!store_.put(key, value)) Logger("GameState").warn("cannot store", key);
}

void GameState::remove(std::string_view key) {
  if (!store_.erase(key)) Logger("GameState").warn("cannot remove", key);
}

bool GameState::has(std::string_view key) const { return store_.get(key).has_value(); }

bool GameState::getBool(std::string_view key, bool fallback) const {
  const auto text = getString(key);
  // Only the exact words count: for "1" or a missing entry the fallback decides.
  return text == "true" || (text != "false" && fallback);
}

int GameState::getInt(std::string_view key, int fallback) const {
  const auto value = getInt64(key, fallback);
  // A stored 3000000000 parses but exceeds a 32-bit int, so the fallback is given and not a
  // cut-off number.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t GameState::getInt64(std::string_view key, std::int64_t fallback) const {
  return base::parseInt(getString(key)).value_or(fallback);
}

float GameState::getFloat(std::string_view key, float fallback) const {
  // putFloat stores the widened number: 0.1f is written as 0.10000000149011612 and narrows back to
  // the same float.
  return static_cast<float>(getDouble(key, fallback));
}

double GameState::getDouble(std::string_view key, double fallback) const {
  return base::parseDouble(getString(key)).value_or(fallback);
}

std::string GameState::getString(std::string_view key, std::string_view fallback) const {
  return store_.get(key).value_or(std::string(fallback));
}

}  // namespace poker
