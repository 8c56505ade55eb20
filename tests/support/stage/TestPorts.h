#pragma once

#include <string>

#include "engine/Services.h"
#include "platform/desktop/PangoShaper.h"
#include "platform/desktop/PhysfsResources.h"
#include "support/doubles/FakeAudio.h"
#include "support/doubles/FakeHttp.h"
#include "support/doubles/FakeTcp.h"
#include "support/doubles/ManualClock.h"
#include "support/doubles/MemorySecrets.h"
#include "support/doubles/MemoryStore.h"
#include "support/doubles/RecordingNativeCalls.h"
#include "support/doubles/RecordingOpener.h"
#include "support/doubles/TempFiles.h"
#include "support/stage/OffscreenRenderer.h"

namespace support {

struct TestPortOptions {
  std::string market = "en";
  platform::PixelSize window{1280, 720};
};

// A world for any layer of services to run in: virtual time, doubles for the network, sound and storage, and the real
// text shaper, renderer and baked resources. It must outlive the services.
class TestPorts {
 public:
  static constexpr base::Seconds kFrame{1.0 / 60};

  explicit TestPorts(const TestPortOptions& options = {});

  // The folder of the baked resources, which holds "common" and one folder for each market.
  static std::string bakedResources();

  platform::Ports ports() { return ports(native); }
  platform::Ports ports(platform::NativeCalls& phone);
  engine::Services::Setup setup() { return {ports(), screen_}; }

  // Adds a resource of the test's own, which comes before the baked ones.
  void addResource(const std::string& path, std::string_view bytes);

  // These three work on the live services.
  void step(base::Seconds frameTime = kFrame);
  // Runs frames until exactly this much time has passed.
  void advance(base::Seconds span, base::Seconds frameTime = kFrame);
  platform::Bitmap screenshot();
  // As PNG, by full path; missing folders are made.
  bool saveScreenshot(const std::string& path);

  ManualClock clock;
  TempFiles files;
  platform::PhysfsResources resources;
  OffscreenRenderer renderer;
  platform::PangoShaper text;
  FakeAudio audio{resources};
  FakeHttp http{clock};
  FakeTcp tcp{clock};
  MemoryStore store;
  MemorySecrets secrets;
  RecordingOpener opener;
  RecordingNativeCalls native;

 private:
  TempFiles ownResources_;
  engine::Size screen_;
};

}  // namespace support
