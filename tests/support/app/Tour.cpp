/*
 * Chooses the variants in which a tour runs and takes its shots, both depending on whether
 * PARLOR_TOUR is set.
 */
#include "support/app/Tour.h"

#include <cstdlib>

namespace support {
namespace {

constexpr platform::PixelSize kStandard{1280, 720}, kWide{1440, 720};

const char* tourFolder() { return std::getenv("PARLOR_TOUR"); }

std::string shapeSuffix(const WorldOptions& options) { return options.window.width == kWide.width ? "_wide" : ""; }

}  // namespace

// With the folder set this gives 3 markets times 2 windows, so 6 runs; without it, one run with
// the default options.
std::vector<WorldOptions> Tour::variants() {
  if (!tourFolder()) return {WorldOptions()};
  std::vector<WorldOptions> all;
  for (const char* market : {"en", "id", "th"}) {
    for (const platform::PixelSize window : {kStandard, kWide}) all.push_back({.market = market, .window = window});
  }
  return all;
}

std::vector<WorldOptions> Tour::variantsOf(const char* market) {
  if (!tourFolder()) return {WorldOptions{.market = market}};
  return {{.market = market, .window = kStandard}, {.market = market, .window = kWide}};
}

std::string Tour::variantName(const testing::TestParamInfo<WorldOptions>& variant) {
  return variant.param.market + shapeSuffix(variant.param);
}

// Without a folder the picture is still drawn and then dropped, so that drawing problems show up
// in an ordinary run.
void Tour::shoot(std::string_view name) {
  if (!tourFolder()) {
    phone.ports.screenshot();
    return;
  }
  // What is drawn very small or very large gets its final pixels in its second frame.
  engine::services().draw();
  // A shot "hall" in market "th" at width 1440 goes to <folder>/th/hall_wide.png.
  const std::string path = std::string(tourFolder()) + "/" + phone.options.market + "/" + std::string(name) +
                           shapeSuffix(phone.options) + ".png";
  EXPECT_TRUE(phone.ports.saveScreenshot(path)) << "cannot write " << path;
}

}  // namespace support
