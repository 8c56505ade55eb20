#pragma once

#include <functional>
#include <string>

#include "platform/Http.h"
#include "update/PatchList.h"

namespace update {

class UpdateController;

enum class PatchOutcome {
  NotOffered,  // no usable list, or one for a newer app
  UpToDate,
  Installed,
  Failed,
};

// One pass of the hot update: fetches the list for the running app, then its files one by one, and installs them.
// Destroying it cancels the pass and leaves the installed patch as it was.
class PatchDownload {
 public:
  struct Listener {
    std::function<void()> onAccepted;
    std::function<void(double percent)> onProgress;  // the share of files completed
    std::function<void()> onInstalling;
    std::function<void(PatchOutcome)> onEnd;  // exactly once; it may destroy the download
  };

  // `hotfix` is the host's base address; versions and codes are appended to it directly.
  PatchDownload(UpdateController& controller, std::string hotfix, std::string version, Listener listener);
  PatchDownload(const PatchDownload&) = delete;
  PatchDownload& operator=(const PatchDownload&) = delete;
  ~PatchDownload();

 private:
  using Step = void (PatchDownload::*)(const std::string& body);

  void fetch(const std::string& name, std::size_t sizeLimit, Step step, PatchOutcome onFailure);
  void checkVersion(const std::string& body);
  void startHotUpdate(const std::string& body);
  void fetchNextFile();
  void updateResource(const std::string& body);
  void updateFile();
  void end(PatchOutcome outcome);

  UpdateController& controller_;
  std::string hotfix_;
  std::string version_;
  Listener listener_;
  PatchList list_;
  std::size_t filesDone_ = 0;
  platform::Http::Id request_ = 0;
};

}  // namespace update
