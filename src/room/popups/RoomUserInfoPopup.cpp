/*
 * Shows a player's card in a room, with buttons to befriend the player and to throw props. The
 * constructor lays out the parts from a constant CardLook with their texts empty, and onShowed
 * then requests the player's data, which fill writes into them. Some parts exist only in certain
 * skins, games or options, and their pointers are checked before use. The card closes after a prop
 * is thrown, or slides off the top through moveTop, which suppresses the closing event.
 */
#include "room/popups/RoomUserInfoPopup.h"

#include <algorithm>

#include "app/Const.h"
#include "app/FriendUtil.h"
#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerLevel.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "protocol/messages/Room.h"
#include "ui/Palette.h"
#include "ui/ProgressBar.h"
#include "ui/UIButton.h"

namespace room {

// Where a skin puts the card's parts, from its centre, and the pictures it draws them with.
struct CardLook {
  Size size;
  std::string_view background;
  float avatarSize;
  std::string_view avatarFrame;  // none: the avatar's own ring
  Vec2 avatarAt, idAt, nameAt, chipsAt, goldAt, levelAt, levelTextAt, friendAt, recordAt;
  std::string_view male, female, coin, gold, level;
  // Whether a progress bar is drawn beside the level icon; without one, levelBar_ stays null and
  // only the level's text is shown.
  bool levelBar;
  // A friend button's picture, and the words laid on it where the picture has none.
  std::string_view addFriend, addFriendWords, removeFriend, removeFriendWords;
  std::string_view propStrip;  // none: the props stand on the card itself
  Vec2 propStripAt, feeAt;
  float propY, propPitch;
  std::span<const CardProp> props;
};

namespace {

using namespace engine::actions;
using app::MoneyUtil::splitMoney;
using base::Json;
using engine::LabelStyle;

constexpr Size kPropStrip{596, 132};
// kIconGap runs from an icon's centre to the left edge of the text beside it.
constexpr float kIconGap = 28, kStatisticPitch = 40;
constexpr ui::ProgressBar::Sizes kLevelBar{210, 14, 10, 8};

constexpr LabelStyle kNameStyle{.size = 28, .bold = true, .maxWidth = 286};
constexpr LabelStyle kAmountStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 146};
constexpr LabelStyle kCaptionStyle{.size = 22, .color = ui::palette::kMuted};
constexpr LabelStyle kValueStyle{.size = 22, .bold = true, .maxWidth = 140};

// Listed from left to right as they appear on the card. The id is what throwProp sends, and it
// need not match the number in the picture's name: id 5 uses the picture ending in 4.
constexpr CardProp kCommonProps[] = {
    {1, Res::Common_pro_2_1}, {2, Res::Common_pro_2_2}, {5, Res::Common_pro_2_4},
    {4, Res::Common_pro_2_3}, {6, Res::Common_pro_2_5},
};

constexpr CardLook kCommonLook{
    .size = {648, 430},
    .background = Res::Common_popup_bg_small_2,
    .avatarSize = 151,
    .avatarAt = {-212, 108},
    .idAt = {-212, 4},
    .nameAt = {-80, 164},
    .chipsAt = {-80, 116},
    .goldAt = {120, 116},
    .levelAt = {-80, 68},
    .levelTextAt = {168, 68},
    .friendAt = {272, 164},
    .recordAt = {-96, 20},
    .male = Res::Common_man_2,
    .female = Res::Common_woman_2,
    .coin = Res::Common_coin_2,
    .gold = Res::Common_gold,
    .level = Res::Common_level_2,
    .levelBar = true,
    .addFriend = Res::Common_add_friend,
    .removeFriend = Res::Common_delete_friend,
    .propStrip = Res::Common_pop_content,
    .propStripAt = {0, -126},
    .feeAt = {0, -170},
    .propY = -108,
    .propPitch = 114,
    .props = kCommonProps,
};

// Names no props of its own, so this skin shows prop buttons only when the card's options bring
// some.
constexpr CardLook kDummyLook{
    .size = {779, 544},
    .background = Res::dummy_pop_bg,
    .avatarSize = 113,
    .avatarFrame = "image/dummyroom/userinfo_headbg.png",
    .avatarAt = {-282, 152},
    .idAt = {-282, 70},
    .nameAt = {-180, 206},
    .chipsAt = {-180, 158},
    .goldAt = {50, 158},
    .levelAt = {-310, 32},
    .levelTextAt = {-290, 32},
    .friendAt = {270, 206},
    .recordAt = {-180, 106},
    .male = "image/dummyroom/userinfo_mail.png",
    .female = "image/dummyroom/userinfo_femail.png",
    .coin = "image/dummyroom/userinfo_coin.png",
    .gold = "image/dummyroom/userinfo_gold.png",
    .level = "image/dummyroom/userinfo_level.png",
    .levelBar = false,
    .addFriend = "image/dummyroom/userinfo_btn_addfriend.png",
    .addFriendWords = "image/dummyroom/userinfo_text_addfriend.png",
    .removeFriend = "image/dummyroom/userinfo_btn_addfriend.png",
    .removeFriendWords = "image/dummyroom/userinfo_text_delfriend.png",
    .feeAt = {0, -98},
    .propY = -178,
    .propPitch = 132,
};

const CardLook& lookOf(RoomSkin skin) { return skin == RoomSkin::dummy ? kDummyLook : kCommonLook; }

constexpr int kStranger = 0, kFriend = 1;
constexpr base::Seconds kSlide = 0.2s;

}  // namespace

