#pragma once

#include <span>
#include <string>

#include "platform/NativeCalls.h"
#include "support/real/Landmark.h"
#include "support/real/Process.h"
#include "support/real/VirtualDisplay.h"

namespace support {

// The parlor program in a real window. It is known only from outside: by its log, its picture and its files.
class RealClient : public Process {
 public:
  // Only a debug build logs, and only a shipped one signs a returning player in without a tap.
  enum class Build { debug, shipped };

  struct Options {
    std::string server, dataFolder;
    platform::DeviceKind device = platform::DeviceKind::Android;
    Build build = Build::debug;
    std::string market = "en";
  };

  RealClient(const VirtualDisplay& display, const Options& options);

  bool hasLogged(std::string_view text) const { return errors().find(text) != std::string::npos; }
  bool hasReceived(int command) const;
  bool shows(const Landmark& landmark) const { return landmark.matches(display_.read(landmark.area)); }

  // A wait that fails leaves a picture of the window in the build folder.
  void await(const std::string& what, const std::function<bool()>& condition) override;
  // Clicks the landmarks in order, each once the window shows it, and returns when it has arrived.
  void follow(std::span<const Landmark> way, const std::function<bool()>& arrived);

 private:
  const VirtualDisplay& display_;
};

}  // namespace support
