#pragma once

#include <array>
#include <optional>

namespace ui {

// How each of the chat expressions is animated.
class ExpressionConfig {
 public:
  struct Record {
    int id = 0;
    int frameNum = 0;
    float adjustX = 0;  // added to the place where the expression plays
    float adjustY = 0;
  };

  static constexpr int kCount = 20;

  // Nothing for an id outside 1 to kCount.
  static constexpr std::optional<Record> getConfig(int id) {
    if (id < 1 || id > kCount) return std::nullopt;
    return Record{.id = id, .frameNum = kFrameCounts[id - 1]};
  }

 private:
  static constexpr std::array<int, kCount> kFrameCounts{2, 4, 4, 6, 2, 4, 7, 2, 2, 5, 7, 10, 6, 8, 2, 6, 5, 8, 2, 7};
};

}  // namespace ui
