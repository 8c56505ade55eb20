/*
 * Lets the own player bet, draw or stand, and sends each choice to the server. The level's amounts
 * come first through setChips; showChips then raises the buttons for a limited time, and a bet
 * leaves either from a chip tap or through the raise panel, both ending in requestBet. Draw and
 * stand take over the same row later in showOper. Chips, operations and the waiting bar have a
 * timer each, cleared whenever its part is shown anew or hidden, so an old deadline cannot close a
 * newer row.
 */
#include "games/pokdeng/views/BetBar.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "base/Saturating.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/pokdeng/PokDengRes.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "protocol/messages/PokDeng.h"
#include "room/TableBalance.h"
#include "room/views/RaiseSlider.h"
#include "ui/NumberImage.h"
#include "ui/ProgressBar.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace pokdeng {
namespace {

using namespace engine::actions;
using namespace RoomViewPosition;
namespace messages = protocol::pokdeng;

// How far below its resting place a hidden button waits. The row rests at y 52, so a parked button
// has its point at -48, under the bottom edge.
constexpr float kParked = 100;
constexpr base::Seconds kRise = 0.4s, kFall = 0.2s, kWaitTick = 0.05s;
constexpr Vec2 kLabelAt{0, 4};
constexpr float kDigitGap = -4, kWidestLabel = 150;
constexpr Vec2 kWaitAt{0, 40}, kWaitTipAt{0, 66};
// Buttons 0 to 2 bet chips_[0] to chips_[2]. Button 3 opens the raise panel, whose lowest amount
// is chips_[3].
constexpr std::size_t kFixedStakes = 3;
constexpr int kRaiseCap = 10;

}  // namespace

// A stake in the add-digit glyphs, or the all-in mark.
class BetBar::ChipButton : public ui::UIButton {
 public:
  ChipButton(std::string_view picture, std::function<void()> tap)
      : UIButton({.normal = picture, .popModel = true, .callback = std::move(tap)}),
        digits_(add<ui::NumberImage>({.at = center() + kLabelAt, .anchor = anchors::kCenter}, "#pokdeng_add%s.png")),
        allIn_(add<Sprite>({.at = center() + kLabelAt, .visible = false}, "#pokdeng_adda.png")) {}

  void showAmount(std::int64_t amount) {
    digits_.setNumber(room::amountText(amount), kDigitGap);
    // Only a wide amount shrinks: 200 units become 150 / 200 = 0.75, while 100 stay at full size.
    // The inner max avoids a division by zero when the label has no width.
    digits_.setScale(std::min(1.f, kWidestLabel / std::max(digits_.width(), 1.f)));
    digits_.setVisible(true);
    allIn_.setVisible(false);
  }
  void showAllIn() {
    digits_.setVisible(false);
    allIn_.setVisible(true);
  }
  // The hidden digits keep the amount they were last given, so the all-in mark has to be asked
  // first.
  std::string shownText() const override { return allIn_.isVisible() ? "A" : digits_.shownText(); }

 private:
  ui::NumberImage& digits_;
  Sprite& allIn_;
};

