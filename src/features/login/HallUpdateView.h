#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Label.h"
#include "update/PatchDownload.h"

namespace login {

// Runs the hot update and shows how far it has come. Removing the view cancels the pass.
class HallUpdateView : public engine::Node {
 public:
  // The callback runs however the pass ends: an update never blocks the way to the login.
  void startUpdate(std::function<void()> callback, const std::string& hotfix, const std::string& version);

 private:
  void onCleanup() override { download_.reset(); }
  void showProgress();
  void say(std::string_view key);
  void onUpdateEnd(update::PatchOutcome outcome);
  void exitUpdate(update::PatchOutcome outcome);

  std::function<void()> callback_;
  std::optional<update::PatchDownload> download_;
  engine::Ref<engine::Label> txtprogress_;
};

}  // namespace login
