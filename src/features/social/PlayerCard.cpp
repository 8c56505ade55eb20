/*
 * Fetches a player's record first and builds the card only when an object comes back, so a failed
 * request leaves no empty card on screen. The constructor stores the record in info_ and lays out
 * every part from it without asking the server again. The friend button is chosen from the
 * record's "friend" and "fbFriend" values, and its press is handed to FriendUtil. A new value on
 * the card has to be added to kFields too, or the request won't ask for it.
 */
#include "features/social/PlayerCard.h"

#include "app/Const.h"
#include "app/FriendUtil.h"
#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerLevel.h"
#include "app/player/UserRecord.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "features/social/UserHeader.h"
#include "ui/Palette.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using app::MoneyUtil::splitMoney;
using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

// The fields of "User-info" that the card reads, in the order that the server is asked for them.
constexpr const char* kFields[] = {"name",     "icon",    "uid",     "gender", "lid",      "gid",
                                   "exp",      "money",   "safebox", "point",  "maxmoney", "friend",
                                   "fbFriend", "gameNum", "playNum", "maxwin", "gold"};

constexpr ui::Size kSize{648, 430}, kAvatarButton{148, 148}, kFriendButton{176, 64}, kStatisticsWell{600, 128};
constexpr float kAvatarSize = 151, kIconGap = 28;
// Positions count from the card's centre: the close button at 290, 182 lies just inside the top
// right corner, which is at 324, 215.
constexpr Vec2 kCloseAt{290, 182}, kAvatarAt{-210, 92}, kIdAt{-210, -8};
constexpr Vec2 kNameAt{-86, 164}, kChipsAt{-86, 116}, kGoldAt{110, 116}, kPointsAt{-86, 68}, kLevelAt{-86, 20};
constexpr Vec2 kLevelTextAt{164, 20}, kFriendButtonAt{200, 68}, kStatisticsAt{0, -124};
// Two columns and two rows, which hold the four statistics; a fifth would need a third row here.
constexpr float kStatisticsColumns[] = {-280, 20}, kStatisticsRows[] = {-96, -152};
constexpr ui::ProgressBar::Sizes kLevelBar{210, 14, 10, 8};
constexpr int kNameWidth = 12, kNameFontSize = 28;

constexpr LabelStyle kNameStyle{.size = 28, .bold = true, .maxWidth = 250};
constexpr LabelStyle kAmountStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 150};
constexpr LabelStyle kCaptionStyle{.size = 22, .color = ui::palette::kMuted};
constexpr LabelStyle kValueStyle{.size = 22, .bold = true, .maxWidth = 150};

// Values of "friend" that bring up a button; with any other value the card has none.
constexpr int kStranger = 0, kFriend = 1;

std::string text(std::string_view section, std::string_view key) { return poker::text(section, key); }

Json fieldList() {
  Json fields = Json::array();
  for (const char* field : kFields) fields.push(field);
  return fields;
}

// The card's request is made before there is a card, so all of them share one time-out flag.
const app::TimeoutFlag cardTimeouts;

// The gold lobby itself, 10000, is no gold game here.
bool showsGold() { return qv().app.gameId > app::kGoldGameOffset && qv().consts.isGoldShow == 1; }

}  // namespace

// Static, because no card exists yet. For the same reason the reply goes through apply without an
// owner, and the callback captures only the avatar choice.
void PlayerCard::request(int uid, app::CardAvatar avatar) {
  qv().web.call("User-info", {{"other_uid", uid}, {"field", fieldList()}})
      .withSpinner(app::Spinner::blocking)
      .withTimeoutTip(cardTimeouts)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int, const Json&) { return text("COMMON", "REQUEST_DATA_FAIL"); })
      .apply([avatar](const Json& info) {
        if (info.isObject()) ui::show<PlayerCard>(info, avatar);
      });
}

// info_ is declared before uid_ and so is initialised first. uid_ has to read from info_, since
// the parameter has been moved from by then.
PlayerCard::PlayerCard(Json info, app::CardAvatar avatar)
    : Panel({.name = "PlayerCard", .size = kSize, .background = Res::Common_popup_bg_small_2}),
      info_(std::move(info)),
      uid_(info_["uid"].asInt()) {
  addClose(kCloseAt);
  addAvatar(avatar);
  addBalances();
  addLevel();
  addStatistics();
  addFriendButton();
}

void PlayerCard::addAvatar(app::CardAvatar avatar) {
  add<app::Avatar>({.at = kAvatarAt, .name = "card.avatar"}, kAvatarSize)
      .show(info_, app::Avatar::IconRule::socialIfLid1);
  // The button has no picture of its own; it lies over the avatar, at 148 just within its 151, and
  // takes the press. Without enlarges the avatar is plain decoration.
  if (avatar == app::CardAvatar::enlarges) {
    add<ui::UIButton>({.at = kAvatarAt, .name = "card.enlarge"},
                      {.size = kAvatarButton, .callback = [this] { ui::show<UserHeader>(info_); }});
  }
  add<Label>({.at = kIdAt, .name = "card.id"}, "ID:" + std::to_string(uid_), kCaptionStyle);
}

