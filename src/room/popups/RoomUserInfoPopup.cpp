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
namespace {

using namespace engine::actions;
using app::MoneyUtil::splitMoney;
using base::Json;
using engine::LabelStyle;

constexpr Size kSize{648, 430}, kPropStrip{596, 132};
constexpr float kAvatarSize = 151, kIconGap = 28;
constexpr Vec2 kAvatarAt{-212, 108}, kIdAt{-212, 4}, kFriendButtonAt{272, 164};
constexpr Vec2 kNameAt{-80, 164}, kChipsAt{-80, 116}, kGoldAt{120, 116}, kLevelAt{-80, 68}, kLevelTextAt{168, 68};
constexpr Vec2 kMostWonAt{-96, 20}, kGamesAt{-96, -20};
constexpr Vec2 kPropStripAt{0, -126}, kFeeAt{0, -170};
constexpr float kPropY = -108, kPropPitch = 114;
constexpr ui::ProgressBar::Sizes kLevelBar{210, 14, 10, 8};

constexpr LabelStyle kNameStyle{.size = 28, .bold = true, .maxWidth = 286};
constexpr LabelStyle kAmountStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 146};
constexpr LabelStyle kCaptionStyle{.size = 22, .color = ui::palette::kMuted};
constexpr LabelStyle kValueStyle{.size = 22, .bold = true, .maxWidth = 140};

constexpr std::pair<int, std::string_view> kProps[] = {
    {1, Res::Common_pro_2_1}, {2, Res::Common_pro_2_2}, {5, Res::Common_pro_2_4},
    {4, Res::Common_pro_2_3}, {6, Res::Common_pro_2_5},
};

constexpr int kStranger = 0, kFriend = 1;
constexpr base::Seconds kSlide = 0.2s;

}  // namespace

RoomUserInfoPopup::RoomUserInfoPopup(int uid)
    : Panel({.name = "RoomUserInfoPopup", .size = kSize, .background = Res::Common_popup_bg_small_2}),
      fid_(uid),
      avatar_(add<app::Avatar>({.at = kAvatarAt}, kAvatarSize)),
      gender_(add<Sprite>({.at = kNameAt}, Res::Common_man_2)),
      name_(add<Label>({.at = kNameAt + Vec2{kIconGap, 0}, .anchor = anchors::kLeft, .name = "card.name"}, "",
                       kNameStyle)),
      chips_(addLine("card.chips", Res::Common_coin_2, kChipsAt)),
      level_(add<Label>({.at = kLevelTextAt, .anchor = anchors::kLeft, .name = "card.level"}, "", kValueStyle)),
      levelBar_(add<ui::ProgressBar>({.at = kLevelAt + Vec2{kIconGap, 0}}, Res::Common_progress_bg_2,
                                     Res::Common_progress_2, kLevelBar)),
      mostWon_(addStatistic("card.mostWon", "MOST_WIN_COIN", kMostWonAt)),
      games_(addStatistic("card.games", "GAME_COUNT", kGamesAt)) {
  avatar_.setTexture(Res::Common_head_mask);
  add<Label>({.at = kIdAt, .name = "card.id"}, "ID:" + std::to_string(uid), kCaptionStyle);
  add<Sprite>({.at = kLevelAt}, Res::Common_level_2);
  if (app::isGoldGame(qv().app.gameId) && qv().consts.isGoldShow == 1) {
    gold_ = addLine("card.gold", Res::Common_gold, kGoldAt);
  }
  addProps();
}

Label& RoomUserInfoPopup::addLine(std::string_view name, std::string_view icon, Vec2 at) {
  add<Sprite>({.at = at}, icon);
  return add<Label>({.at = at + Vec2{kIconGap, 0}, .anchor = anchors::kLeft, .name = name}, "", kAmountStyle);
}

Label& RoomUserInfoPopup::addStatistic(std::string_view name, std::string_view captionKey, Vec2 at) {
  const auto& caption =
      add<Label>({.at = at, .anchor = anchors::kLeft}, poker::text("INFO", captionKey), kCaptionStyle);
  return add<Label>({.at = at + Vec2{caption.width(), 0}, .anchor = anchors::kLeft, .name = name}, "", kValueStyle);
}

void RoomUserInfoPopup::addProps() {
  add<NineSlice>({.at = kPropStripAt}, Res::Common_pop_content, kPropStrip);
  float x = -kPropPitch * (std::size(kProps) - 1) / 2;
  for (const auto& [id, picture] : kProps) {
    add<ui::UIButton>({.at = {x, kPropY}, .name = base::fill("card.prop.%s", id)},
                      {.normal = picture, .callback = [this, id = id] { throwProp(id); }});
    x += kPropPitch;
  }
  add<Label>({.at = kFeeAt}, base::fill(poker::text("USERINFO", "SEND_PRO_TIP"), qv().consts.PRO_FEE),
             LabelStyle{.size = 19, .color = ui::palette::kMuted, .maxWidth = kPropStrip.width - 2 * kIconGap});
}

void RoomUserInfoPopup::onShowed() {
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
  gender_.setPicture(user.gender == app::UserRecord::SEX_BOY ? Res::Common_man_2 : Res::Common_woman_2);
  chips_.setText(splitMoney(user.money));
  if (gold_) gold_->setText(splitMoney(app::MoneyUtil::formatGold(user.gold, app::MoneyUtil::GoldForm::always)));

  const auto level = app::PlayerLevel::of(user.exp);
  level_.setText(level.text());
  levelBar_.setValue(level.progress);

  if (info.has("poker")) {
    const Json& record = info["poker"][std::to_string(qv().app.gameId)];
    const auto games = std::int64_t{record["win"].asInt()} + record["lose"].asInt();
    games_.setText(std::to_string(std::max<std::int64_t>(games, 0)));
    mostWon_.setText(splitMoney(record["maxwin"].asInt64()));
  }
  if (fid_ != qv().player.getUid()) addFriendButton(info);
}

void RoomUserInfoPopup::addFriendButton(const Json& info) {
  const auto friendship = info["friend"].toInt();
  if (friendship == kStranger) {
    const auto ask = [this] {
      app::FriendUtil::onAddFriendBtnClicked(fid_, qv().app.gameId, *this, [this] { hide(); });
    };
    add<ui::UIButton>({.at = kFriendButtonAt, .name = "card.addFriend"},
                      {.normal = Res::Common_add_friend, .callback = ask});
  } else if (friendship == kFriend && info["fbFriend"].asInt() != 1) {
    auto& button =
        add<ui::UIButton>({.at = kFriendButtonAt, .name = "card.removeFriend"}, {.normal = Res::Common_delete_friend});
    button.setParam([this, &button] {
      button.setVisible(false);
      app::FriendUtil::removeFriend(fid_, *this);
    });
  }
}

void RoomUserInfoPopup::throwProp(int id) {
  qv().socket.send(
      protocol::SendProp{.uid = qv().player.getUid(), .duid = fid_, .id = id, .money = qv().consts.PRO_FEE});
  hide();
}

void RoomUserInfoPopup::moveTop() {
  isMoveTop_ = true;
  const Rect screen = engine::screen();
  run(sequence(moveTo(kSlide, {x(), screen.center().y + screen.size.height}).eased(easeOut(2.5f)),
               call([this] { hide(); })));
}

void RoomUserInfoPopup::onClearPopup() {
  if (!isMoveTop_) qv().bus.pushEvent(EVT_PLAYER_CARD_CLOSED);
}

}  // namespace room
