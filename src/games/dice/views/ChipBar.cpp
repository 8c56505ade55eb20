/*
 * Lays out the own player's controls from the bottom right corner: chip buttons with a ring for
 * the chosen one, the repeat button and, at Hi-Lo, a name and a balance box. The buttons start
 * with a value of 0, so setChips() must run before selectedValue() gives a usable bet. Touches
 * change selected_, which selectedValue() and selectedPoint() report, while a repeat goes out
 * through onRepeat. The balance is polled in update() and frozen by holdBalance().
 */
#include "games/dice/views/ChipBar.h"

#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "ui/PressTint.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace dice {
namespace {

constexpr Vec2 kCrabRingLift{0, 6};
constexpr std::int64_t kPlainChip = 3000;
constexpr float kOffOpacity = 128;

using namespace engine::actions;
using room::Label;
using room::Node;
using room::Sprite;

constexpr std::string_view kGoldChipFace = "image/diceyxxroom/chip_gold.png";
// Button faces by value, as the table's chips; another value shows the first face.
constexpr std::pair<std::int64_t, int> kFaces[] = {{1, 1},    {2, 2},    {4, 3},     {5, 4},    {10, 5},
                                                   {20, 6},   {40, 7},   {50, 8},    {100, 9},  {200, 10},
                                                   {400, 11}, {500, 12}, {1000, 13}, {3000, 14}};

std::string numberedFace(std::size_t face) { return base::fill("image/diceyxxroom/chip_button_%s.png", face); }

std::string buttonFace(std::int64_t value) {
  // The gold room has one face for all values, so the label alone tells its chips apart.
  if (room::isGoldRoom()) return std::string(kGoldChipFace);
  for (const auto& [chip, face] : kFaces)
    if (chip == value) return numberedFace(face);
  return numberedFace(1);
}
constexpr std::string_view kRing = "image/diceyxxroom/chip_selected.png";
constexpr std::string_view kRepeat = "platform/image/diceyxxroom/dice_rebet_n.png",
                           kRepeatOff = "platform/image/diceyxxroom/dice_rebet_d.png";
constexpr std::string_view kMoneyBox = "image/diceyxxroom/money_bg.png";
constexpr Vec2 kNameAt{-1090, 64}, kMoneyAt{-1005, 29};
constexpr room::Size kMoneyBoxSize{180, 40};
constexpr base::Seconds kPress = 0.1s;
constexpr float kPressed = 0.95f;

}  // namespace

// variant_ is declared before ring_ and repeat_ and so is set first, which the repeat button's
// position relies on.
ChipBar::ChipBar(const Options& options)
    : variant_(*options.variant),
      ring_(add<Sprite>({.name = "dice.chip.ring"}, kRing)),
      repeat_(add<ui::UIButton>({.at = fromBottomRight(variant_.repeatButton), .name = "dice.repeat"},
                                {.normal = kRepeat,
                                 .disable = options.variant->rules == rules::dice::Variant::HiLo ? kRepeatOff : kRepeat,
                                 .popModel = true,
                                 .callback = [this, onRepeat = options.onRepeat] {
                                   // The button goes off before the callback, so a quick second
                                   // tap does not repeat the bet again, and the callback can still
                                   // switch it back on.
                                   setRepeatEnabled(false);
                                   onRepeat();
                                 }})) {
  // Below the chips, so that the ring does not cover the chosen face.
  ring_.setZ(-1);
  setUpdating(true);
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    ChipButton& button = buttons_[index];
    // 0 is in no face list, so the buttons wear the first face, or the gold one, until setChips()
    // dresses them.
    button.node = &add<Sprite>(
        {.at = fromBottomRight(variant_.chipButtons[index]), .name = base::fill("dice.chip.%s", index + 1)},
        buttonFace(0));
    button.label = &button.node->add<Label>(
        {.at = button.node->center() + Vec2{0, 2}}, "",
        engine::LabelStyle{.size = 24, .bold = true, .maxWidth = 70, .outline = engine::TextOutline{}});
    button.node->setTouchHandler([this, index, &node = *button.node](const engine::Touch& touch) {
      // Fish-prawn-crab takes the chip only on a click that ends on it; the pressed chip shrinks a little.
      const bool crab = variant_.rules == rules::dice::Variant::FishPrawnCrab;
      if (touch.phase == engine::Touch::Phase::Began) node.run(scaleTo(kPress, kPressed));
      if (touch.phase == engine::Touch::Phase::Ended || touch.phase == engine::Touch::Phase::Cancelled) {
        node.run(scaleTo(kPress, 1));
        // Hi-Lo selects however the touch ends, even when it is cancelled or has left the chip.
        if (!crab || (touch.phase == engine::Touch::Phase::Ended && node.contains(touch.point))) select(index);
      }
      return true;
    });
  }
  repeat_.setVisible(!room::isGoldRoom());
  setRepeatEnabled(false);
  // balance_ stays null at fish-prawn-crab, which is why setBalance() and update() test it.
  if (variant_.rules == rules::dice::Variant::HiLo) {
    add<Label>({.at = fromBottomRight(kNameAt), .anchor = {0, 0.5f}}, qv().player.getName(),
               engine::LabelStyle{.size = 24, .maxWidth = 300});
    Node& box = add<room::NineSlice>({.at = fromBottomRight(kMoneyAt)}, kMoneyBox, kMoneyBoxSize);
    box.add<Sprite>({.at = {18, box.height() / 2 - 2}},
                    room::isGoldRoom() ? Res::Common_gold_icon : Res::Hall_top_coin_new);
    balance_ = &box.add<Label>({.at = {40, box.height() / 2}, .anchor = {0, 0.5f}, .name = "dice.balance"}, "",
                               engine::LabelStyle{.size = 28, .maxWidth = 112});
    // The balance opens the shop, and says so with a plus.
    box.add<Sprite>({.at = {box.width() - 18, box.height() / 2}}, Res::Hall_top_coin_add);
    box.setName("dice.moneyBox");
    ui::onTapWithTint(box, [] { qv().routes.openShop(); });
  }
  // Comes after the loop because it reads the position of a button node.
  select(0);
}