// The base class reads options before it is moved into options_; look_ has to read options_
// afterwards. Members are initialised in the order the class declares them, so options_ and look_
// must be declared ahead of the parts placed with look_.
RoomUserInfoPopup::RoomUserInfoPopup(int uid, CardOptions options)
    : Panel({.name = "RoomUserInfoPopup",
             .size = lookOf(options.skin).size,
             .background = lookOf(options.skin).background}),
      fid_(uid),
      options_(std::move(options)),
      look_(lookOf(options_.skin)),
      avatar_(add<app::Avatar>({.at = look_.avatarAt, .z = 1}, look_.avatarSize,
                               look_.avatarFrame.empty() ? app::Avatar::Ring::plain : app::Avatar::Ring::none)),
      gender_(add<Sprite>({.at = look_.nameAt}, look_.male)),
      name_(add<Label>({.at = look_.nameAt + Vec2{kIconGap, 0}, .anchor = anchors::kLeft, .name = "card.name"}, "",
                       kNameStyle)),
      chips_(addLine("card.chips", look_.coin, look_.chipsAt)),
      level_(add<Label>({.at = look_.levelTextAt, .anchor = anchors::kLeft, .name = "card.level"}, "", kValueStyle)) {
  avatar_.setTexture(Res::Common_head_mask);
  if (!look_.avatarFrame.empty()) add<Sprite>({.at = look_.avatarAt}, look_.avatarFrame);
  add<Label>({.at = look_.idAt, .name = "card.id"}, "ID:" + std::to_string(uid), kCaptionStyle);
  add<Sprite>({.at = look_.levelAt}, look_.level);
  if (look_.levelBar) {
    levelBar_ = add<ui::ProgressBar>({.at = look_.levelAt + Vec2{kIconGap, 0}}, Res::Common_progress_bg_2,
                                     Res::Common_progress_2, kLevelBar);
  }
  // gold_ stays null unless the game uses gold and the setting shows it, so fill has to check it.
  if (app::isGoldGame(qv().app.gameId) && qv().consts.isGoldShow == 1) {
    gold_ = addLine("card.gold", look_.gold, look_.goldAt);
  }
  addRecord();
  addProps();
}

Label& RoomUserInfoPopup::addLine(std::string_view name, std::string_view icon, Vec2 at) {
  add<Sprite>({.at = at}, icon);
  return add<Label>({.at = at + Vec2{kIconGap, 0}, .anchor = anchors::kLeft, .name = name}, "", kAmountStyle);
}

Label& RoomUserInfoPopup::addStatistic(std::string_view name, std::string_view captionKey, Vec2 at) {
  const auto& caption =
      add<Label>({.at = at, .anchor = anchors::kLeft}, poker::text("INFO", captionKey), kCaptionStyle);
  // Starts the value where the measured caption ends, so a longer translation pushes it to the
  // right instead of overlapping it.
  return add<Label>({.at = at + Vec2{caption.width(), 0}, .anchor = anchors::kLeft, .name = name}, "", kValueStyle);
}

void RoomUserInfoPopup::addRecord() {
  // A game may supply its own record view in place of the two statistics. Either record_ or the
  // pair mostWon_ and games_ is set, and fillRecord relies on that.
  if (options_.record) {
    record_ = adopt(options_.record(), {.at = look_.recordAt});
    return;
  }
  mostWon_ = addStatistic("card.mostWon", "MOST_WIN_COIN", look_.recordAt);
  games_ = addStatistic("card.games", "GAME_COUNT", look_.recordAt - Vec2{0, kStatisticPitch});
}

void RoomUserInfoPopup::addProps() {
  if (!look_.propStrip.empty()) add<NineSlice>({.at = look_.propStripAt}, look_.propStrip, kPropStrip);
  // Props given in the options replace the skin's own; the two lists are not merged.
  const std::span<const CardProp> props = options_.props.empty() ? look_.props : options_.props;
  // Centres the row of buttons on the card. Five props at a pitch of 114 start at -114 * 4 / 2 =
  // -228 and end at 228. With no props the loop does not run and x goes unused.
  float x = -look_.propPitch * static_cast<float>(props.size() - 1) / 2;
  for (const auto& [id, picture] : props) {
    add<ui::UIButton>({.at = {x, look_.propY}, .name = base::fill("card.prop.%s", id)},
                      {.normal = picture, .callback = [this, id = id] { throwProp(id); }});
    x += look_.propPitch;
  }
  add<Label>({.at = look_.feeAt}, base::fill(poker::text("USERINFO", "SEND_PRO_TIP"), qv().consts.PRO_FEE),
             LabelStyle{.size = 19, .color = ui::palette::kMuted, .maxWidth = kPropStrip.width - 2 * kIconGap});
}

