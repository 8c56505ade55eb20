/*
 * Fills the raise slider with its range and quick amounts, and passes a chosen amount or a
 * dismissal on to the bar's callbacks.
 */
#include "room/betting/PresetRaisePanel.h"

#include <cmath>

#include "engine/Services.h"
#include "room/views/RaiseSlider.h"

namespace room::betting {

std::vector<std::int64_t> raisePresets(std::int64_t pot, std::int64_t least, std::int64_t lastRaise) {
  // A pot of 900 and a least raise of 200 give 450, 600, 900, 1800 and 200. A pot of 300 without a
  // last raise gives 400, 600, 800, 1000 and 200.
  if (pot / 2.0 > static_cast<double>(least))
    return {std::llround(pot / 2.0), std::llround(2.0 * pot / 3.0), pot, 2 * pot, least};
  const std::int64_t step = lastRaise > 0 ? lastRaise : least;
  return {2 * step, 3 * step, 4 * step, 5 * step, least};
}

PresetRaisePanel::PresetRaisePanel(const Options& options, const RaiseFigures& figures) : slider_(add<RaiseSlider>()) {
  // The options are captured by copy because the callback outlives the constructor's argument.
  slider_.onButtonClicked([this, options](RaiseSlider::Tag tag, std::int64_t money) {
    if (tag != RaiseSlider::BACKGROUND_CLICK) return options.onChosen(money);
    // The bar takes the panel away, which must not happen inside its own callback.
    engine::after(presence(), 0s, options.onDismissed);
  });
  slider_.setMCarry(options.stack + figures.ownBet)
      .setValueRange(options.turn.raiseMin, options.turn.raiseMax)
      .setAddNum(raisePresets(figures.pot, options.turn.raiseMin, figures.lastRaise));
}

}  // namespace room::betting
