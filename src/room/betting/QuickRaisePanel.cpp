/*
 * Passes what happens on a full-screen slider back to the action bar: a chosen amount to onChosen,
 * a tap on the background to onDismissed.
 */
#include "room/betting/QuickRaisePanel.h"

#include "room/views/RaiseSlider.h"

namespace room::betting {

QuickRaisePanel::QuickRaisePanel(const Options& options, const std::vector<std::int64_t>& amounts)
    : slider_(add<RaiseSlider>()) {
  // The callbacks are copied, as options is only borrowed by the constructor.
  slider_.onButtonClicked(
      [onChosen = options.onChosen, onDismissed = options.onDismissed](RaiseSlider::Tag tag, std::int64_t money) {
        if (tag == RaiseSlider::BACKGROUND_CLICK) return onDismissed();
        onChosen(money);
      });
  slider_.setABet(options.unit)
      .setMCarry(options.stack)
      .setValueRange(options.turn.raiseMin, options.turn.raiseMax)
      .setAddNum(amounts);
}

}  // namespace room::betting