void RoomUserInfoPopup::onShowed() {
  // Asked for only once the card is showing, so until the reply comes it has just the id and empty
  // texts. The request is cancelled with the card, and a refusal shows a tip and leaves the card
  // as it is.
  qv().web.call("User-info", {{"other_uid", fid_}, {"gameid", qv().app.gameId}})
      .withSpinner(app::Spinner::blocking)
      .withTimeoutTip(app::TimeoutTip::once)
      .cancelWith(*this)
      .refused(*this, [](int, const Json&) { qv().tips.showTopTip(poker::text("COMMON", "REQUEST_DATA_FAIL")); })
      .then(*this, [this](const Json& info) { fill(info); });
}

void RoomUserInfoPopup::fill(const Json& info) {
  const auto user = app::UserInfo::from(info);
  avatar_.show(user.icon, user.gender);
  name_.setText(user.nickName);
  gender_.setPicture(user.gender == app::UserRecord::SEX_BOY ? look_.male : look_.female);
  chips_.setText(splitMoney(user.money));
  if (gold_) gold_->setText(splitMoney(app::MoneyUtil::formatGold(user.gold, app::MoneyUtil::GoldForm::always)));

  const auto level = app::PlayerLevel::of(user.exp);
  level_.setText(level.text());
  if (levelBar_) levelBar_->setValue(level.progress);

  fillRecord(info);
  // The player's own card gets no friend button. Each call adds a new button rather than reusing
  // one, so fill should run once for a card.
  if (fid_ != qv().player.getUid()) addFriendButton(info);
}

void RoomUserInfoPopup::fillRecord(const Json& info) {
  // Records are keyed by the game's id written as text.
  const Json& record = info["poker"][std::to_string(qv().app.gameId)];
  // The game's own view is told of a missing record by a null pointer, so it must accept one.
  if (record_) return record_->fill(record.isNull() ? nullptr : &record);
  // Without any records the two values stay blank rather than showing zeros.
  if (!info.has("poker")) return;
  // Widened to 64 bits before adding, so two large counts cannot overflow. 12 wins and 30 losses
  // show as 42 games, and a negative sum shows as 0.
  const auto games = std::int64_t{record["win"].asInt()} + record["lose"].asInt();
  games_->setText(std::to_string(std::max<std::int64_t>(games, 0)));
  mostWon_->setText(splitMoney(record["maxwin"].asInt64()));
}

void RoomUserInfoPopup::addFriendButton(const Json& info) {
  // Holds no value when the reply lacks a number; it then equals neither constant and no button is
  // added. The same goes for numbers other than 0 and 1.
  const auto friendship = info["friend"].toInt();
  const auto addButton = [this](std::string_view name, std::string_view picture,
                                std::string_view words) -> ui::UIButton& {
    auto& button = add<ui::UIButton>({.at = look_.friendAt, .name = name}, {.normal = picture});
    if (!words.empty()) button.add<Sprite>({.at = button.center()}, words);
    return button;
  };
  if (friendship == kStranger) {
    // The card hides itself through the callback handed to onAddFriendBtnClicked, not directly on
    // the press.
    addButton("card.addFriend", look_.addFriend, look_.addFriendWords).setParam([this] {
      app::FriendUtil::onAddFriendBtnClicked(fid_, qv().app.gameId, *this, [this] { hide(); });
    });
  } else if (friendship == kFriend && info["fbFriend"].asInt() != 1) {
    auto& button = addButton("card.removeFriend", look_.removeFriend, look_.removeFriendWords);
    button.setParam([this, &button] {
      // Hidden at once, so the removal cannot be asked for twice from this card.
      button.setVisible(false);
      // endFriendship gets only the player's id, while removeFriend is also tied to this card. The
      // option picks the first where the removal has to go on after the card closes.
      options_.removalOutlivesCard ? app::FriendUtil::endFriendship(fid_) : app::FriendUtil::removeFriend(fid_, *this);
    });
  }
}

void RoomUserInfoPopup::throwProp(int id) {
  // Sends the same PRO_FEE that the card shows under the props. Nothing here checks that the
  // player can afford it, and the card closes without waiting for an answer.
  qv().socket.send(
      protocol::SendProp{.uid = qv().player.getUid(), .duid = fid_, .id = id, .money = qv().consts.PRO_FEE});
  hide();
}

void RoomUserInfoPopup::moveTop() {
  // Has to be set before hide runs, because onClearPopup reads it to decide whether to announce
  // the closing.
  isMoveTop_ = true;
  const Rect screen = engine::screen();
  // Moves the centre one screen height above the middle. On a screen 720 high that starts at 0,
  // the target is 360 + 720 = 1080, so a card 544 high ends with its bottom at 808, out of sight
  // before hide is called.
  run(sequence(moveTo(kSlide, {x(), screen.center().y + screen.size.height}).eased(easeOut(2.5f)),
               call([this] { hide(); })));
}

void RoomUserInfoPopup::onClearPopup() {
  // Listeners hear of an ordinary close only; a card sent off by moveTop goes without the event.
  if (!isMoveTop_) qv().bus.pushEvent(EVT_PLAYER_CARD_CLOSED);
}

}  // namespace room