// Extra values are ignored, and with fewer than four the remaining buttons keep what they had. The
// selected index is kept too, so selectedValue() may change without a tap.
void ChipBar::setChips(std::span<const std::int64_t> values) {
  for (std::size_t index = 0; index < buttons_.size() && index < values.size(); ++index) {
    buttons_[index].value = values[index];
    // Fish-prawn-crab's buttons wear the faces of its table chips, which go by the button, not by the value.
    const bool crab = variant_.rules == rules::dice::Variant::FishPrawnCrab;
    // The cast holds because the constructor makes these nodes as Sprites.
    static_cast<Sprite*>(buttons_[index].node)->setPicture(crab ? numberedFace(index + 1) : buttonFace(values[index]));
    // Hi-Lo's 3000 chip face carries its value; fish-prawn-crab's numbered faces carry none.
    const bool plain = !crab && values[index] == kPlainChip && !room::isGoldRoom();
    buttons_[index].label->setText(plain ? ""
                                         : app::MoneyUtil::splitMoneyFormat(app::MoneyUtil::formatGold(values[index])));
    buttons_[index].node->setTag(static_cast<int>(index));
  }
}

std::int64_t ChipBar::selectedValue() const { return buttons_[selected_].value; }

// This is the position inside the bar, so it matches a scene point as long as the bar itself stays
// at the origin.
Vec2 ChipBar::selectedPoint() const { return buttons_[selected_].node->position(); }

void ChipBar::select(std::size_t index) {
  // An index past the end is clamped: 9 selects the fourth button, at index 3.
  selected_ = std::min(index, buttons_.size() - 1);
  ring_.setPosition(buttons_[selected_].node->position() +
                    (variant_.rules == rules::dice::Variant::FishPrawnCrab ? kCrabRingLift : Vec2{}));
}

// Fish-prawn-crab's button fades to half while it cannot be used.
void ChipBar::setRepeatEnabled(bool enabled) {
  repeat_.setButtonEnabled(enabled);
  if (variant_.rules == rules::dice::Variant::FishPrawnCrab) repeat_.setOpacity(enabled ? 255 : kOffOpacity);
}

void ChipBar::setBalance(std::int64_t balance) {
  // Remembered so that update() rewrites the label only when the table balance differs.
  shownBalance_ = balance;
  if (balance_) balance_->setText(room::amountText(balance));
}

void ChipBar::update(base::Seconds) {
  // The start value of -1 makes the first update write the balance, even one of 0. A change made
  // while held is not lost: the first update after the release picks it up.
  if (balance_ && !held_ && room::tableBalance() != shownBalance_) setBalance(room::tableBalance());
}

}  // namespace dice
