/*
 * Turns the timing of a flight into actions, for chips that already exist and for chips that are
 * made here and remove themselves on landing.
 */
#include "room/table/ChipFlight.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace room {

using namespace engine::actions;

engine::Action flightTo(const ChipTimes& times, std::size_t chip, Vec2 to) {
  return sequence(delay(times.wait(chip)), moveTo(times.length(chip), to));
}

void flyChips(Node& layer, Vec2 from, Vec2 to, const ChipFlight& flight, const Landing& landing) {
  // Only chip 0 reports. An empty callback becomes one that does nothing, so the sequence can call
  // it either way.
  const auto first = [](std::size_t chip, const std::function<void()>& then) {
    return call(chip == 0 && then ? then : [] {});
  };
  for (std::size_t chip = 0; chip < static_cast<std::size_t>(flight.chips); ++chip) {
    auto& coin = layer.add<Sprite>({.at = from}, flight.chip);
    coin.setOpacity(0);
    coin.run(sequence(delay(flight.times.wait(chip)), fadeIn(flight.fadeIn), moveTo(flight.times.length(chip), to),
                      first(chip, landing.landed), removeSelf()));
    if (flight.light.empty()) continue;
    auto& light = layer.add<Sprite>({.at = from}, flight.light);
    light.setOpacity(0);
    const base::Seconds length = flight.times.length(chip);
    // The light sets off when its chip has faded in and flies for the same length, so the two land
    // together. Only the first light lingers.
    light.run(sequence(delay(flight.times.wait(chip) + flight.fadeIn), spawn(moveTo(length, to), fadeIn(length)),
                       delay(chip == 0 ? flight.lightLingers : 0s), first(chip, landing.lightOut), removeSelf()));
  }
}

}  // namespace room
