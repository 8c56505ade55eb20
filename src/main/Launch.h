#pragma once

#include <optional>
#include <string>

#include "app/Settings.h"
#include "platform/Bitmap.h"
#include "platform/NativeCalls.h"

namespace parlor {

// What the command line asks for.
struct Launch {
  // Nothing after --help, which it answers. Throws std::invalid_argument, in one line, for a bad flag.
  static std::optional<Launch> parse(int argc, const char* const* argv);

  // The shipped settings, then the --config file, then the flags. Throws as `parse` does.
  app::Settings readSettings(const std::string& resourceFolder) const;

  std::optional<app::Market> market;
  platform::DeviceKind device = platform::DeviceKind::Desktop;
  std::string server, dataDir, config;
  platform::PixelSize size{1280, 720};
};

}  // namespace parlor
