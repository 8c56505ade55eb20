/*
 * Declares a panel that owns its SlotController and keeps plain pointers to the views it shows.
 * Other code reaches those views through getters that hand out references, so a view has to exist
 * before its getter is called. One BuyReply is handed by reference through the private callbacks,
 * from a landed reel to the end of the result chain.
 */
#pragma once

#include <optional>

#include "core/SchedulerPool.h"
#include "games/slot/Types.h"
#include "protocol/messages/Slot.h"
#include "ui/Panel.h"

namespace room {
class Lever;
}
namespace ui {
class NumberImage;
class UIButton;
}  // namespace ui

namespace slot {

class AutoCheckBox;
class BetChipBar;
class LineNode;
class SlotController;
class TurningContent;

using protocol::slot::BuyReply;
using protocol::slot::PickMeReply;

// The five-reel slot machine over the hall: reels, paylines, bet bar, spin button and lever, the balance, the pot and
// a tip line. When the fifth reel lands it plays the result chain: lines, big win, jackpot, pick of free spins, their
// end, the new balance and a second later the next automatic spin.
class SlotPopup : public ui::Panel {
 public:
  static constexpr int LOOP_MAX_NUM = 24;
  static constexpr base::Seconds kCountTick = 0.02s, kContinuation = 1s, kFlash = 0.7s;

  SlotPopup();
  // Declared here and defined elsewhere because SlotController is only forward declared in this
  // header: the unique_ptr below needs the complete type to delete it.
  ~SlotPopup() override;

  // The view getters dereference their pointers without a check, and those pointers start as null,
  // so they may be used only once the views are built.
  BetChipBar& getBetBar() const { return *betChipBar_; }
  AutoCheckBox& getAutoCheckBox() const { return *autoCheckBox_; }
  room::Lever& getHandler() const { return *handler_; }
  TurningContent& getTurningContent() const { return *turningContent_; }
  LineNode& getLineNode() const { return *lineNode_; }
  SlotController& controller() const { return *controller_; }

  bool getIsReconnect() const { return isReconnect_; }
  void setIsReconnect(bool isReconnect) { isReconnect_ = isReconnect; }
  bool getIsRunning() const { return isRunning_; }
  void setIsRunning(bool isRunning) { isRunning_ = isRunning; }

  void playLightAnim();
  void stopLightAnim();
  void updateTipText(const std::string& text);
  void updateMyMoney(const BuyReply& result);
  void updateReduceAndAddBtn(bool enabled);
  // An empty optional is a separate case from a string without characters.
  void initBetNumber(std::optional<std::string> chips);
  void updatePot(std::int64_t pot);
  void reconnectUpdate(const protocol::slot::Config& config);
  void btnEnabled(bool enabled);

  std::int64_t shownBalance() const { return lastNumber_; }

 private:
  void buildView();
  void addTopBar();
  void addMachine();
  void addBottom();
  ui::UIButton& addStepButton(Vec2 at, bool plus, std::string_view suffix, std::string_view name,
                              std::function<void()> onTap);
  void onCloseBtnListener_();
  void onStepButton(bool lines, int change);

  void onReelLanded(int reel, const BuyReply& result);
  void bigwinCallback(const BuyReply& result);
  void jackpotCallback(const BuyReply& result);
  void freespinsCallback(const BuyReply& result);
  void freespinsCompleteCallback(std::optional<PickMeReply> pick, const BuyReply& result);
  void endOfChain(const BuyReply& result);
  void callTurning();
  void playMoneyAnim(std::int64_t from, std::int64_t to);

  void onShowed() override;
  void onClearPopup() override;

  // The first data member, so it is built before the controller and the pointers below and
  // destroyed after them.
  poker::SchedulerPool schedulerPool_{*this};
  bool isRunning_ = false, isReconnect_ = false, stepsEnabled_ = true;
  std::int64_t lastNumber_ = 0;
  // The only owning pointer here; the raw pointers below must never be deleted through this class.
  std::unique_ptr<SlotController> controller_;
  TurningContent* turningContent_ = nullptr;
  LineNode* lineNode_ = nullptr;
  BetChipBar* betChipBar_ = nullptr;
  AutoCheckBox* autoCheckBox_ = nullptr;
  room::Lever* handler_ = nullptr;
  ui::NumberImage* number_ = nullptr;
  ui::NumberImage* potnum_ = nullptr;
  Label* tipText_ = nullptr;
  Sprite* tipNode_ = nullptr;
  Sprite* light1_ = nullptr;
  Sprite* light2_ = nullptr;
  std::vector<ui::UIButton*> stepButtons_;
  std::vector<ui::UIButton*> frameButtons_;
};

}  // namespace slot
