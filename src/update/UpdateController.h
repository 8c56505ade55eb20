#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "update/PatchList.h"
#include "update/UpdateConfig.h"

namespace platform {
class Files;
class NativeCalls;
class Resources;
}  // namespace platform

namespace update {

// Keeps the installed patch: verifies it at start-up, puts it ahead of the packaged resources, and swaps in a new one.
class UpdateController {
 public:
  struct Ports {
    platform::Files& files;
    platform::Resources& resources;
    platform::Http& http;
    platform::NativeCalls& native;
  };
  struct Options {
    std::string market;      // "th", "id", "en" or "cn"
    std::string appVersion;  // counts where the native layer reports none
  };

  // The search order that the resources have by now is taken as the packaged one.
  UpdateController(Ports ports, Options options);

  // Start-up, first step: drops a patch that is damaged, incomplete or made for another version of the app.
  void needUpdate();
  // Start-up, second step: loads the patch's archives.
  void checkUpdateFile();
  void clearUpdDir();

  // A new patch is gathered aside, file by file, and then installed as a whole. Each step tells whether it worked.
  bool beginStaging(std::string_view listText);
  bool stage(const PatchEntry& entry, std::string_view bytes);
  bool installStaged(const PatchList& list);
  void dropStaged();

  // A GET whose reply may hold at most `sizeLimit` bytes.
  platform::Http::Id requestFromServer(std::string url, std::size_t sizeLimit, platform::Http::Completion completion);
  void cancelRequest(platform::Http::Id id) { ports_.http.cancel(id); }

  const UpdateConfig& conf() const { return conf_; }
  const PatchList& getCurFileList() const { return current_; }
  // The list in the patch folder.
  std::optional<PatchList> getUpdateConfig() const;
  // The version of a game's own patch; "0" without one.
  std::string getCurVersion(int gameId) const;
  // The version of a game that has a folder of its own; 0 without one.
  int getGameVersion(int gameId) const;

 private:
  std::optional<PatchList> readList(const std::string& path) const;
  std::optional<std::string> nativeVersion(std::string_view androidMethod) const;
  void makeFolders();
  bool isSound(const PatchList& list);
  bool loadArchives(const PatchList& list);
  bool search(const std::vector<std::string>& archives);

  Ports ports_;
  UpdateConfig conf_;
  std::vector<std::string> packagedRoots_;
  std::string appVersion_;
  PatchList default_;
  PatchList current_;
};

}  // namespace update