BetBar::BetBar(Hooks hooks)
    : hooks_(std::move(hooks)),
      draw_(add<ui::UIButton>({.at = OperBtnPosition(1) - Vec2{0, kParked}, .name = "pokdeng.draw", .visible = false},
                              {.normal = Res::room_yellow_btn,
                               .popModel = true,
                               .callback = [this] { requestOperation(messages::kDraw); }})),
      stand_(add<ui::UIButton>({.at = OperBtnPosition(2) - Vec2{0, kParked}, .name = "pokdeng.stand", .visible = false},
                               {.normal = Res::room_green_btn,
                                .popModel = true,
                                .callback = [this] { requestOperation(messages::kStay); }})),
      raise_(add<room::RaiseSlider>({.z = 5, .visible = false})),
      waitBar_(add<ui::ProgressBar>(
          {.at = fromBottomCentre(kWaitAt) - Vec2{225, 0}, .name = "pokdeng.wait", .visible = false},
          Res::Common_progress_bg_2, Res::Common_progress, ui::ProgressBar::Sizes{450, 14, 10, 8})),
      waitTip_(add<Label>({.at = fromBottomCentre(kWaitTipAt), .visible = false}, poker::text("POKDENG", "WAIT_TIPS"),
                          engine::LabelStyle{.size = 22})) {
  draw_.add<Sprite>({.at = draw_.center()}, PokDengRes::PokDeng_opertext2);
  stand_.add<Sprite>({.at = stand_.center()}, PokDengRes::PokDeng_opertext3);
  // The order of chipButtons_ matters: its index also picks the button's resting place and its
  // stake.
  for (std::size_t index = 0; index < 4; ++index) {
    const bool raises = index == kFixedStakes;
    auto& button = add<ChipButton>({.at = AddCoinPosition(index) - Vec2{0, kParked},
                                    .name = base::fill("pokdeng.chip.%s", index + 1),
                                    .visible = false},
                                   raises ? Res::room_yellow_btn : Res::room_blue_btn,
                                   [this, index] { index == kFixedStakes ? openRaise() : tapChip(index); });
    if (raises) button.add<Sprite>({.at = button.center()}, PokDengRes::raiseWord);
    chipButtons_.push_back(&button);
  }
  raise_.onButtonClicked([this](room::RaiseSlider::Tag tag, std::int64_t amount) { onRaise(tag, amount); });
}

void BetBar::setChips(std::vector<std::int64_t> chips) {
  chips_ = std::move(chips);
  // The first stake is read only from a list that has one, as front() on an empty vector is
  // undefined.
  if (!chips_.empty()) raise_.setABet(chips_.front());
  raise_.hidePanel();
}

void BetBar::slide(ui::UIButton& button, Vec2 rest, bool shown, Motion motion) {
  // A falling button ends its run with vanish(). Left running, that would hide a button that has
  // just been shown again.
  button.stopAllActions();
  const Vec2 parked = rest - Vec2{0, kParked};
  if (motion == Motion::instant) {
    button.setPosition(shown ? rest : parked);
    button.setVisible(shown);
    return;
  }
  if (shown) {
    button.setVisible(true);
    button.run(moveTo(kRise, rest).eased(sineOut));
  } else {
    button.run(sequence(moveTo(kFall, parked).eased(backOut), vanish()));
  }
}

// Marks what the balance allows. With 150 at the table and stakes of 100, 200 and 500, the first
// button shows 100, the second turns into all-in and the third is dimmed and disabled. A window of
// zero or less changes nothing.
void BetBar::showChips(base::Seconds window) {
  if (window <= 0s) return;
  const std::int64_t balance = room::tableBalance();
  bool passed = false;
  for (std::size_t index = 0; index < chipButtons_.size(); ++index) {
    ChipButton& button = *chipButtons_[index];
    // The buttons are reused from hand to hand, so the dimming of an earlier one is undone before
    // the balance is compared.
    button.setButtonEnabled(true);
    button.setOpacity(255);
    if (index < kFixedStakes) {
      const std::int64_t amount = index < chips_.size() ? chips_[index] : 0;
      button.showAmount(amount);
      if (balance < amount) {
        if (!passed) {
          button.showAllIn();
        } else {
          button.setButtonEnabled(false);
          button.setOpacity(128);
        }
        passed = true;
      }
    }
    slide(button, AddCoinPosition(index), true, Motion::animated);
  }
  // The window counts from the latest call. At its end the row just goes away, and no bet is sent.
  chipsTimer_.clearAll();
  chipsTimer_.delayCall(window, [this] { hideChips(Motion::animated); });
}

void BetBar::hideChips(Motion motion) {
  chipsTimer_.clearAll();
  for (std::size_t index = 0; index < chipButtons_.size(); ++index)
    slide(*chipButtons_[index], AddCoinPosition(index), false, motion);
  raise_.hidePanel();
}

void BetBar::tapChip(std::size_t index) {
  if (chips_.size() != 4) return;
  // The all-in button needs no case of its own: with a balance of 150 and a stake of 200 the bet
  // is 150.
  requestBet(std::min(room::tableBalance(), chips_[index]), Motion::animated);
}

