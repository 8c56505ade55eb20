#pragma once

#include "support/app/Player.h"
#include "support/app/World.h"
#include "support/real/Landmark.h"

namespace support {

// Walks a way through the app in this process, where nodes have names, and notes the landmarks by which the real client
// is then led along the same way.
class Rehearsal {
 public:
  explicit Rehearsal(platform::DeviceKind device = platform::DeviceKind::Android, std::string market = "en");

  // Where a touch reaches the node, once it has come to rest.
  Landmark look(std::string_view name);
  // Adds that to `way`, and taps.
  void tap(std::string_view name);
  // Signs up as a guest and starts the app again, which leads to a hall without the welcome gift and the guide.
  void signUpAndReturn();

  // What a screenshot shows round a point of the design area.
  static Landmark landmarkIn(const platform::Bitmap& screenshot, engine::Vec2 point);

  World phone;
  Player player{phone};
  std::vector<Landmark> way;
};

}  // namespace support
