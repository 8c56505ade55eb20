#pragma once

#include <functional>

#include "engine/Sheet.h"
#include "ui/UIButton.h"

namespace hall {

// What the two buttons of a tile do.
struct TileActions {
  std::function<void(int gameId)> quickStart, showRooms;
};

// A game's tile, named "tile.<game>": a tap starts a game, and its small button ("rooms.<game>") leads to the lobby.
class GameTile : public ui::UIButton {
 public:
  enum class Form { big, small, inPopup };

  GameTile(int gameId, Form form, const TileActions& actions);

  // The big tile only.
  void renameRoomsButton(std::string_view name) { rooms_->setName(name); }

 private:
  void addShowpiece(int gameId);
  void addAnimatedLogo(int gameId);
  void playItemOnce(ui::Sprite& logo, const std::string& frame);
  void addBadge(std::string_view badge);

  ui::Node* rooms_ = nullptr;
  engine::Sheet logoSheet_;
};

}  // namespace hall