// The top of the range is the least of the own balance, half the dealer's balance and ten times
// the lowest raise. With a lowest raise of 1000, 50000 at the table and a dealer holding 15001, it
// is 7500. A dealer's balance of 0 sets no limit, which leaves 10000.
void BetBar::openRaise() {
  raise_.setVisible(true);
  raise_.setMCarry(room::tableBalance());
  if (chips_.size() >= 4) {
    const std::int64_t lowest = chips_[3];
    std::int64_t highest = room::tableBalance();
    // Half of an odd balance is floored.
    if (const std::int64_t dealer = hooks_.dealerBalance(); dealer > 0 && dealer / 2 < highest) highest = dealer / 2;
    // Saturating, so that a very large lowest raise cannot overflow into a negative limit.
    highest = std::min(highest, base::saturatingMul(kRaiseCap, lowest));
    raise_.setValueRange(lowest, highest);
    raise_.setAddNum({0, chips_[0], chips_[1], chips_[2], lowest});
  }
  // Only the buttons go. chipsTimer_ keeps running, and when the window ends hideChips closes the
  // panel too.
  for (std::size_t index = 0; index < chipButtons_.size(); ++index)
    slide(*chipButtons_[index], AddCoinPosition(index), false, Motion::instant);
}

void BetBar::onRaise(int tag, std::int64_t amount) {
  if (tag == room::RaiseSlider::BACKGROUND_CLICK) {
    // A click beside the panel brings the chips back as they were, all-in mark and dimming
    // included, within the same window.
    for (std::size_t index = 0; index < chipButtons_.size(); ++index)
      slide(*chipButtons_[index], AddCoinPosition(index), true, Motion::instant);
    return;
  }
  requestBet(amount, Motion::instant);
}

void BetBar::requestBet(std::int64_t amount, Motion motion) {
  qv().socket.send(messages::Bet{.uid = room::ownUid(), .bet = amount});
  hideChips(motion);
  // betSent may be left empty, but openRaise calls dealerBalance without a check, so that hook
  // must be set.
  if (hooks_.betSent) hooks_.betSent();
}

void BetBar::showOper(base::Seconds time) {
  if (time <= 0s) return;
  // Draw and stand rest at x 277 and 508, where the third and fourth chip buttons lie at 276 and
  // 508, so the chips have to leave first.
  hideChips(Motion::animated);
  slide(draw_, OperBtnPosition(1), true, Motion::animated);
  slide(stand_, OperBtnPosition(2), true, Motion::animated);
  operTimer_.clearAll();
  operTimer_.delayCall(time, [this] { hideOper(Motion::animated); });
}

void BetBar::hideOper(Motion motion) {
  operTimer_.clearAll();
  slide(draw_, OperBtnPosition(1), false, motion);
  slide(stand_, OperBtnPosition(2), false, motion);
}

void BetBar::requestOperation(int operType) {
  qv().socket.send(messages::Oper{.uid = room::ownUid(), .operType = operType});
  hideOper(Motion::animated);
}

void BetBar::waitOthers(base::Seconds time) {
  stopWaiting();
  if (time <= 0s) return;
  waitBar_.setVisible(true);
  waitTip_.setVisible(true);
  waitBar_.setValue(1);
  // Shared, so that the time left outlives this call and carries over from tick to tick. For 2 s
  // the first tick leaves 1.95 s and sets the bar to 0.975.
  auto left = std::make_shared<base::Seconds>(time);
  waitTimer_.loopCall(kWaitTick, [this, left, time] {
    *left -= kWaitTick;
    waitBar_.setValue(*left / time);
    if (*left > 0s) return true;
    waitBar_.setVisible(false);
    waitTip_.setVisible(false);
    return false;
  });
}

void BetBar::stopWaiting() {
  waitTimer_.clearAll();
  waitBar_.setVisible(false);
  waitTip_.setVisible(false);
}

// Also clears the three timers, so nothing scheduled earlier acts on the bar afterwards.
void BetBar::hideAll() {
  stopWaiting();
  hideChips(Motion::instant);
  hideOper(Motion::instant);
}

}  // namespace pokdeng
