#pragma once

#include <array>

#include "engine/Sheet.h"
#include "room/popups/CardOptions.h"

namespace ui {
class NumberImage;
}

namespace dummy {

// The room card's options at a Dummy table: its skin, its Dummy record and its props.
room::CardOptions playerCard();

// A player's Dummy record: the best win streak, the five knocks they have made, the biggest win, games and win rate.
class CardRecord : public room::CardRecord {
 public:
  CardRecord();
  void fill(const base::Json* record) override;

 private:
  room::Label& addValue(std::string_view name, std::string_view captionKey, room::Vec2 at);
  void addKnocks(float x);
  void showStreak(int count);

  engine::Sheet digits_;
  room::Sprite& streakCard_;
  room::Sprite& streakBadge_;
  ui::NumberImage& streakCount_;
  std::array<room::Sprite*, 5> knocks_{};
  room::Label& mostWon_;
  room::Label& games_;
  room::Label& winRate_;
};

}  // namespace dummy
