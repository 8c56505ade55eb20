#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class KeyValueStore;
}

namespace poker {

// Typed settings that outlast the run. Every put is stored at once; a missing or unreadable entry gives the fallback.
class GameState {
 public:
  explicit GameState(platform::KeyValueStore& store) : store_(store) {}

  void putBool(std::string_view key, bool value);
  void putInt(std::string_view key, std::int64_t value);
  void putFloat(std::string_view key, float value) { putDouble(key, value); }
  void putDouble(std::string_view key, double value);
  void putString(std::string_view key, std::string_view value);
  void remove(std::string_view key);

  bool has(std::string_view key) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

 private:
  platform::KeyValueStore& store_;
};

}  // namespace poker
