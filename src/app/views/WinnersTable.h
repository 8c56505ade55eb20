#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "engine/Label.h"
#include "ui/Types.h"

namespace ui {
class UIListView;
}

namespace app {

class Avatar;

// A text of a winner's row: where it stands (along the row from its left end, up from its middle), its look, its
// anchor and its name.
struct WinnerText {
  ui::Vec2 at;
  engine::LabelStyle style;
  ui::Vec2 anchor{engine::Placement::kKeep, engine::Placement::kKeep};
  std::string_view name;
};

// How a screen draws the rows of its winners. What differs from screen to screen is given here; the rest is the
// same everywhere.
struct WinnersTableOptions {
  ui::Size row;
  std::string_view rowName;
  WinnerText position, name, uid, number;
  ui::Vec2 numberBesideClaim;  // where the lucky number stands on a row with a claim button
  float avatarX = 0, avatarDiameter = 0;
  std::string_view avatarName;
  std::function<std::string(std::string_view)> fit;  // fits the name to its column; none keeps it as it is
  bool fitsUid = false;                              // whether the UID is fitted too
  std::function<void(Avatar&, const base::Json& winner)> showAvatar;
  // The prize of a row and what lies behind it; `line` runs along the row's middle.
  std::function<void(ui::Node& row, ui::Node& line, const base::Json& winner, int position)> addPrize;
  std::function<bool(const base::Json& winner)> claims;  // whether the row has a claim button
  std::function<void(ui::Node& line, const base::Json& winner)> addClaim;
};

// A row for each winner, numbered from 1: the prize, the avatar, the name above "UID:" and the UID, the lucky number,
// and the claim button where the winner may claim.
void addWinnerRows(ui::UIListView& list, const base::Json::Array& winners, const WinnersTableOptions& options);

}  // namespace app
