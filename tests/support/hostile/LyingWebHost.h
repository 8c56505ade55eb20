#pragma once

#include <map>

#include "base/Random.h"
#include "support/soak/WatchedPhone.h"

namespace hostile {

// While it lies, the sandbox's web host does what it is asked but gives some of its replies the wrong shape.
class LyingWebHost {
 public:
  LyingWebHost(soak::WatchedPhone& phone, std::uint64_t seed);
  ~LyingWebHost();

  void startLying();
  void stopLying() { share_ = 0; }

 private:
  void pass(const std::string& name, std::string& body);

  soak::WatchedPhone& phone_;
  base::Random random_;
  double share_ = 0;
  std::map<std::string, int> lies_;  // by command or path
};

}  // namespace hostile
