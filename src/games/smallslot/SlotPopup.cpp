/*
 * Builds the small slot's drawer at the right edge of the screen and plays its win displays. The
 * constructor creates the controller, then the parts, whose callbacks lead to the controller or
 * between the parts themselves. The controller calls back to slide the drawer, fill the bets, show
 * or hide wins and ask for a fresh balance. Delayed calls share one pool, which is emptied on
 * cleanup together with the controller's listeners.
 */
#include "games/smallslot/SlotPopup.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/smallslot/BetChipBar.h"
#include "games/smallslot/SlotController.h"
#include "games/smallslot/SmallSlotRes.h"
#include "games/smallslot/TurningContent.h"
#include "games/smallslot/WinViews.h"
#include "protocol/messages/Room.h"
#include "room/slots/Lever.h"
#include "room/slots/SlotDigits.h"
#include "ui/NumberImage.h"
#include "ui/UIButton.h"

namespace smallslot {
namespace {

using namespace engine::actions;

// Places from the drawer's centre.
constexpr Vec2 kTitleAt{14, 142}, kMaxWinAt{14, 106}, kHelpAt{-172, 140}, kReelsAt{16, 20};
constexpr Vec2 kChipsAt{-80, -118}, kAutoAt{128, -118}, kLeverAt{226, 10};
constexpr Vec2 kHandleAt{-228, -95}, kFloatAt{-216, -64}, kBannerAt{14, 18};
constexpr Vec2 kBigWinSparks[] = {{-140, 60}, {140, 60}, {0, -90}};
// The first number is the width of the drawer that stays on screen when closed, which keeps the
// handle within reach.
constexpr float kVisibleStrip = 59, kScreenRaise = 28;
constexpr float kBannerStart = 0.4f, kBannerScale = 0.6f, kBannerGap = 4;
constexpr base::Seconds kGrow = 0.5s, kBannerHold = 1.5s, kBigWinHold = 2s, kBigWinFade = 0.5s;
// Counted from the end of the banner's growth. The first three belong to the sparks and the last
// to the burst, in the order of bigWinEffects_.
constexpr base::Seconds kEffectDelays[] = {0.1s, 0.5s, 0.9s, 0.3s};

// Small and capital letters share a picture, so either form of a shortened amount can be drawn.
// The plus sign is needed for the text built in updateWinNum.
ui::NumberImage::Glyphs purpleGlyphs() {
  return room::slotDigits(SmallSlotRes::purpleDigits,
                          {{',', "d"}, {'.', "x"}, {'+', "a"}, {'k', "k"}, {'K', "k"}, {'m', "m"}, {'M', "m"}});
}

// Keeps an effect from playing as soon as it is added; it waits for restart(). The reference is
// passed through so that the call can wrap add.
engine::Particles& stopped(engine::Particles& particles) {
  particles.stop();
  return particles;
}

}  // namespace

SideBar::SideBar(std::function<void(std::string_view)> callback)
    : Node(Size{WIDTH, HEIGHT}),
      icon_(add<Sprite>({.at = center()}, SmallSlotRes::sideUp)),
      glow_(add<Sprite>({.at = center(), .visible = false}, SmallSlotRes::sideUp)) {
  setAnchor(anchors::kCenter);
  glow_.setBlend(engine::Blend::Additive);
  add<ui::UIButton>({.at = center(), .name = "smallslot.handle"},
                    {.size = Size{WIDTH + 4 + 20, HEIGHT + 10},
                     .pressLook = ui::PressLook::Still,
                     .callback = [callback = std::move(callback)] { callback("clicked"); }});
}

// Shows the lowered picture until the delay has passed. Another pull before then starts the wait
// afresh.
void SideBar::handlerAnim(base::Seconds delay) {
  pool_.clearAll();
  icon_.setPicture(SmallSlotRes::sideDown);
  pool_.delayCall(delay, [this] { icon_.setPicture(SmallSlotRes::sideUp); });
}

void SideBar::glowAnim(base::Seconds delay) {
  setGlow(true);
  pool_.delayCall(delay, [this] { setGlow(false); });
}

void SideBar::setGlow(bool glow) { glow_.setVisible(glow); }

bool SideBar::isGlowing() const { return glow_.isVisible(); }

SlotPopup::SlotPopup() : Node(Size{WIDTH, HEIGHT}) {
  setAnchor(anchors::kCenter);
  setName("smallslot");
  // Comes before the parts because their callbacks use it. Its own constructor does not ask for
  // any of them.
  controller_ = std::make_unique<SlotController>(*this);
  add<Sprite>({.at = center()}, SmallSlotRes::bg);
  add<Sprite>({.at = at(kTitleAt)}, SmallSlotRes::title);
  maxWin_ = &add<Label>({.at = at(kMaxWinAt), .name = "smallslot.maxWin"}, "",
                        engine::LabelStyle{.size = 20, .color = {255, 230, 160}, .bold = true});
  add<ui::UIButton>({.at = at(kHelpAt), .name = "smallslot.help"},
                    {.normal = SmallSlotRes::help, .callback = [] { ui::show<HelpPopup>(); }});
  turningContent_ = &add<TurningContent>({.at = at(kReelsAt)}, [this](int reel, const BuyReply& result) {
    controller_->turningContentCallback(reel, result);
  });
  // The bet itself is not needed here, as the controller reads it from the bar at each pull; only
  // the largest win is shown.
  betBar_ = &add<BetChipBar>({.at = at(kChipsAt)}, [this](int, std::int64_t max) { updateMaxWinNum(max); });
  autoCheckBox_ = &add<AutoCheckBox>({.at = at(kAutoAt)}, [this](bool isChecked) {
    // The controller hears of the change first, then the bar locks or frees its chips. The bet
    // chosen at that moment is the one the automatic pulls use.
    controller_->autoCheckCallback(isChecked);
    betBar_->setIsCheck(isChecked);
  });
  handler_ =
      &add<room::Lever>({.at = at(kLeverAt)}, room::LeverOptions{.ball = SmallSlotRes::ball,
                                                                 .handle = SmallSlotRes::handle,
                                                                 .mirror = SmallSlotRes::handleMirror,
                                                                 .ballTop = 60,
                                                                 .handleTop = 20,
                                                                 .touchArea = {60, 190},
                                                                 .pulled = [this] { controller_->handlerCallback(); }});
  sideBar_ = &add<SideBar>({.at = at(kHandleAt), .z = 2},
                           [this](std::string_view event) { controller_->sideBarCallback_(event); });
  addWinDisplays();
  // Places the drawer closed, which agrees with the controller's starting state.
  initPosition();
}

// Defined here, where the included headers make the controller's type complete.
SlotPopup::~SlotPopup() = default;

// Everything is created once and hidden or stopped, and later wins only restart it. The z values
// put the banners at 3, the particles at 4 and the floating amount at 5, above the handle at 2.
void SlotPopup::addWinDisplays() {
  smallWin_ = &add<Sprite>({.at = at(kBannerAt), .z = 3, .name = "smallslot.smallWin", .visible = false},
                           SmallSlotRes::smallWin);
  smallWinNumber_ = &smallWin_->add<ui::NumberImage>({.at = smallWin_->center(),
                                                      .anchor = anchors::kBottom,
                                                      .scale = kBannerScale,
                                                      .name = "smallslot.smallWin.amount"},
                                                     purpleGlyphs());
  smallWinNumber_->setNumber("0", kBannerGap);
  bannerBurst_ = &stopped(add<engine::Particles>({.at = at(kBannerAt), .z = 4}, SmallSlotRes::goldBurst));
  bigWin_ = &add<BigWinPopup>({.at = at({}), .z = 3, .name = "smallslot.bigWin", .visible = false});
  for (int effect = 0; effect < 3; ++effect) {
    bigWinEffects_[effect] =
        &stopped(add<engine::Particles>({.at = at(kBigWinSparks[effect]), .z = 4}, SmallSlotRes::winSparks));
  }
  // The fourth effect is kept apart from the sparks because showBigWin stops it by this index.
  bigWinEffects_[3] = &stopped(add<engine::Particles>({.at = at({}), .z = 4}, SmallSlotRes::winBurst));
  addMoneyView_ = &add<AddMoneyView>({.z = 5}, at(kFloatAt));
  handleBurst_ = &stopped(add<engine::Particles>({.at = at(kHandleAt), .z = 4}, SmallSlotRes::goldBurst));
}

// The drawer is placed by its centre, so half its width is added to bring its left edge 59 inside
// the screen: at a screen width of 1280 that edge is at 1221.
float SlotPopup::getSrcX() const { return engine::screen().size.width + WIDTH / 2 - kVisibleStrip; }

// Here the right edge meets the edge of the screen, and the whole drawer is visible.
float SlotPopup::getEndX() const { return engine::screen().size.width - WIDTH / 2; }

void SlotPopup::initPosition() { setPosition({getSrcX(), engine::screen().size.height / 2 + kScreenRaise}); }

void SlotPopup::baseBet(const protocol::smallslot::Config& config) {
  // Guards front(), which must not be called on an empty list.
  if (config.num.empty()) return;
  betBar_->setBets(config);
  // With three or more entries setBets has already reported this value through its callback. With
  // one or two it changes nothing, and only this line updates the text.
  updateMaxWinNum(config.num.front().max);
}

void SlotPopup::updateMaxWinNum(std::int64_t max) {
  maxWin_->setText(poker::text("SLOT", "MAX_WIN") + std::to_string(max));
}

void SlotPopup::freshMoney() {
  // Each call queues a request of its own, so a spin's three landings send three. The player's id
  // is read when the request goes out.
  schedulerPool_.delayCall(kRefresh, [] { qv().socket.send(protocol::FreshMoney{.uid = qv().player.getUid()}); });
}

void SlotPopup::updateWinNum(std::int64_t amount) {
  smallWinNumber_->setNumber("+" + app::MoneyUtil::splitMoneyFormat2(amount), kBannerGap);
  // An earlier run has to end first, or its last step would hide the new amount too soon. The same
  // holds for the big banner below.
  smallWin_->stopAllActions();
  smallWin_->setScale(kBannerStart);
  smallWin_->setVisible(true);
  // Grows from 0.4 to full size, slightly beyond it on the way, and is gone after 2 seconds.
  smallWin_->run(sequence(scaleTo(kGrow, 1).eased(backOut), delay(kBannerHold), vanish()));
  bannerBurst_->restart();
}

void SlotPopup::hideWinNum() {
  // Stopping the actions also drops the pending vanish step, so it cannot hide a later banner.
  smallWin_->stopAllActions();
  smallWin_->setVisible(false);
}

void SlotPopup::showBigWin(std::int64_t amount) {
  bigWin_->updateMoney(amount);
  bigWin_->stopAllActions();
  bigWin_->setScale(kBannerStart);
  bigWin_->setVisible(true);
  // The effects wait for the banner to reach full size. The burst runs from 0.5 + 0.3 = 0.8
  // seconds until it is stopped at 2.5, and the banner vanishes at 3.
  bigWin_->run(sequence(scaleTo(kGrow, 1).eased(backOut), call([this] {
                          for (int effect = 0; effect < 4; ++effect) {
                            schedulerPool_.delayCall(kEffectDelays[effect],
                                                     [this, effect] { bigWinEffects_[effect]->restart(); });
                          }
                        }),
                        delay(kBigWinHold), call([this] { bigWinEffects_[3]->stop(); }), delay(kBigWinFade), vanish()));
}

// Plays at the handle, the part still in view when the drawer is closed, which is when the
// controller calls it.
void SlotPopup::showHideAnim() { handleBurst_->restart(); }

void SlotPopup::onCleanup() {
  // Has to run while the child views still exist, since the controller reaches each of them to
  // dispose of it.
  controller_->dispose();
  // The pending calls for the effects use this object and must not outlive it.
  schedulerPool_.clearAll();
}

}  // namespace smallslot
