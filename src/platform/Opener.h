#pragma once

#include <string>

namespace platform {

// Hands an address to the system's browser, or to the app registered for its scheme.
class Opener {
 public:
  virtual ~Opener() = default;

  // False when it is no address or nothing could be started.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace platform
