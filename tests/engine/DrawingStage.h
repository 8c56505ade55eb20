/*
 * Gives drawing tests pictures built from a colour or a per-pixel pattern, and reads back the
 * screen. A test calls shoot() after drawing; the pixel helpers look at that last shot and not at
 * the live scene.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "engine/Canvas.h"
#include "support/stage/Stage.h"

namespace engine {

// As bitmaps hold them.
constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kNothing = 0xff000000,
                        kBright = 0xffffffff;

// Compares the three low colour bytes, each within 3, and ignores the top one: 0xfffd0203 passes
// for red, 0xfffb0000 does not. The casts keep the difference signed.
MATCHER_P(Is, expected, "") {
  *result_listener << "0x" << std::hex << arg;
  for (const int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(arg >> shift & 0xff) - static_cast<int>(expected >> shift & 0xff)) > 3) return false;
  }
  return true;
}

// A stage with pictures made to order and a look at the drawn pixels.
class DrawingStage : public support::Stage {
 protected:
  using Stage::Stage;
  using Pattern = std::function<std::uint32_t(int x, int yFromTop)>;

  static std::string png(platform::PixelSize size, const Pattern& pattern) {
    platform::Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) bitmap.at(x, y) = pattern(x, y);
    }
    return platform::encodePng(bitmap);
  }
  static std::string png(platform::PixelSize size, std::uint32_t color) {
    return platform::encodePng(platform::Bitmap(size, color));
  }

  Picture painted(platform::PixelSize size, const auto& fill) { return Textures::fromBytes("", png(size, fill)); }

  void shoot() { shot = screenshot(); }
  // In the last shot, with y up.
  std::uint32_t at(int x, int y) const { return shot.at(x, shot.height - 1 - y); }

  // Right and top edges are left out: a box from 10 to 20 covers ten columns.
  int countIn(const Rect& box, const std::function<bool(platform::Rgba)>& counts) const {
    int count = 0;
    for (int y = static_cast<int>(box.bottom()); y < box.top(); ++y) {
      for (int x = static_cast<int>(box.left()); x < box.right(); ++x)
        count += counts(shot.colorAt(x, shot.height - 1 - y));
    }
    return count;
  }

  platform::Bitmap shot;
};

}  // namespace engine
