/*
 * Names the current place, and works out after a room visit whether the player won and what to
 * offer then. The visit's state is shared in qv().consts: hasEnterRoom marks an open visit, and
 * preToRoom holds the chips it is measured against. Credits and purchases adjust preToRoom during
 * the visit; outRoomLogic then closes it and leads to the rating prompt or the share dialog.
 */
#include "app/BaseScene.h"

#include "app/Const.h"
#include "app/KeypadManager.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Util.h"
#include "app/player/PlayerManager.h"
#include "app/speaker/SpeakerManager.h"
#include "base/Digest.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "ui/Audio.h"
#include "ui/CommonPopup.h"

namespace app {
namespace {

constexpr int kDefaultRatingReward = 100;

// An amount of 0 in consts counts as none and falls back to the stored one, then to 100.
std::int64_t ratingReward() {
  const std::int64_t named = qv().consts.grademoney;
  return named != 0 ? named : qv().state.getInt(Const::KEY_REMARK_MONEY, kDefaultRatingReward);
}

void acceptRating() {
  // With the switch off, later wins go straight to the share dialog until it is set again.
  qv().consts.isShowGradeWin = false;
  qv().player.gradeReward();
  Util::openLink(qv().consts.fansURL);
}

}  // namespace

BaseScene::BaseScene(std::string_view name) {
  setName(name);
  qv().app.name = name;
  KeypadManager::addToScene(*this);
}

void notePaidDuringVisit(std::int64_t chips) {
  Const& consts = qv().consts;
  // A baseline of 0 marks an uncounted visit, which a credit must not bring back. Entering with
  // 1000 and being credited 500 gives 1500, so leaving with 1800 is a win of 300.
  if (consts.hasEnterRoom && consts.preToRoom > 0 && chips > 0) {
    consts.preToRoom = base::saturatingAdd(consts.preToRoom, chips);
  }
}

// As for a room entered with no chips: no rating prompt and no share after it.
void notePurchaseDuringVisit() {
  if (qv().consts.hasEnterRoom) qv().consts.preToRoom = 0;
}

void BaseScene::onEnterTransitionFinish() {
  qv().speaker.playNext();
  if (name().ends_with("RoomScene")) qv().sound.playSound(Audio::QIUQIU_SWITCH);
}

int BaseScene::lobbyAfterLeaving() const { return qv().app.gameId; }

void BaseScene::outRoomLogic() {
  Const& consts = qv().consts;
  // Reading the flag also clears it, so a second call for the same visit does nothing.
  if (!std::exchange(consts.hasEnterRoom, false)) return;
  if (qv().app.name == kGoldLobbyScene) {
    consts.exitRoom = consts.preToRoom = 0;
  } else {
    showRemarkPopup();
  }
}

void BaseScene::showRemarkPopup() {
  Const& consts = qv().consts;
  consts.exitRoom = qv().player.getMoney();
  if (consts.preToRoom <= 0 || consts.exitRoom <= consts.preToRoom) return;
  // Taken before the reset below, which wipes both figures.
  const std::int64_t winMoney = consts.exitRoom - consts.preToRoom;
  consts.exitRoom = consts.preToRoom = 0;

  // The gate is asked first, so a visit uses up one of the day's asks even with the switch off.
  if (!qv().player.isShowRemark() || !consts.isShowGradeWin) {
    showGameSharePopup(winMoney);
    return;
  }
  ui::show<ui::CommonPopup>({
      .text = base::fill(poker::text("COMMON", "REMARK_REWARD"), ratingReward()),
      .popType = ui::CommonPopup::TWOBTN,
      .btnStr = {.OK = poker::text("COMMON", "GO_REMARK")},
      .okCallbak = acceptRating,
      .hideCallback = [winMoney] { showGameSharePopup(winMoney); },
  });
}

void BaseScene::showGameSharePopup(std::int64_t winMoney) {
  if (canShowSharePop()) qv().routes.openGameShare(winMoney);
}

// Takes one share from the day's allowance, if one is left.
bool BaseScene::canShowSharePop() {
  // Date and uid are part of the key, so each day and each account has a count of its own.
  const std::string key = base::md5Hex(Util::localDate() + "##gameShare##" + std::to_string(qv().player.getUid()));
  const int count = qv().state.getInt(key);
  // A limit of 0, the default, allows no share at all.
  if (count >= qv().consts.gameShareTimes) return false;
  qv().state.putInt(key, count + 1);
  return true;
}

}  // namespace app