void PlayerCard::addBalances() {
  // Any gender other than SEX_BOY, a missing one included, shows the woman's sign.
  const bool boy = info_["gender"].asInt() == app::UserRecord::SEX_BOY;
  add<ui::Sprite>({.at = kNameAt, .name = "card.gender"}, boy ? Res::Common_man_2 : Res::Common_woman_2);
  add<Label>({.at = kNameAt + Vec2{kIconGap, 0}, .anchor = ui::anchors::kLeft, .name = "card.name"},
             app::NameUtil::getNewSplitName(info_["name"].asString(), kNameWidth, kNameFontSize), kNameStyle);

  // Draws an icon with its amount 28 to the right, left-aligned: chips at x -86 have their text
  // starting at -58. Long amounts therefore grow away from the icon.
  const auto line = [this](Vec2 at, std::string_view icon, std::string_view name, std::string amount) {
    add<ui::Sprite>({.at = at}, icon);
    add<Label>({.at = at + Vec2{kIconGap, 0}, .anchor = ui::anchors::kLeft, .name = name}, std::move(amount),
               kAmountStyle);
  };
  line(kChipsAt, Res::Common_coin_2, "card.chips", splitMoney(info_["money"].asInt64()));
  // Gold stands to the right of the chips on the same line, so leaving it out moves nothing else.
  if (showsGold()) {
    const auto gold = app::MoneyUtil::formatGold(info_["gold"].asInt64(), app::MoneyUtil::GoldForm::always);
    line(kGoldAt, Res::Common_gold, "card.gold", splitMoney(gold));
  }
  line(kPointsAt, Res::Common_point_2, "card.points", splitMoney(info_["point"].asInt64()));
}

void PlayerCard::addLevel() {
  // The level, its text and the bar's progress are all derived from the experience points, so they
  // can't disagree with each other.
  const auto level = app::PlayerLevel::of(info_["exp"].asInt64());
  add<ui::Sprite>({.at = kLevelAt}, Res::Common_level_2);
  add<ui::ProgressBar>({.at = kLevelAt + Vec2{kIconGap, 0}, .name = "card.levelBar"}, Res::Common_progress_bg_2,
                       Res::Common_progress_2, kLevelBar)
      .setValue(level.progress);
  add<Label>({.at = kLevelTextAt, .anchor = ui::anchors::kLeft, .name = "card.level"}, level.text(), kValueStyle);
}

void PlayerCard::addStatistics() {
  add<ui::NineSlice>({.at = kStatisticsAt}, Res::Common_pop_content, kStatisticsWell);
  // Each entry holds a node name, a caption key in USERINFO and a finished value. The order
  // decides the place: the first two entries form the upper row.
  const std::string lines[][3] = {
      {"card.games", "PLAY", poker::countText("USERINFO", "GAME", info_["gameNum"].asInt64())},
      {"card.rounds", "TOTAL_COUNTS", std::to_string(info_["playNum"].asInt64())},
      {"card.mostWon", "MOST_WIN", splitMoney(info_["maxwin"].asInt64())},
      {"card.mostChips", "MOST_TOTAL", splitMoney(info_["maxmoney"].asInt64())},
  };
  for (std::size_t index = 0; index < std::size(lines); ++index) {
    const auto& [name, caption, value] = lines[index];
    // The remainder picks the column and the quotient the row: index 2, the most won, lands in
    // column 0 and row 1, at -280, -152.
    const Vec2 at{kStatisticsColumns[index % 2], kStatisticsRows[index / 2]};
    const auto& label = add<Label>({.at = at, .anchor = ui::anchors::kLeft}, text("USERINFO", caption), kCaptionStyle);
    // The value starts 8 after the measured end of its caption, so captions of different length in
    // other languages don't run into it.
    add<Label>({.at = at + Vec2{label.width() + 8, 0}, .anchor = ui::anchors::kLeft, .name = name}, value, kValueStyle);
  }
}

void PlayerCard::addFriendButton() {
  // 0 offers to add a friend and 1 to remove one. A friend whose fbFriend is 1 gets no button, so
  // that friendship can't be ended from this card.
  const auto friendship = info_["friend"].toInt();
  if (friendship == kStranger) {
    auto& button =
        add<ui::UIButton>({.at = kFriendButtonAt, .name = "card.addFriend"}, {.normal = Res::Common_btn_green_2,
                                                                              .size = kFriendButton,
                                                                              .text = text("FRIEND", "ADD_FRIEND"),
                                                                              .textSize = 26});
    // Set after creation because the callback needs the button itself, and that reference exists
    // only once add has returned. The button is a child of the card, so it lives as long as the
    // callback can be pressed.
    button.setParam([this, &button] { askForFriendship(button); });
  } else if (friendship == kFriend && info_["fbFriend"].asInt() != 1) {
    auto& button = add<ui::UIButton>({.at = kFriendButtonAt, .name = "card.removeFriend"},
                                     {.normal = Res::Common_btn_yellow_small_2,
                                      .size = kFriendButton,
                                      .text = text("FRIEND", "REMOVE_FRIEND_BTNTEXT"),
                                      .textSize = 26});
    button.setParam([this, &button] { removeFriend(button); });
  }
}

void PlayerCard::askForFriendship(ui::UIButton& button) {
  // A record without an id names nobody to ask.
  if (!info_.has("uid")) return;
  // The button is hidden from the callback handed over here, not at the press, so it stays in
  // place until FriendUtil calls back.
  app::FriendUtil::onAddFriendBtnClicked(uid_, 0, *this, [&button] { button.setVisible(false); });
}

void PlayerCard::removeFriend(ui::UIButton& button) {
  // Hidden at once, before the request, so a second press can't end the friendship twice.
  button.setVisible(false);
  app::FriendUtil::endFriendship(uid_);
}

}  // namespace social
