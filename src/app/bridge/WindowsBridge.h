#pragma once

#include "app/bridge/BridgeAdapter.h"

namespace app {

// The desktop: it runs as the edition that the build settings name, and has no picture picker.
class WindowsBridge : public BridgeAdapter {
 public:
  WindowsBridge(platform::NativeCalls& calls, std::optional<std::string> packageName)
      : BridgeAdapter(calls), packageName_(std::move(packageName)) {}

  std::optional<std::string> getPackageName() override { return packageName_; }
  void pickImage(base::Owner owner, OutcomeCallback callback) override {
    if (owner.alive()) callback(false, "error");
  }

 private:
  std::optional<std::string> packageName_;
};

}  // namespace app
