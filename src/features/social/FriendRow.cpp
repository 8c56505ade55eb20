/*
 * Builds the common part of a friend row and decides whether its player can be followed. The row
 * gets a background and a line node, and the avatar, name and optional chips and follow button
 * hang on that line. The line is returned so that the calling page can add its own controls to the
 * right.
 */
#include "features/social/FriendRow.h"

#include <algorithm>

#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/NameUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/Panel.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace social {
namespace {

using base::Json;
using ui::Label;

constexpr ui::Size kRowSize{900, 110}, kAvatarButton{90, 90};
// In the full look the name runs from 156 for at most 300, to 456, and the chips from 166 for at
// most 200, to 366, so both end before the follow button at 620.
constexpr float kAvatarX = 66, kAvatarSize = 88, kGenderX = 134, kNameX = 156, kFollowX = 620;
constexpr float kNameY = 20, kChipsY = -22, kCoinX = 146, kChipsX = 166;
constexpr int kGoldLobby = app::kGoldGameOffset;

constexpr engine::LabelStyle kChipsStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 200};

bool listsGame(int gameId) {
  const auto& games = qv().player.getGameList().items();
  return std::ranges::any_of(games, [gameId](const Json& game) { return game["gameid"].asInt() == gameId; });
}

void addFollow(ui::Panel& popup, ui::Node& line, const Json& record) {
  const bool active = canFollow(record);
  auto& button = line.add<ui::UIButton>(
      {.at = {kFollowX, 0}, .name = "friends.follow"},
      {.normal = active ? Res::Friend_fellow_n : Res::Friend_fellow_d, .disable = Res::Friend_fellow_d});
  button.setButtonEnabled(active);
  // An inactive button stays visible in its disabled picture but gets no action.
  if (!active) return;
  button.setParam([&popup, gameId = record["gameid"].asInt(), tid = record["tid"].asInt()] {
    // The server's answer takes the player to that table, whatever is shown by then.
    popup.hide();
    qv().socket.follow(gameId, tid);
  });
}

}  // namespace

// All three fields must be present, though the value of level is not read. The gold lobby's own id
// is refused, while ids above it are looked up as the lobby: with an offset G, game G + 3 needs G
// in the player's game list, and a game below G needs its own id there.
bool canFollow(const Json& record) {
  if (!record.has("level") || !record.has("tid") || !record.has("gameid")) return false;
  const int gameId = record["gameid"].asInt();
  if (gameId == kGoldLobby) return false;
  return listsGame(gameId > kGoldLobby ? kGoldLobby : gameId);
}

ui::Node& addFriendRow(ui::Panel& popup, ui::UIListView& list, const Json& record, const FriendRowLook& look) {
  const int uid = record["uid"].asInt();
  ui::Node& row = list.addRow(kRowSize, base::fill("friends.row.%s", uid));
  row.add<ui::NineSlice>({.at = row.center()}, Res::friend_item_bg, kRowSize);
  // The line sits at the left edge at half height, 55 of 110, so children use y 0 for the middle
  // of the row.
  ui::Node& line = row.add({.at = {0, kRowSize.height / 2}});

  line.add<app::Avatar>({.at = {kAvatarX, 0}}, kAvatarSize).show(record, app::Avatar::IconRule::socialIfLid1);
  // A button without a picture, 90 square, lies over the 88 avatar to take the click. It copies
  // the uid, since the record is only borrowed for this call.
  line.add<ui::UIButton>(
      {.at = {kAvatarX, 0}, .name = "friends.avatar"},
      {.size = kAvatarButton, .callback = [uid] { qv().routes.openPlayerCard(uid, app::CardAvatar::inert); }});

  // With chips below, the name moves up by 20; alone it stays in the middle.
  const float nameY = look.chipsAndFollow ? kNameY : 0;
  // Every value other than SEX_BOY, a missing one included, shows the female sign.
  const bool boy = record["gender"].asInt() == app::UserRecord::SEX_BOY;
  line.add<ui::Sprite>({.at = {kGenderX, nameY}}, boy ? Res::common_male_icon : Res::common_female_icon);
  line.add<Label>({.at = {kNameX, nameY}, .anchor = ui::anchors::kLeft, .name = "friends.name"},
                  app::NameUtil::getNewSplitName(record["name"].asString(), look.nameLength, look.nameSize),
                  engine::LabelStyle{.size = look.nameSize, .bold = true, .maxWidth = 300});
  if (!look.chipsAndFollow) return line;

  line.add<ui::Sprite>({.at = {kCoinX, kChipsY}}, Res::Common_coin_2);
  line.add<Label>({.at = {kChipsX, kChipsY}, .anchor = ui::anchors::kLeft, .name = "friends.chips"},
                  app::MoneyUtil::splitMoney(record["money"].asInt64()), kChipsStyle);
  addFollow(popup, line, record);
  return line;
}

}  // namespace social
