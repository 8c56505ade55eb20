/*
 * Supplies the ports that services run on under test and drives the live services in virtual time.
 * A step moves the clock first and then runs one director frame, so the frame already sees the new
 * time.
 */
#include "support/stage/TestPorts.h"

#include <algorithm>
#include <cmath>

namespace support {
namespace {

// Subtracting 1/60 s again and again leaves a rounding remainder, which would otherwise cost an
// extra frame of next to no length.
constexpr base::Seconds kTimeTolerance{1e-9};

}  // namespace

TestPorts::TestPorts(const TestPortOptions& options)
    : renderer(options.window),
      screen_{std::round(engine::kDesignHeight * options.window.width / options.window.height), engine::kDesignHeight} {
  resources.setSearchOrder(
      {ownResources_.writablePath(), bakedResources() + "/" + options.market, bakedResources() + "/common"});
}

std::string TestPorts::bakedResources() { return PARLOR_RES_DIR; }

platform::Ports TestPorts::ports(platform::NativeCalls& phone) {
  return {clock, renderer, text, audio, http, tcp, store, secrets, files, resources, opener, phone};
}

void TestPorts::addResource(const std::string& path, std::string_view bytes) {
  ownResources_.write(ownResources_.path(path), bytes);
}

void TestPorts::step(base::Seconds frameTime) {
  clock.advance(frameTime);
  engine::services().director.frame();
}

void TestPorts::advance(base::Seconds span, base::Seconds frameTime) {
  // The last frame is cut to what is left: 0.04 s runs two full frames of 1/60 s and one of about
  // 0.0067 s.
  for (base::Seconds left = span; left > kTimeTolerance; left -= frameTime) step(std::min(left, frameTime));
}

platform::Bitmap TestPorts::screenshot() {
  engine::services().draw();
  return renderer.readFrame();
}

bool TestPorts::saveScreenshot(const std::string& path) { return files.write(path, platform::encodePng(screenshot())); }

}  // namespace support
