#include "games/slot/SlotController.h"
#include "engine/Sprite.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Json.h"
#include "core/PushCenter.h"
#include "core/Services.h"
#include "games/slot/AutoCheckBox.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/LineNode.h"
#include "games/slot/SlotPopup.h"
#include "games/slot/TurningContent.h"
#include "protocol/messages/Slot.h"
#include "room/slots/Lever.h"
#include "rules/SlotLines.h"
#include "ui/Audio.h"
#include "ui/Services.h"
#include "ui/TopTipManager.h"

namespace slot {
namespace {

using namespace protocol::slot;
constexpr int kNotEnoughChips = 1;

void tipMoneyNotEnough() { qv().tips.showTopTip(poker::text("COMMON", "MONEY_NOT_ENOUGH")); }

}  // namespace

SlotController::SlotController(SlotPopup& view) : view_(view) {
  auto& bus = qv().bus;
  bus.addListener(app::events::SLOT_PLAY_RESULT, *this,
                  [this](const protocol::Packet& pack) { onPlayResultListener_(pack); });
  bus.addListener(app::events::SLOT_BUY_CONFIG, *this,
                  [this](const protocol::Packet& pack) { onConfigListener_(pack); });
  bus.addListener(app::events::SLOT_RECONNECT_UPDATE, *this, [this] { onConnectUpdate_(); });
  bus.addListener(app::events::SLOT_BTN_ENABLE, *this, [this] { view_.btnEnabled(true); });
}

void SlotController::handlerCallback() {
  // A pull that started before the result came would start another spin under its reels.
  if (awaitsResult_ || slotActive_) return;
  BetChipBar& bar = view_.getBetBar();
  // A free spin costs nothing, so no balance may hold it back.
  const bool free = view_.getAutoCheckBox().getFreeSpins() > 0;
  if (!free && qv().player.getMoney() < bar.getTotalBet()) {
    tipMoneyNotEnough();
    return refused();
  }
  awaitsResult_ = true;
  qv().socket.send(Buy{.uid = qv().player.getUid(),
                       .gid = qv().player.getGid(),
                       .type = 1,
                       .num = bar.getLineNumber(),
                       .money = bar.getBetNum().value_or(0)});
}

void SlotController::refused() {
  view_.getAutoCheckBox().stopAuto();
  if (slotActive_) return;
  // No spin comes to bring the server's count of free spins: the configuration that waited for one brings it.
  if (keptConfig_) return resumeFreeSpins(*std::exchange(keptConfig_, std::nullopt));
  view_.getHandler().setEnabled(true);
}

void SlotController::onPlayResultListener_(const protocol::Packet& pack) {
  const auto* result = pack.as<BuyReply>();
  if (!result) return;
  awaitsResult_ = false;
  if (result->ret == kNotEnoughChips) tipMoneyNotEnough();
  if (result->ret != 0) return refused();
  // The reels can show nothing else.
  if (!rules::isSlotGrid(result->ids)) return refused();
  ui::kit().sound.playSound(Audio::SLOT_START);
  // The result counts the free spins after a configuration that came before it.
  keptConfig_.reset();
  slotActive_ = true;
  view_.getHandler().setEnabled(false);
  view_.getTurningContent().start(result->ids, *result);
  view_.playLightAnim();
  view_.updateTipText(poker::text("SLOT", "TEXT_1"));
  view_.setIsRunning(true);
  view_.getBetBar().updateWinNumber(0);
  view_.getLineNode().stopAllAnim();
  view_.updateMyMoney(*result);
  view_.updateReduceAndAddBtn(false);
}

void SlotController::onConfigListener_(const protocol::Packet& pack) {
  const auto* config = pack.as<Config>();
  if (!config) return;
  // After a reconnection the steps on the panel stay, unless it never had any.
  if (!view_.getIsReconnect() || !view_.getBetBar().hasSteps()) {
    const base::Json decoded = base::Json::decode(config->config);
    if (decoded.has("chips")) view_.initBetNumber(decoded["chips"].toString());
  }
  view_.updatePot(config->pot);
  // A spin that is on its way or running would be pulled again under its reels or its chain's popups: the server's
  // count waits for the result, and for the end of its spin.
  if (slotActive_ || awaitsResult_ || view_.getHandler().isPulling()) {
    if (config->freeNum > 0) keptConfig_ = *config;
    return;
  }
  keptConfig_.reset();
  if (config->freeNum > 0) resumeFreeSpins(*config);
}

void SlotController::resumeFreeSpins(const Config& config) {
  slotActive_ = true;
  view_.reconnectUpdate(config);
}

void SlotController::onConnectUpdate_() {
  view_.setIsReconnect(true);
  awaitsResult_ = false;
  qv().socket.send(GetConfig{.uid = qv().player.getUid()});
}

void SlotController::autoCheckCallback(bool isChecked) {
  if (slotActive_) return;
  room::Lever& lever = view_.getHandler();
  if (isChecked) {
    lever.setEnabled(false);
    lever.pull();
  } else {
    lever.setEnabled(true);
  }
}

void SlotController::turningContentCallback() {
  slotActive_ = false;
  // The chain counted from its own result; a configuration that came meanwhile is newer.
  if (const auto kept = std::exchange(keptConfig_, std::nullopt);
      kept && kept->freeNum != view_.getAutoCheckBox().getFreeSpins()) {
    return resumeFreeSpins(*kept);
  }
  room::Lever& lever = view_.getHandler();
  if (view_.getAutoCheckBox().isChecked()) {
    lever.pull();
  } else {
    lever.setEnabled(true);
  }
}

void SlotController::dispose() {
  qv().bus.removeListenersByTag(*this);
  view_.getAutoCheckBox().dispose();
  view_.getBetBar().dispose();
  view_.getHandler().dispose();
  view_.getTurningContent().dispose();
}

}  // namespace slot
