#pragma once

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class Panel;
class UIListView;
}  // namespace ui

namespace social {

// What the rows of the three friend lists share: an avatar that opens the player's card, the gender sign and the
// name, and for friends and strangers their chips and the follow button.
struct FriendRowLook {
  int nameLength;
  float nameSize;
  bool chipsAndFollow;
};

// The row of `record` in the list of the popup, which closes when the player follows a friend. Its controls on the
// right are the caller's. Children are placed from the middle of its left edge.
ui::Node& addFriendRow(ui::Panel& popup, ui::UIListView& list, const base::Json& record, const FriendRowLook& look);

// Whether the player can join the game and table that the record names.
bool canFollow(const base::Json& record);

// Along a row, from its left edge.
inline constexpr float kFriendRowControlsX = 800;

}  // namespace social
