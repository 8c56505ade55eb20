/*
 * Runs the row of three bet chips and the AUTO box of the small slot. A tap on a chip goes through
 * its callback to the bar, which moves the glow, stores the bet and reports it with its largest
 * win. A configuration fills the chips and makes the same report for the first one. The AUTO box
 * only reports its new state; its owner has to pass that on to setIsCheck, which locks the bar.
 */
#include "games/smallslot/BetChipBar.h"

#include "app/MoneyUtil.h"
#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/smallslot/SmallSlotRes.h"
#include "ui/Audio.h"
#include "ui/Services.h"

namespace smallslot {
namespace {

constexpr Color kGrey{169, 169, 169};
constexpr float kChipGap = 72;
// Counted in bytes of the formatted text: up to three go to the label of size 20, longer ones to
// the label of size 18.
constexpr int kShortText = 3;
constexpr Color kChipColors[] = {{210, 255, 190}, {200, 232, 255}, {255, 205, 245}};

void click() { ui::kit().sound.playSound(Audio::Effects::CLICK_BUTTON); }

engine::LabelStyle labelStyle(float size, Color color) {
  return {.size = size, .color = color, .bold = true, .outline = engine::TextOutline{{20, 10, 40, 200}, 2}};
}

}  // namespace

// The child nodes are made in the order in which the class declares them. params_ is declared
// first because the pictures and the colour are read from it after the move.
BetChip::BetChip(Params params)
    : params_(std::move(params)),
      touchNode_(add<Sprite>({}, params_.bottom)),
      chipsGray_(add<Sprite>({.visible = false}, SmallSlotRes::CHIP_GRAY)),
      normalChips_(add<Sprite>({}, params_.normal)),
      glowChips_(add<Sprite>({.visible = false}, params_.glow)),
      betLabel_(add<Label>({.visible = false}, "", labelStyle(20, params_.color))),
      betLabel2_(add<Label>({.visible = false}, "", labelStyle(18, params_.color))) {
  poker::TouchHelper(touchNode_, [this](poker::TouchHelper::Event event, bool inside) {
    // The sound answers the first touch, while the choice waits for a click that ends inside, so a
    // finger that slides off is heard but chooses nothing.
    if (event == poker::TouchHelper::TOUCH_BEGIN) click();
    if (event == poker::TouchHelper::CLICK && inside && params_.callback) params_.callback(*this);
  });
}

// Both labels get the text and exactly one is shown. Until the first call both stay hidden.
void BetChip::setBetLabel(int amount) {
  bet_ = amount;
  const std::string text = app::MoneyUtil::splitMoneyFormat2(amount);
  betLabel_.setText(text);
  betLabel2_.setText(text);
  const bool isLong = static_cast<int>(text.size()) > kShortText;
  betLabel_.setVisible(!isLong);
  betLabel2_.setVisible(isLong);
}

std::string BetChip::shownText() const { return betLabel_.isVisible() ? betLabel_.text() : betLabel2_.text(); }

void BetChip::setGlow(bool glow) {
  isSelect_ = glow;
  glowChips_.setVisible(glow);
  normalChips_.setVisible(!glow);
}

// Locking passes over the chosen chip, so the bet in play keeps its colours. Unlocking resets
// every chip, which changes nothing on one that was not grey.
void BetChip::setGrayBg(bool gray) {
  if (gray) {
    if (isSelect_) return;
    touchNode_.setVisible(false);
    chipsGray_.setVisible(true);
    betLabel_.setTextColor(kGrey);
    betLabel2_.setTextColor(kGrey);
  } else {
    touchNode_.setVisible(true);
    chipsGray_.setVisible(false);
    betLabel_.setTextColor(params_.color);
    betLabel2_.setTextColor(params_.color);
  }
}

BetChipBar::BetChipBar(std::function<void(int bet, std::int64_t max)> callback) : callback_(std::move(callback)) {
  // The chips stand at -72, 0 and 72, with the middle one on the bar's own position.
  for (int index = 0; index < 3; ++index) {
    betChips_[index] =
        &add<BetChip>({.at = {(index - 1) * kChipGap, 0}, .name = base::fill("smallslot.chip%s", index + 1)},
                      BetChip::Params{.bottom = base::fill(SmallSlotRes::chip, index + 1),
                                      .glow = SmallSlotRes::chipSelected,
                                      .normal = SmallSlotRes::chipUnselected,
                                      .color = kChipColors[index],
                                      .callback = [this](BetChip& chip) { selectedCallback_(chip); }});
  }
  // Only the look is set here. The bet stays 0 and nothing is reported until setBets brings
  // amounts.
  betChips_[0]->setGlow(true);
}

void BetChipBar::setBets(const protocol::smallslot::Config& config) {
  // A shorter list leaves the amounts, the choice and the bet as they were, and the callback is
  // not called. Entries after the third are ignored.
  if (config.num.size() < 3) return;
  for (int index = 0; index < 3; ++index) {
    betChips_[index]->setBetLabel(config.num[index].id);
    betChips_[index]->setMax(config.num[index].max);
  }
  initBetStatus();
  betChips_[0]->setGlow(true);
  bet_ = betChips_[0]->getBet();
  if (callback_) callback_(bet_, betChips_[0]->getMax());
}

// Leaves no chip chosen and bet_ unchanged, so the callers here light a chip right afterwards.
void BetChipBar::initBetStatus() {
  for (BetChip* chip : betChips_) chip->setGlow(false);
}

void BetChipBar::selectedCallback_(BetChip& chip) {
  // The lock is checked here and does not depend on how a grey chip handles touches.
  if (isCheck_) return;
  initBetStatus();
  chip.setGlow(true);
  bet_ = chip.getBet();
  if (callback_) callback_(bet_, chip.getMax());
}

void BetChipBar::setIsCheck(bool isCheck) {
  isCheck_ = isCheck;
  // Depends on the glow being set already, since a chosen chip refuses the grey.
  for (BetChip* chip : betChips_) chip->setGrayBg(isCheck);
}

AutoCheckBox::AutoCheckBox(std::function<void(bool)> callback) : callback_(std::move(callback)) {
  auto& background = add<Sprite>({.name = "smallslot.auto"}, SmallSlotRes::checkboxBg);
  auto& frame = background.add<Sprite>({.at = {26, background.height() / 2}}, SmallSlotRes::checkboxFrame);
  icon_ = &frame.add<Sprite>({.at = frame.center(), .visible = false}, SmallSlotRes::checkboxIcon);
  background.add<Label>({.at = {82, background.height() / 2}}, "AUTO",
                        engine::LabelStyle{.size = 22, .color = engine::kWhite, .bold = true});
  poker::TouchHelper(background, [this](poker::TouchHelper::Event event, bool inside) {
    if (event != poker::TouchHelper::CLICK || !inside) return;
    click();
    // Turned over before the callback, so isChecked() gives the new state to whoever asks during
    // it.
    isChecked_ = !isChecked_;
    icon_->setVisible(isChecked_);
    if (callback_) callback_(isChecked_);
  });
}

}  // namespace smallslot
