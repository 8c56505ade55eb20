#pragma once

#include <functional>

#include "base/Time.h"
#include "engine/Action.h"
#include "room/Types.h"

namespace room {

// When each chip of a flight sets off and how long it flies: the n-th, from 0, waits `start` and `gap` times n, then
// flies for `flight` and `slower` times n.
struct ChipTimes {
  base::Seconds start{}, gap{}, flight{}, slower{};

  base::Seconds wait(std::size_t chip) const { return start + gap * static_cast<double>(chip); }
  base::Seconds length(std::size_t chip) const { return flight + slower * static_cast<double>(chip); }
};

// The n-th chip's way to a point of its parent's.
engine::Action flightTo(const ChipTimes& times, std::size_t chip, Vec2 to);

// Chips that are made for one flight and removed where they land: each fades in where it sets off, and a light may
// follow it, which stays a moment longer where the first chip lands.
struct ChipFlight {
  std::string_view chip;
  std::string_view light;  // none when empty
  int chips = 1;
  ChipTimes times;
  base::Seconds fadeIn{}, lightLingers{};
};

struct Landing {
  std::function<void()> landed;    // the first chip has arrived
  std::function<void()> lightOut;  // the first chip's light has gone
};

// Points are the layer's.
void flyChips(Node& layer, Vec2 from, Vec2 to, const ChipFlight& flight, const Landing& landing = {});

}  // namespace room
