#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace support {

// A small area of the screen and what is expected there: how a test knows a screen of the real client, and where it
// clicks.
struct Landmark {
  // Whether a picture of the area is close to one of the looks.
  bool matches(const platform::Bitmap& seen) const;

  std::string name;
  platform::PixelRect area;
  std::vector<platform::Bitmap> looks;  // several, since much on the screen moves
};

}  // namespace support
