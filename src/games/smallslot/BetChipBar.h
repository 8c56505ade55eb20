#pragma once

#include <array>
#include <functional>

#include "games/smallslot/Types.h"
#include "protocol/messages/SmallSlot.h"

namespace smallslot {

// One chip of the drawer: its base takes the touch, and it glows while chosen and turns grey while locked.
class BetChip : public Node {
 public:
  struct Params {
    Picture bottom, glow, normal;
    Color color;
    std::function<void(BetChip&)> callback;
  };

  explicit BetChip(Params params);

  void setBetLabel(int amount);
  int getBet() const { return bet_; }
  void setMax(std::int64_t max) { max_ = max; }
  std::int64_t getMax() const { return max_; }
  void setGlow(bool glow);
  bool isSelect() const { return isSelect_; }
  void setGrayBg(bool gray);
  std::string shownText() const override;

 private:
  Params params_;
  bool isSelect_ = false;
  int bet_ = 0;
  std::int64_t max_ = 0;
  Sprite& touchNode_;
  Sprite& chipsGray_;
  Sprite& normalChips_;
  Sprite& glowChips_;
  Label& betLabel_;
  Label& betLabel2_;
};

// The row of three chips; one is chosen at a time, and none can be chosen while AUTO is on.
class BetChipBar : public Node {
 public:
  explicit BetChipBar(std::function<void(int bet, std::int64_t max)> callback);

  // Fills the chips from a configuration of three or more entries and chooses the first.
  void setBets(const protocol::smallslot::Config& config);
  void initBetStatus();
  void setIsCheck(bool isCheck);
  int getBet() const { return bet_; }
  BetChip& chip(int index) const { return *betChips_.at(index); }
  void dispose() {}

 private:
  void selectedCallback_(BetChip& chip);

  std::function<void(int, std::int64_t)> callback_;
  bool isCheck_ = false;
  std::array<BetChip*, 3> betChips_{};
  int bet_ = 0;
};

// The AUTO box: each tap turns automatic pulling on or off.
class AutoCheckBox : public Node {
 public:
  explicit AutoCheckBox(std::function<void(bool)> callback);

  bool isChecked() const { return isChecked_; }
  void dispose() {}

 private:
  std::function<void(bool)> callback_;
  bool isChecked_ = false;
  Sprite* icon_ = nullptr;
};

}  // namespace smallslot
