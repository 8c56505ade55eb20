#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "games/slot/Types.h"
#include "ui/NumberImage.h"

namespace slot {

// The row of LINES, BET, TOTAL BET and WIN along the bottom of the machine. It holds the choice of lines (1 to 9) and
// of one of the four bet steps of the server's configuration, and the total bet that follows.
class BetChipBar : public Node {
 public:
  static constexpr int kSteps = 4, kMostLines = 9;

  // Called with the lines after each change of them while a step is chosen.
  explicit BetChipBar(std::function<void(int lines)> callback);

  // A text of exactly four comma-separated whole amounts; anything else leaves the steps as they were.
  void setBetChips(std::optional<std::string_view> chips);
  void initBetNumber();
  void updateLineNumber(int changeValue);
  void updateBetNumber(int changeValue);
  void updateWinNumber(std::int64_t amount);
  void dispose() {}

  bool hasSteps() const { return !betChips_.empty(); }
  int getLineNumber() const { return linenum_; }
  // None while no step is chosen.
  std::optional<std::int64_t> getBetNum() const;
  std::int64_t getTotalBet() const { return totalNum_; }
  std::int64_t getWinNumber() const { return winNum_; }

 private:
  ui::NumberImage& addField(int index, std::string_view caption, std::string_view name);
  void updateBetTotalNumber(bool callsBack);
  void showBet();

  std::function<void(int)> callback_;
  int linenum_ = kMostLines;
  std::vector<std::int64_t> betChips_;
  int betIndex_ = 0;
  std::int64_t totalNum_ = 0, winNum_ = 0;
  ui::NumberImage* lines_ = nullptr;
  ui::NumberImage* bet_ = nullptr;
  ui::NumberImage* total_ = nullptr;
  ui::NumberImage* win_ = nullptr;
};

// The slot's digits: the pattern's %s takes the digit, "d" for a comma and "x" for a point.
ui::NumberImage::Glyphs slotGlyphs(std::string_view pattern);

}  // namespace slot
