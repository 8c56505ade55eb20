/*
 * Builds one list row per winner, in the order of the array. addWinnerRows counts the positions
 * and addRow lays out each row from the options, writing its texts through addText and leaving the
 * prize, what the avatar shows and the claim button to the screen's callbacks. A callback that is
 * not set is skipped.
 */
#include "app/views/WinnersTable.h"

#include "app/views/Avatar.h"
#include "ui/UIListView.h"

namespace app {
namespace {

using base::Json;

void addText(ui::Node& line, const WinnerText& text, ui::Vec2 at, std::string shown) {
  line.add<ui::Label>({.at = at, .anchor = text.anchor, .name = text.name}, std::move(shown), text.style);
}

void addRow(ui::UIListView& list, const Json& winner, int position, const WinnersTableOptions& options) {
  ui::Node& row = list.addRow(options.row, options.rowName);
  ui::Node& line = row.add({.at = {0, options.row.height / 2}});
  addText(line, options.position, options.position.at, std::to_string(position));
  if (options.addPrize) options.addPrize(row, line, winner, position);
  auto& avatar = line.add<Avatar>({.at = {options.avatarX, 0}, .name = options.avatarName}, options.avatarDiameter,
                                  Avatar::Ring::none);
  if (options.showAvatar) options.showAvatar(avatar, winner);
  const auto fitted = [&options](std::string text) { return options.fit ? options.fit(text) : text; };
  addText(line, options.name, options.name.at, fitted(winner["name"].asString()));
  const std::string uid = "UID:" + winner["uid"].asString();
  // The prefix is fitted together with the digits, so "UID:" takes up part of the column's width.
  addText(line, options.uid, options.uid.at, options.fitsUid ? fitted(uid) : uid);
  // Asked once, so that the place of the number and the presence of the button rest on the same
  // answer. Without `claims`, `addClaim` is never called.
  const bool claims = options.claims && options.claims(winner);
  addText(line, options.number, claims ? options.numberBesideClaim : options.number.at,
          winner["luckyNumber"].asString());
  if (claims && options.addClaim) options.addClaim(line, winner);
}

}  // namespace

void addWinnerRows(ui::UIListView& list, const Json::Array& winners, const WinnersTableOptions& options) {
  int position = 0;
  for (const Json& winner : winners) addRow(list, winner, ++position, options);
}

}  // namespace app
