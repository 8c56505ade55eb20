#pragma once

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class UIListView;
}

namespace profile {

// What the player has played and won: in all, and game by game. Its origin is the centre of the list of games.
class Statistics : public ui::Node {
 public:
  Statistics();

  void updateGameInfo(const base::Json& info);

 private:
  ui::Label& addTotal(std::string_view name, std::string_view captionKey, ui::Vec2 at);
  void addGameRow(int gameId, const base::Json& record);

  ui::UIListView* list_;
  ui::Sprite* noGames_;
  ui::Label *games_, *rounds_, *mostWon_, *mostChips_;
};

}  // namespace profile
