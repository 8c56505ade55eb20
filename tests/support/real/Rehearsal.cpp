/*
 * Plays the app in this process and cuts small pictures out of its screenshots, so that the same
 * controls can be found by sight elsewhere. Tapping a node first records its landmark in the way
 * and then taps it, so the way holds the landmarks in the order of the taps.
 */
#include "support/real/Rehearsal.h"

#include <algorithm>
#include <stdexcept>

#include "app/MyApp.h"
#include "support/real/VirtualDisplay.h"

namespace support {
namespace {

constexpr platform::PixelSize kLandmark{48, 32};
constexpr base::Seconds kSettling = 1s, kBetweenLooks = 0.3s;
constexpr int kLooks = 4;

}  // namespace

// The real client's phone asks on its own sheet before its store charges, so the way goes through the sheet too.
Rehearsal::Rehearsal(platform::DeviceKind device, std::string market)
    : phone({.market = std::move(market), .device = device, .window = VirtualDisplay::kSize, .phoneSheets = true}) {
  // Makes a problem that the phone reports end the rehearsal at once, as an exception.
  phone.onProblem = [](const std::string& problem) { throw std::runtime_error(problem); };
}

Landmark Rehearsal::look(std::string_view name) {
  player.waitUntil([&] { return player.canTap(name); });
  player.wait(kSettling);
  const auto point = player.reach(player.waitFor(name));
  if (!point) throw std::runtime_error(std::string(name) + " cannot be reached by a touch");

  Landmark landmark = landmarkIn(phone.ports.screenshot(), *point);
  landmark.name = name;
  // The first look came with the landmark, so three more are taken, 0.3 s apart. Pictures from
  // different moments let a control that is animated be known in several states.
  while (std::ssize(landmark.looks) < kLooks) {
    player.wait(kBetweenLooks);
    landmark.looks.push_back(landmarkIn(phone.ports.screenshot(), *point).looks.front());
  }
  return landmark;
}

void Rehearsal::tap(std::string_view name) {
  way.push_back(look(name));
  player.tap(name);
}

void Rehearsal::signUpAndReturn() {
  tap("login.guest");
  player.waitForPlace(app::kHallScene);
  phone.restart();
  player.waitForPlace(app::kHallScene);
}

Landmark Rehearsal::landmarkIn(const platform::Bitmap& screenshot, engine::Vec2 point) {
  const auto [width, height] = kLandmark;
  const int left = std::clamp<int>(point.x - width / 2, 0, screenshot.width - width);
  // The point counts y from the bottom, the bitmap from the top. In a screenshot 720 high, y 600
  // gives 720 - 600 - 16 = 104, while y 710 gives -6, which is clamped to 0. The screenshot must
  // be at least as large as the landmark, or the clamp's bounds would cross.
  const int top = std::clamp<int>(screenshot.height - point.y - height / 2, 0, screenshot.height - height);
  platform::Bitmap look(kLandmark);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) look.at(x, y) = screenshot.at(left + x, top + y);
  }
  return {.area = {left, top, width, height}, .looks = {look}};
}

}  // namespace support
