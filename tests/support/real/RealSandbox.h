#pragma once

#include <string>

#include "base/Json.h"
#include "sandbox/Accounts.h"
#include "support/real/Process.h"

namespace support {

// The parlor-sandbox program, listening on a free port.
class RealSandbox {
 public:
  // `announcements` is the settings' "sandbox" object.
  explicit RealSandbox(std::string dataFolder, const base::Json& announcements = base::Json::object());

  const std::string& url() const { return url_; }
  // What it has saved so far.
  sandbox::Accounts accounts() const { return sandbox::Accounts(dataFolder_); }
  // Gives its exit code.
  int stop(int signal) { return process_.stop(signal); }

 private:
  const std::string dataFolder_;
  TempFiles scratch_;
  Process process_;
  std::string url_;
};

}  // namespace support
