/*
 * Builds the hall and switches between its own views and a game's lobby, which lies as a layer in
 * the same scene. The first steps after the transition reopen a remembered lobby, ask for the
 * configuration and run the tasks that are due once per sign-in. Much of the state is in app-wide
 * constants, since the scene is built anew after each room. Leaving a lobby restores the hall's
 * name before anything else, because the popup queue and the controller go by it.
 */
#include "features/hall/HallScene.h"

#include "app/Const.h"
#include "app/Events.h"
#include "app/Firework.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/speaker/SpeakerManager.h"
#include "core/NodeHelpers.h"
#include "features/hall/BottomManager.h"
#include "features/hall/GiftbagPopup.h"
#include "features/hall/LaunchNotification.h"
#include "features/hall/games/GameListManager.h"
#include "features/hall/gold/GoldLobbyScene.h"
#include "features/hall/header/HeaderManager.h"
#include "lobby/Entrance.h"
#include "ui/Audio.h"
#include "ui/Spine.h"

namespace hall {
namespace {

using app::Const;
using ui::Vec2;

constexpr int kGroupsZ = 1;
constexpr std::string_view kAssistor = "spine/Assistor";
// Her feet stand below the bottom bar, so that her hair stays under the header labels wherever the row begins.
constexpr Vec2 kAssistorAt{245, -52};
constexpr lobby::EntranceStart kAssistorEntrance{.scale = 0.96f};

struct FireworkSpot {
  Vec2 at;
  base::Seconds firstWait;
};
constexpr FireworkSpot kFireworks[] = {{{90, 470}, 0s}, {{400, 560}, 0.4s}, {{170, 620}, 0.8s}, {{470, 420}, 0s}};

ui::Node& addBackground(ui::Node& scene, std::string_view picture) {
  auto& background = scene.add<ui::Sprite>({.at = scene.center()}, picture);
  poker::checkScaleBg(background);
  return background;
}

// The caller must have checked hasLobby first, as the result of find is used here without a test.
std::unique_ptr<ui::Node> makeLobby(int gameId) {
  if (gameId / app::kGoldGameOffset == 1) return std::make_unique<GoldLobbyScene>(gameId);
  return qv().games.find(gameId)->makeLobby();
}

bool hasLobby(int gameId) {
  // The division drops the remainder, so only ids from one offset up to just below two offsets
  // have a gold lobby. Other gold games have none.
  if (app::isGoldGame(gameId)) return gameId / app::kGoldGameOffset == 1;
  const app::Game* game = qv().games.find(gameId);
  return game && game->makeLobby;
}

// Also runs when the app returns to the foreground. A stored volume of zero or less means that the
// music is switched off, and a missing one counts as switched on.
void playLobbyMusic() {
  const int volume = qv().state.getInt(Const::SET_MUSIC, ui::SoundManager::kSwitchedOn);
  if (volume <= 0) return;
  qv().sound.setMusicVolume(volume);
  qv().sound.playMusic(Audio::LOBBY_MUSIC);
}

void showReferrer() {
  if (const std::string referrer = qv().native.getGPReferrer(); !referrer.empty()) {
    qv().tips.showTopTip("referrer:" + referrer);
  }
}

void requestGcmToken(const std::string& token) {
  qv().web.call("Push-updateToken", {{"gid", qv().player.getGid()},
                                     {"pid", qv().player.getPid()},
                                     {"token", token},
                                     {"imei", qv().consts.imei.value_or(qv().native.deviceId())}});
}

void connectToServer() {
  // The socket connects only if the address search has accepted the main and backup addresses.
  if (qv().socket.address.start(qv().player.getHallIP(), qv().player.getBackupIp())) qv().socket.serverConnect();
}

}  // namespace

// Members are built in the order of their declaration, and later ones use earlier ones: the groups
// node is the parent of the views, the context refers to the views, and the controller receives
// the context.
HallScene::HallScene()
    : BaseScene(app::kHallScene),
      bg1_(addBackground(*this, Res::Hall_bg_dark)),
      bg2_(addBackground(*this, Res::Hall_bg_table)),
      groups_(add({.z = kGroupsZ})),
      leftNode_(groups_.add({.at = kAssistorAt, .name = "hall.hostess"})),
      ctx_{groups_.add<BottomManager>(), groups_.add<GameListManager>({}, [this](int gameId) { enterLobby(gameId); }),
           groups_.add<HeaderManager>()},
      hallController_(*this, ctx_) {
  qv().app.gameId = qv().consts.level = 0;
  addDecorations();
  showHall(true);
  qv().bus.addListener(app::events::EVT_OUT_LOBBY, *this, [this] { outLobby(); });
  qv().bus.addListener(app::events::EVT_ENTER_FOREGROUND, *this, playLobbyMusic);
}

void HallScene::addDecorations() {
  int number = 0;
  // The fireworks are numbered from 1 to 4 in the order of the table.
  for (const auto& [at, firstWait] : kFireworks) add<app::Firework>({.at = at}, ++number, firstWait);
  auto& frame = add<ui::Sprite>({.at = {0, height()}, .anchor = ui::anchors::kTopLeft}, Res::hall_frame);
  // The frame is stretched to the scene's width and keeps its own height.
  frame.setSize({width(), frame.height()});
  leftNode_.add<ui::Spine>().play(kAssistor, "ldie");
}

void HallScene::onEnterTransitionFinish() {
  BaseScene::onEnterTransitionFinish();
  Const& consts = qv().consts;
  if (qv().settings.DEBUG > 0) showReferrer();
  // Comes first because it decides whether lobbyLayer_ is set, which the steps below depend on.
  reopenLobby();
  hallController_.getConfig();
  qv().routes.settlePurchases();
  // The exchange returns the old value and leaves true behind. The first pass after a reset
  // therefore greets, and later ones only play the switch sound.
  if (!std::exchange(consts.isNeedRequestSignData, true)) {
    greetOnce();
  } else {
    qv().sound.playSound(Audio::QIUQIU_SWITCH);
  }
  if (std::exchange(consts.IS_NEED_CONNECT_SERVER, false)) connectToServer();
  playLobbyMusic();

  hallController_.showBadges();
  ctx_.bottomManager.requestTaskNew();
  ctx_.bottomManager.requestNewMoneyTree();
  // With a lobby reopened these steps are left out. outLobby resumes the login popups when the
  // player comes back to the hall.
  if (!lobbyLayer_) {
    if (qv().state.getInt(Const::KEY_REMARK_MONEY) == 0) qv().player.getRemarkReward();
    outRoomLogic();
    hallController_.resumeLoginPopups();
  }
  // The same pattern as above: the notification is reported once, until the flag is reset.
  if (!std::exchange(consts.isSendPush, true)) reportLaunchNotification();
  // The login has only just loaded the record.
  if (std::exchange(consts.IS_REFRESH_USERINFO, true)) qv().player.requestUserInfo();
  qv().speaker.showSpeaker();
  enterSceneAnim();
}

void HallScene::reopenLobby() {
  Const& consts = qv().consts;
  // The id is cleared as it is read, so a lobby is reopened once only. A quick start leaves it
  // untouched for a later entry.
  if (!consts.isQuickStart && consts.lastGameId > 0) enterLobby(std::exchange(consts.lastGameId, 0));
}

// What the phone's own services learn once after each sign-in.
void HallScene::greetOnce() {
  qv().native.gcm(*this, requestGcmToken);
  qv().native.registerRewardVideoAd(std::to_string(qv().player.getUid()), "1");
  if (qv().player.getIsNew() == 1) qv().native.AFTrackEvent(app::kAfCompleteRegistration, "");
}

void HallScene::onCleanup() {
  // Goes to the player directly and sends no event, since the views that would show the change are
  // being taken down.
  qv().player.releaseWithheldMoney();
  qv().sound.stopMusic();
}

void HallScene::enterLobby(int gameId) {
  // Everything below alters the hall, so a game without a lobby or a running scene change has to
  // end the call here.
  if (!hasLobby(gameId) || qv().director.isChangingScene()) return;
  lobbyLayer_.remove();
  // Popups that are swept away report their closing. The login queue then holds back its next
  // entry until the place is known.
  qv().popups.removeAllPopup();
  qv().speaker.hideSpeakerInvite();
  // A gift bag that was still queued or closed may not get its reveal now, so the money is shown
  // at once.
  releaseWelcomeGift();
  showHall(false);
  qv().consts.isQuickStart = false;
  // Set before the lobby is built, so that its constructor already finds the current id.
  qv().app.gameId = gameId;
  lobbyLayer_ = adopt(makeLobby(gameId), {.z = kGroupsZ});
  qv().sound.playSound(Audio::QIUQIU_SWITCH);
}

void HallScene::outLobby() {
  // The room that is about to replace the hall has named the place already.
  if (!lobbyLayer_ || qv().director.isChangingScene()) return;
  // The name must be back before the popups resume, because the queue opens nothing while another
  // place is named.
  qv().app.name = app::kHallScene;
  qv().app.gameId = 0;
  qv().speaker.hideSpeakerInvite();
  lobbyLayer_.remove();
  showHall(true);
  enterSceneAnim();
  qv().sound.playSound(Audio::QIUQIU_SWITCH);
  ctx_.bottomManager.updateUserInfo();
  ctx_.bottomManager.requestTaskNew();
  hallController_.resumeLoginPopups();
}

// Exactly one of the two backgrounds is visible at a time. The hall's views are hidden rather than
// removed, so they keep their state while a lobby is open.
void HallScene::showHall(bool shown) {
  groups_.setVisible(shown);
  bg2_.setVisible(shown);
  bg1_.setVisible(!shown);
}

// The very first hall on a device stands still.
void HallScene::enterSceneAnim() {
  // The stored flag reads false until this line writes it. That one entry returns without
  // animation, and every later one, including a return from a lobby, plays it.
  if (!qv().state.getBool(Const::KEY_FIRST_TO_HALL)) return qv().state.putBool(Const::KEY_FIRST_TO_HALL, true);
  lobby::playEntrance(leftNode_, kAssistorEntrance);
  ctx_.gameListManager.playItemInAnim();
  ctx_.bottomManager.playItemInAnim();
  ctx_.headerManager.playItemInAnim();
}

}  // namespace hall
