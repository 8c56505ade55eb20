/*
 * Builds an invitation from a JSON record as a toast that runs its own life. The constructor draws
 * the inviter and the button, then starts one of two sequences, picked by popType, that bring the
 * toast in, hold it, take it out and remove the node. A tap on the button ends in accept(), which
 * uses the ids read at construction to look up the room and then enters the table, pushes an event
 * or opens the no-money popup.
 */
#include "app/speaker/SpeakerInvitePop.h"

#include "app/Catalogues.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/UserInfo.h"
#include "app/player/PlayerManager.h"
#include "app/speaker/SpeakerLine.h"
#include "app/views/Avatar.h"
#include "base/Utf8.h"
#include "core/TimeUtil.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/PressTint.h"
#include "update/UpdateConfig.h"

namespace app {
namespace {

using namespace engine::actions;
using ui::Vec2;

constexpr ui::Size kSize{365, 100};
constexpr Vec2 kHallPlace{-344, 205};  // from the screen's centre
constexpr float kLobbyY = 193, kLobbyMargin = 1, kSlide = 383;
// kStay counts from the start of the entrance, so the sequences wait 8 - 0.15 = 7.85 s before the
// exit begins.
constexpr base::Seconds kStay = 8s, kEntrance = 0.15s, kSlideOut = 0.1s, kClickGap = 0.5s;

constexpr float kAvatarSize = 55;
constexpr Vec2 kAvatarAt{44, 50}, kNameAt{82, 72}, kMessageAt{82, 38}, kButtonAt{302, 50};
constexpr engine::LabelStyle kNameStyle{.size = 20, .color = ui::palette::kGold, .bold = true, .maxWidth = 164};
constexpr engine::LabelStyle kMessageStyle{.size = 16, .color = ui::palette::kBody, .box = {164, 42}};
constexpr int kButtonFrames = 12;

}  // namespace

SpeakerInvitePop::SpeakerInvitePop(Type popType, const base::Json& data)
    : Node(kSize), gameId_(data["gameid"].asInt()), level_(data["level"].asInt()), tid_(data["tid"].asInt()) {
  setName("invitation");
  swallowTouches();
  add<ui::Sprite>({.at = center()}, popType == HALLTYPE ? Res::invite_bg1 : Res::invite_bg2);
  addInviter(data);
  addGoButton();
  if (popType == HALLTYPE) {
    growInHall();
  } else {
    slideIntoLobby();
  }
}

void SpeakerInvitePop::addInviter(const base::Json& data) {
  const UserInfo inviter = UserInfo::from(data);
  add<Avatar>({.at = kAvatarAt}, kAvatarSize).show(inviter.icon, data["gender"].asInt(UserRecord::SEX_BOY));
  add<ui::Label>({.at = kNameAt, .anchor = ui::anchors::kLeft, .name = "invitation.name"}, inviter.nickName,
                 kNameStyle);
  add<ui::Label>({.at = kMessageAt, .anchor = ui::anchors::kLeft},
                 base::utf8::oneLine(data["msg"].asString(), SpeakerLine::kMostCharacters), kMessageStyle);
}

void SpeakerInvitePop::addGoButton() {
  const auto frames = engine::numberedFrames("#speaker_invite_btn%s.png", 1, kButtonFrames);
  auto& button = add<ui::Sprite>({.at = kButtonAt, .name = "invitation.go"}, frames.front());
  // The twelve frames share one second, so the loop repeats once a second whatever kButtonFrames
  // is.
  button.run(forever(animate(frames, 1.0s / kButtonFrames)));
  // The market's offset is that of the caption's bottom edge.
  const int captionY = qv().style.getAttr("InvitePlay", "BTNTEXTY").asInt();
  button.add<ui::Sprite>({.at = button.center() + Vec2{0, captionY}, .anchor = ui::anchors::kBottom},
                         Res::invite_enter_room);
  ui::onTapWithTint(
      button, [this] { accept(); }, ui::TapSound::none);
}

void SpeakerInvitePop::growInHall() {
  setPosition(engine::screen().center() + kHallPlace);
  setScale(0);
  run(sequence(scaleTo(kEntrance, 1), delay(kStay - kEntrance), scaleTo(kEntrance, 0), removeSelf()));
}

void SpeakerInvitePop::slideIntoLobby() {
  const ui::Rect screen = engine::screen();
  // The toast starts at right + 17 (-1 - 365 + 383), out of view, and the first move of -383
  // brings it to right - 366, its width and the margin away from the edge.
  setPosition({screen.right() - kLobbyMargin - kSize.width + kSlide, screen.center().y + kLobbyY});
  run(sequence(moveBy(kEntrance, {-kSlide, 0}), delay(kStay - kEntrance), moveBy(kSlideOut, {kSlide, 0}),
               removeSelf()));
}

void SpeakerInvitePop::accept() {
  const base::Seconds now = poker::getTime();
  // The time is stored only for taps that pass. Of taps at 0, 0.3 and 0.6 s the second is dropped,
  // and the third passes because it is measured against the first.
  if (lastClick_ && now - *lastClick_ <= kClickGap) return;
  lastClick_ = now;
  // Reported ahead of the checks below, so taps that lead nowhere count as well.
  qv().umeng.report(KUmengReceivePlayInvite);

  const auto rooms = catalogues::roomList();
  // Without a room list there is no level either, and the tap ends quietly on the next line.
  const auto level = rooms ? rooms->find(gameId_, level_) : std::nullopt;
  if (!level || !update::takesInvitations(gameId_)) return;
  // A balance equal to the least take is enough to enter.
  if (qv().player.balanceFor(gameId_) >= level->leastTake()) {
    qv().app.enterRoom(gameId_, tid_);
  } else if (isGoldGame(gameId_)) {
    qv().bus.pushEvent(events::EVT_ENTER_ROOM, {gameId_});
  } else {
    ui::show<RoomListNoMoneyPopup>();
    // Only this branch takes the toast away early; it stays the last step because the node may be
    // gone afterwards.
    removeFromParent();
  }
}

}  // namespace app
