/*
 * Lays out the slot machine's panel and leads a result from the landing reels to the next spin.
 * The controller starts the reels and sets the running state; once the last reel lands, the
 * winning lines and then the big win, jackpot and free spin popups follow one another through
 * callbacks, and a popup the result gives no cause for is skipped. endOfChain() then settles the
 * balance, the pot and the free spins, and callTurning() hands control back to the controller
 * after a pause. lastNumber_ holds the amount the balance display shows or is counting towards, so
 * a new count starts from there.
 */
#include "games/slot/SlotPopup.h"
#include "engine/Sprite.h"

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Saturating.h"
#include "core/NodeHelpers.h"
#include "core/PushCenter.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "games/slot/AutoCheckBox.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/BigWinPopup.h"
#include "games/slot/FreeSpinsPopup.h"
#include "games/slot/HelpPopup.h"
#include "games/slot/LineNode.h"
#include "games/slot/SlotController.h"
#include "games/slot/SlotRes.h"
#include "games/slot/TurningContent.h"
#include "room/slots/Lever.h"
#include "ui/NumberImage.h"
#include "ui/Services.h"
#include "ui/SoundManager.h"
#include "ui/TopTipManager.h"
#include "ui/UIButton.h"

namespace slot {
namespace {

using namespace engine::actions;

// Centres in the panel, whose origin is the screen's centre; x from the nearer side where noted.
constexpr float kEdge = 62, kTopY = 312;
constexpr Vec2 kHelpFromCorner{62, -90};
// Added to {left, kTopY + 48}, which puts the balance at y 312 + 48 - 48 = 312, level with the
// back button.
constexpr Vec2 kBalanceFromCorner{262, -48};
constexpr Vec2 kReelsAt{0, 10}, kMachineAt{0, 24}, kPotAt{0, 262}, kTipAt{0, 219};
constexpr Vec2 kBarAt{0, -252}, kSpinAt{544, -262}, kLeverAt{575, 24}, kWheelAt{575, 20};
// The step buttons stand kStepButtonGap to either side of their field's centre: at x -388 and -284
// for the lines, at -164 and -60 for the bet.
constexpr float kStepButtonY = -318, kStepButtonGap = 52;
constexpr float kLinesX = -336, kBetX = -112;
constexpr float kBalanceScale = 0.25f, kPotScale = 0.53f, kGap = 8;
constexpr float kLeverRange = 90, kHandleRange = 30;

std::string grouped(std::int64_t amount) { return app::MoneyUtil::splitMoneyForThree({amount, false}); }

}  // namespace

SlotPopup::SlotPopup()
    : Panel({.name = "slot", .size = engine::screen().size, .background = Res::Common_Blank, .backLocked = false}) {
  // The controller gets the panel before its parts exist. Its constructor only keeps the reference
  // and subscribes to events; it reaches for the parts when an event or a callback comes.
  controller_ = std::make_unique<SlotController>(*this);
  buildView();
  ui::kit().sound.stopMusic();
}

SlotPopup::~SlotPopup() = default;

void SlotPopup::buildView() {
  auto& background = add<Sprite>({.z = -10}, SlotRes::bg);
  poker::checkScaleBg(background);
  addMachine();
  addTopBar();
  addBottom();
  // The opening balance is set without a count and becomes the start of the first one. It needs
  // number_ and potnum_, so it comes after the parts are built; the pot stays at 0 until a
  // configuration brings it.
  lastNumber_ = qv().player.getMoney();
  number_->setNumber(grouped(lastNumber_), kGap);
  potnum_->setNumber("0", kGap);
}

void SlotPopup::addTopBar() {
  const float left = -engine::screen().size.width / 2, right = engine::screen().size.width / 2;
  frameButtons_.push_back(&add<ui::UIButton>({.at = {left + kEdge, kTopY}, .name = "slot.back"},
                                             {.normal = SlotRes::back, .callback = [this] { onCloseBtnListener_(); }}));
  frameButtons_.push_back(&add<ui::UIButton>({.at = Vec2{left, kTopY} + kHelpFromCorner, .name = "slot.help"},
                                             {.normal = SlotRes::help, .callback = [] { ui::show<HelpPopup>(); }}));
  frameButtons_.push_back(&add<ui::UIButton>({.at = {right - kEdge, kTopY}, .name = "slot.shop"},
                                             {.normal = SlotRes::mall, .callback = [this] {
                                                // The buttons stay off until SLOT_BTN_ENABLE
                                                // arrives, on which the controller calls
                                                // btnEnabled(true).
                                                btnEnabled(false);
                                                qv().routes.openShop();
                                              }}));
  auto& coinBg = add<Sprite>({.at = Vec2{left, kTopY + 48} + kBalanceFromCorner}, SlotRes::coinBg);
  coinBg.add<Sprite>({.at = {26, coinBg.height() / 2}, .name = "slot.coin"}, SlotRes::coin);
  number_ =
      &coinBg.add<ui::NumberImage>({.at = {56, coinBg.height() / 2}, .scale = kBalanceScale, .name = "slot.balance"},
                                   slotGlyphs(SlotRes::yellowDigits));
}

// The z values stack the parts: the lever's wheel behind the machine, the reels before it, then
// the lines, the lights, the tip and pot, and the lever on top. The callbacks tie them together: a
// line's turn animates the cells it crosses, and a finished pull asks the controller for a spin.
void SlotPopup::addMachine() {
  add<Sprite>({.at = kWheelAt, .z = -2}, SlotRes::ballWheel);
  add<Sprite>({.at = kMachineAt, .z = -1}, SlotRes::machine);
  turningContent_ =
      &add<TurningContent>({.at = kReelsAt}, [this](int reel, const BuyReply& result) { onReelLanded(reel, result); });
  lineNode_ = &add<LineNode>(
      {.z = 1}, [this](const std::string& text) { updateTipText(text); },
      [this](int cell) { turningContent_->playAnim(cell); });
  // Only one of the two light pictures is visible at first; playLightAnim() alternates them.
  light1_ = &add<Sprite>({.at = kMachineAt, .z = 2}, SlotRes::flash1);
  light2_ = &add<Sprite>({.at = kMachineAt, .z = 2, .visible = false}, SlotRes::flash2);
  tipNode_ = &add<Sprite>({.at = kTipAt, .z = 3}, SlotRes::laba);
  tipText_ = &tipNode_->add<Label>({.at = tipNode_->center() + Vec2{14, 0}, .name = "slot.tip"}, "",
                                   engine::LabelStyle{.size = 18, .maxWidth = tipNode_->width() - 60});
  potnum_ =
      &add<ui::NumberImage>({.at = kPotAt, .anchor = anchors::kCenter, .scale = kPotScale, .z = 3, .name = "slot.pot"},
                            slotGlyphs(SlotRes::purpleDigits));
  handler_ = &add<room::Lever>({.at = kLeverAt, .z = 4},
                               room::LeverOptions{.ball = SlotRes::ball,
                                                  .handle = SlotRes::handle,
                                                  .ballTop = kLeverRange,
                                                  .handleTop = kHandleRange,
                                                  .touchArea = {120, 300},
                                                  .pulled = [this] { controller_->handlerCallback(); }});
}

// Serves both pairs of buttons, whose pictures differ only in the suffix put into the same
// patterns. Each button also goes into stepButtons_, through which updateReduceAndAddBtn() and
// btnEnabled() reach all four.
ui::UIButton& SlotPopup::addStepButton(Vec2 at, bool plus, std::string_view suffix, std::string_view name,
                                       std::function<void()> onTap) {
  const auto picture = [suffix](std::string_view pattern) { return base::fill(pattern, suffix); };
  auto& button = add<ui::UIButton>({.at = at, .z = 2, .name = name},
                                   {.normal = picture(plus ? SlotRes::addNormal : SlotRes::reduceNormal),
                                    .press = picture(plus ? SlotRes::addPressed : SlotRes::reducePressed),
                                    .disable = picture(plus ? SlotRes::addDisable : SlotRes::reduceDisable),
                                    .callback = std::move(onTap)});
  stepButtons_.push_back(&button);
  return button;
}

// The bar's callback draws the chosen lines on lineNode_, which addMachine() has already made.
void SlotPopup::addBottom() {
  betChipBar_ = &add<BetChipBar>({.at = kBarAt, .z = 2}, [this](int lines) { lineNode_->showSelectLine(lines); });
  for (const auto& [x, suffix, lines] : {std::tuple{kLinesX, "", true}, std::tuple{kBetX, "_1", false}}) {
    add<Sprite>({.at = {x, kStepButtonY}, .z = 1}, base::fill(SlotRes::optBottom, suffix));
    const std::string kind = lines ? "slot.lines" : "slot.bet";
    addStepButton({x - kStepButtonGap, kStepButtonY}, false, suffix, kind + "Minus",
                  [this, lines] { onStepButton(lines, -1); });
    addStepButton({x + kStepButtonGap, kStepButtonY}, true, suffix, kind + "Plus",
                  [this, lines] { onStepButton(lines, +1); });
  }
  autoCheckBox_ = &add<AutoCheckBox>({.at = kSpinAt, .z = 2},
                                     [this](bool isChecked) { controller_->autoCheckCallback(isChecked); });
}

// The stake must not change under a running spin, nor while free spins are left.
void SlotPopup::onStepButton(bool lines, int change) {
  if (isRunning_ || autoCheckBox_->getFreeSpins() > 0) return;
  if (lines) {
    betChipBar_->updateLineNumber(change);
  } else {
    betChipBar_->updateBetNumber(change);
  }
}

// Leaving is refused with a tip while automatic spinning is on or a spin's chain is still running,
// so the player sees the result to its end first.
void SlotPopup::onCloseBtnListener_() {
  if (autoCheckBox_->isChecked() || isRunning_) {
    qv().tips.showTopTip(poker::text("SLOT", "EXIT_TIP"));
    return;
  }
  hide();
}

// The reply comes back through the controller's configuration listener, which fills in the bet
// steps and the pot and resumes free spins that are left.
void SlotPopup::onShowed() { qv().socket.send(protocol::slot::GetConfig{.uid = qv().player.getUid()}); }

// Both loops last two kFlash and run half a loop apart: light2_ appears at once and vanishes after
// one kFlash, just when light1_ appears, which vanishes after two. Earlier loops are stopped
// first, or two would drive the same picture.
void SlotPopup::playLightAnim() {
  stopLightAnim();
  light1_->run(forever(sequence(delay(kFlash), appear(), delay(kFlash), vanish())));
  light2_->run(forever(sequence(appear(), delay(kFlash), vanish(), delay(kFlash))));
}

// The lights stay as they were at that moment, lit or dark.
void SlotPopup::stopLightAnim() {
  light1_->stopAllActions();
  light2_->stopAllActions();
}

void SlotPopup::updateTipText(const std::string& text) { tipText_->setText(text); }

// The record holds the new balance at once, with the win held back until the chain shows it.
void SlotPopup::updateMyMoney(const BuyReply& result) {
  // The balance after the stake but before the win. With 1000 before the spin, a bet of 100 and a
  // final 1300, the display counts down to 900, the record takes 1300 and 400 is withheld until
  // endOfChain(). The subtractions saturate, so extreme amounts cannot overflow.
  const std::int64_t to = base::saturatingSub(result.premoney, result.totleBet);
  playMoneyAnim(lastNumber_, to);
  lastNumber_ = to;
  qv().player.setMoney(result.money);
  qv().player.withholdMoney(base::saturatingSub(result.money, to));
}

// A new count replaces one still running, from the given start and not from the number on screen.
// clearAll() empties the whole pool, so any other timer put into it would be lost here too. The
// tick counter is shared, so it lives as long as the callback that holds it.
void SlotPopup::playMoneyAnim(std::int64_t from, std::int64_t to) {
  schedulerPool_.clearAll();
  number_->stopAllActions();
  auto tick = std::make_shared<int>(0);
  schedulerPool_.loopCall(kCountTick, [this, from, to, tick] {
    const int k = ++*tick;
    // In wide arithmetic, since the amounts come from outside.
    const auto way = static_cast<__int128>(to) - from;
    // Multiplied before dividing, as way / LOOP_MAX_NUM would lose its remainder at each step.
    // From 1000 to 900 the display shows 950 halfway. Up to the last tick the value lies between
    // from and to, so it fits 64 bits again.
    const auto shown = static_cast<std::int64_t>(from + way * k / LOOP_MAX_NUM);
    number_->setNumber(grouped(k >= LOOP_MAX_NUM ? to : shown), kGap);
    return k < LOOP_MAX_NUM;
  });
}

// The state is remembered for btnEnabled(), which may run in the middle of a spin.
void SlotPopup::updateReduceAndAddBtn(bool enabled) {
  stepsEnabled_ = enabled;
  for (ui::UIButton* button : stepButtons_) button->setButtonEnabled(enabled);
}

void SlotPopup::initBetNumber(std::optional<std::string> chips) {
  betChipBar_->setBetChips(chips);
  betChipBar_->initBetNumber();
}

void SlotPopup::updatePot(std::int64_t pot) { potnum_->setNumber(grouped(pot), kGap); }

// Comes from the controller when the server still holds free spins. It puts the panel into the
// state that a finished chain leaves and goes on through callTurning(), so the next pull starts
// the same way as after a result.
void SlotPopup::reconnectUpdate(const protocol::slot::Config& config) {
  isRunning_ = false;
  updateReduceAndAddBtn(true);
  if (config.freeNum > 0) autoCheckBox_->onFreeSpins(config.freeNum);
  autoCheckBox_->setFreeSpins(config.freeNum);
  callTurning();
}

void SlotPopup::btnEnabled(bool enabled) {
  for (ui::UIButton* button : frameButtons_) button->setTouchEnabled(enabled);
  // Closing the shop during a spin must not bring the step buttons back, so they also need
  // stepsEnabled_. With enabled true and stepsEnabled_ false the frame buttons react again and the
  // step buttons do not.
  for (ui::UIButton* button : stepButtons_) button->setTouchEnabled(enabled && stepsEnabled_);
  autoCheckBox_->btnEnabled(enabled);
}

// The chain. Each step may open a popup, whose closing runs the next; a popup that closes after the panel has gone
// continues nothing.
void SlotPopup::onReelLanded(int reel, const BuyReply& result) {
  // This is called as the reels land one by one; only the one numbered kReels lets the chain go
  // on.
  if (reel != TurningContent::kReels) return;
  stopLightAnim();
  // Plain this is enough here: the call waits on a node inside the panel, unlike the popups below,
  // which may outlive it.
  lineNode_->showLines(result, [this](const BuyReply& shown) { bigwinCallback(shown); });
}

void SlotPopup::bigwinCallback(const BuyReply& result) {
  // Without a big win the next step runs at once, in the same call; with one it waits for the
  // popup to close. The popup gets the result along with the amount and hands it to its callback,
  // so the chain needs no field to keep it in.
  if (result.isBigWin != 1) return jackpotCallback(result);
  ui::show<BigWinPopup>(BigWinPopup::Kind::bigWin, result.addMoney, result,
                        [self = Ref<SlotPopup>(*this)](const BuyReply& shown) {
                          if (self) self->jackpotCallback(shown);
                        });
}

void SlotPopup::jackpotCallback(const BuyReply& result) {
  // A reward of 0 or less means no jackpot. A result may have both a big win and a jackpot, and
  // then the two popups come one after the other.
  if (result.reward <= 0) return freespinsCallback(result);
  ui::show<BigWinPopup>(BigWinPopup::Kind::jackpot, result.reward, result,
                        [self = Ref<SlotPopup>(*this)](const BuyReply& shown) {
                          if (self) self->freespinsCallback(shown);
                        });
}

void SlotPopup::freespinsCallback(const BuyReply& result) {
  // Without the free spin win there is no pick to make, and the empty optional tells the next step
  // so.
  if (result.isWin != 1) return freespinsCompleteCallback(std::nullopt, result);
  ui::show<FreeSpinsPopup>(result,
                           [self = Ref<SlotPopup>(*this)](std::optional<PickMeReply> pick, const BuyReply& shown) {
                             if (self) self->freespinsCompleteCallback(std::move(pick), shown);
                           });
}

// The pick's spins are given after the end of the chain: given before, the end of free spins would take them back.
void SlotPopup::freespinsCompleteCallback(std::optional<PickMeReply> pick, const BuyReply& result) {
  // Holds copies of the pick and the result, as it may run only when the popup below closes, long
  // after the arguments have gone. self is tested because the panel may have gone as well.
  const auto afterwards = [self = Ref<SlotPopup>(*this), pick, result] {
    if (!self) return;
    self->endOfChain(result);
    // A missing or failed pick, or one of 0 spins, leaves the count that endOfChain() has set. If
    // the last free spin wins a pick of 5, endOfChain() first sets 0 and ends the series, and then
    // the 5 are given.
    if (pick && pick->ret == 0 && pick->freenums > 0) {
      self->autoCheckBox_->onFreeSpins(pick->freenums);
      self->autoCheckBox_->setFreeSpins(pick->freenums);
    }
    self->callTurning();
  };
  // Only the result that ends a series of free spins shows its total first; any other goes
  // straight on.
  if (result.isFreeEnd != 1) return afterwards();
  ui::show<BigWinPopup>(BigWinPopup::Kind::complete, result.freeMoney.value_or(0), result,
                        [afterwards](const BuyReply&) { afterwards(); });
}

void SlotPopup::endOfChain(const BuyReply& result) {
  isRunning_ = false;
  updateReduceAndAddBtn(true);
  updatePot(result.totlePot);
  // The balance may have changed since the result came, by a purchase or a fresh record, which already holds the win.
  qv().player.releaseWithheldMoney();
  // Counts from the balance after the stake up to the record, 900 to 1300 in the example of
  // updateMyMoney(). lastNumber_ may move only after the count has taken it as its start.
  playMoneyAnim(lastNumber_, qv().player.getMoney());
  lastNumber_ = qv().player.getMoney();
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  if (result.freeNum > 0) autoCheckBox_->onFreeSpins(result.freeNum);
  autoCheckBox_->setFreeSpins(result.freeNum);
  if (result.isFreeEnd == 1) autoCheckBox_->setFreeSpinsEnd();
  // Line win and jackpot are shown as one sum: 300 and 1000 give 1300. A negative sum shows as 0.
  betChipBar_->updateWinNumber(std::max<std::int64_t>(base::saturatingAdd(result.addMoney, result.reward), 0));
}

// tipNode_ only carries the delay. Stopping its actions first drops a continuation that still
// waits, so two calls close together lead to one pull and not two.
void SlotPopup::callTurning() {
  tipNode_->stopAllActions();
  tipNode_->run(sequence(delay(kContinuation), call([this] { controller_->turningContentCallback(); })));
}

// The balance count and the waiting continuation are stopped before the controller is disposed of,
// because the one writes to the panel's display and the other calls the controller. A chain popup
// still open then finds its Ref empty once the panel is gone and does nothing.
void SlotPopup::onClearPopup() {
  qv().player.requestUserInfo();
  schedulerPool_.clearAll();
  tipNode_->stopAllActions();
  controller_->dispose();
  qv().bus.pushEvent(app::events::EVT_ENTER_FOREGROUND);
}

}  // namespace slot
