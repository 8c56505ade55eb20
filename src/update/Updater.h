#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "platform/Http.h"
#include "update/VersionFile.h"

namespace platform {
class Files;
class Resources;
}  // namespace platform

namespace update {

enum class Connection { None, Mobile, Wifi };

struct UpdaterEvent {
  enum class Code {
    Finished = 1,
    Progress = 2,  // total, received
    Offline = 3,
    BadStatus = 4,  // detail: the HTTP status
    Failed = 5,     // detail: the transport's code, or -1
    NeedsNewApp = 6,
    NotOnWifi = 7,  // total; call proceed to download all the same
  };

  Code code;
  int detail = 0;
  std::int64_t total = 0, received = 0;
  std::function<void()> proceed;
};

// A self-contained updater that works from version files instead of patch lists. It gathers the changed files in a
// staging folder, several at a time, and then swaps that folder in.
class Updater {
 public:
  struct Host {
    platform::Files& files;
    platform::Resources& resources;
    platform::Http& http;
    std::vector<std::string> packagedRoots;
    std::function<Connection()> connection;
    std::function<void(const std::string& sceneName)> enterScene;
    std::function<void()> purgeCaches;
    std::function<void(const std::string&)> print;
  };
  using Callback = std::function<void(const UpdaterEvent&)>;

  explicit Updater(Host host);
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;
  ~Updater();

  // The first call settles the installed files and enters the scene again; a later one asks the server.
  void init(std::string sceneName, const std::string& headUrl, Callback callback);
  // Once a frame.
  void update();

  // The end of the names of the archives built for this processor.
  static std::string archiveSuffix();

 private:
  struct Download {
    std::string path;
    VersionFile::Asset asset;
    platform::Http::Id request = 0;
    std::int64_t received = 0;
  };
  using Downloads = std::list<Download>;

  void settle();
  void search(const std::vector<std::string>& packages);
  std::optional<VersionFile> localVersion() const;
  void ask(std::string url, base::Seconds timeout, std::function<void(const std::string&)> onBody);
  void checkVersion(const std::string& body);
  void listChanges(const VersionFile& local);
  bool isNeeded(const std::string& path, const VersionFile::Asset& asset) const;
  bool carryOver(const std::string& path, const VersionFile::Asset& asset);
  void startDownloads();
  void driveDownloads();
  void request(Downloads::iterator download);
  void countBytes(Download& download, std::int64_t received);
  void install();
  void finish();
  void cancel();
  void report(const UpdaterEvent& event) const;

  Host host_;
  std::string installed_, staging_;
  bool inited_ = false;
  std::optional<std::string> sceneToEnter_;
  Callback callback_;
  std::string baseUrl_;
  VersionFile server_;
  platform::Http::Id question_ = 0;
  Downloads downloads_;
  bool downloading_ = false;
  int failures_ = 0;
  std::int64_t total_ = 0, received_ = 0;
  base::Lifetime run_;
};

}  // namespace update
