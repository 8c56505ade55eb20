/*
 * Brings the installed files up to the server's version in runs that init starts and update drives
 * frame by frame. A run asks for the base address, then for the version file, lists what differs,
 * gathers it in staging_ and swaps that folder in for installed_. Completions only change the
 * download list and its counters; starting requests, giving up and installing are left to update.
 * cancel ends a run but keeps the staged files, so the next run can use them.
 */
#include "update/Updater.h"

#include <algorithm>

#include "base/Text.h"
#include "base/Url.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "update/UpdateConfig.h"
#include "update/Verification.h"

namespace update {
namespace {

using Code = UpdaterEvent::Code;

constexpr const char* kVersionFile = "version.json";
constexpr base::Seconds kHeadTimeout = 15s, kVersionTimeout = 30s, kShortestFileTimeout = 10s;
constexpr double kSlowestBytesPerSecond = 10240;
constexpr int kMostInFlight = 5, kMostFailures = 5;
constexpr int kGaveUp = -1;

// Slashes stay as they are so that the path keeps its folders. The rest is encoded one byte at a
// time.
std::string escapedPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    const bool plain = c == '/' || c == '_';
    escaped += plain ? std::string(1, c) : c == ' ' ? "%20" : base::encodeURI({&c, 1});
  }
  return escaped;
}

}  // namespace

// The folders are read from host_, not from the argument that was moved; host_ must stay declared
// before them.
Updater::Updater(Host host)
    : host_(std::move(host)),
      installed_(host_.files.writablePath() + "URes/"),
      staging_(host_.files.writablePath() + "UTmp/") {}

// Callbacks of open requests hold this, so they are cancelled before the object goes.
Updater::~Updater() { cancel(); }

std::string Updater::archiveSuffix() {
#ifdef __aarch64__
  return "64.zip";
#else
  return "32.zip";
#endif
}

// The first call only settles the files and leaves the scene to the next update; it reports no
// event and does not use headUrl. Since finish clears inited_, the call after a finished run does
// the same again, while after a failure the next call asks the server.
void Updater::init(std::string sceneName, const std::string& headUrl, Callback callback) {
  cancel();
  callback_ = std::move(callback);
  if (!inited_) {
    inited_ = true;
    settle();
    sceneToEnter_ = std::move(sceneName);
    return;
  }
  if (host_.connection() == Connection::None) return report({Code::Offline});
  ask(headUrl, kHeadTimeout, [this](const std::string& head) {
    // The reply is itself the base address; a line break left at its end would land in the middle
    // of each later one.
    baseUrl_ = base::replaceAll(base::replaceAll(head, "\r", ""), "\n", "");
    if (!base::isWebUrl(baseUrl_)) return report({Code::Failed, kGaveUp});
    ask(baseUrl_ + "/" + kVersionFile, kVersionTimeout, [this](const std::string& body) { checkVersion(body); });
  });
}

void Updater::update() {
  // The name is taken out before the scene is entered, so the scene is entered once even if it
  // calls init again.
  if (const auto scene = std::exchange(sceneToEnter_, std::nullopt)) {
    search(localVersion().value_or(VersionFile()).packages);
    host_.print("== restarting scene");
    host_.enterScene(*scene);
  } else if (downloading_) {
    driveDownloads();
  }
}

// An update that a newer package has overtaken is deleted, and so is a half-deleted one.
void Updater::settle() {
  // With only the packaged roots in the order, localVersion reads the packaged file and not the
  // installed one. An installed 1.2.3 is deleted beside a packaged 1.3.0, but stays beside a
  // packaged 1.2.3.
  host_.resources.setSearchOrder(host_.packagedRoots);
  const auto packaged = localVersion().value_or(VersionFile());
  const auto installed = VersionFile::parse(host_.files.read(installed_ + kVersionFile).value_or(""));
  if (!installed || isOlder(installed->EngineVersion, packaged.EngineVersion) ||
      isOlder(installed->GameVersion, packaged.GameVersion)) {
    host_.files.rmdir(installed_);
  }
  search({});
}

// Each archive comes from the first folder that has it, the installed one before the packaged
// ones, and goes to the front. On a 64-bit ARM build packages a and b give b64.zip, a64.zip, the
// installed folder and then the packaged roots. A package found nowhere is left out.
void Updater::search(const std::vector<std::string>& packages) {
  std::vector<std::string> folders{installed_};
  folders.insert(folders.end(), host_.packagedRoots.begin(), host_.packagedRoots.end());

  auto roots = folders;
  for (const auto& package : packages) {
    const auto archiveIn = [&](const std::string& folder) {
      return folder + (folder.ends_with('/') ? "" : "/") + package + archiveSuffix();
    };
    const auto holder =
        std::ranges::find_if(folders, [&](auto& each) { return host_.files.isFileExist(archiveIn(each)); });
    if (holder != folders.end()) roots.insert(roots.begin(), archiveIn(*holder));
  }
  host_.resources.setSearchOrder(roots);
}

// The answer depends on the search order in force: once search has run, an installed version file
// hides the packaged one.
std::optional<VersionFile> Updater::localVersion() const {
  return VersionFile::parse(host_.resources.read(kVersionFile).value_or(""));
}

void Updater::ask(std::string url, base::Seconds timeout, std::function<void(const std::string&)> onBody) {
  question_ = host_.http.send({.url = std::move(url), .timeout = timeout, .sizeLimit = kLargestListing},
                              [this, onBody = std::move(onBody)](platform::HttpResponse response) {
                                // Cleared before anything is called, since onBody may ask the next
                                // question and store its id here.
                                question_ = 0;
                                if (response.error != 0) return report({Code::Failed, response.error});
                                if (!response.ok()) return report({Code::BadStatus, response.status});
                                onBody(response.body);
                              });
}

void Updater::checkVersion(const std::string& body) {
  const auto local = localVersion();
  auto server = VersionFile::parse(body);
  if (!local || !server) return report({Code::Failed, kGaveUp});
  if (isOlder(local->EngineVersion, server->EngineVersion)) return report({Code::NeedsNewApp});
  if (!isOlder(local->GameVersion, server->GameVersion)) {
    host_.print("== no need update");
    return finish();
  }
  // The version file is staged along with the rest, so the swap installs it too.
  if (!host_.files.write(staging_ + kVersionFile, body)) return report({Code::Failed, kGaveUp});

  server_ = std::move(*server);
  listChanges(*local);
  if (host_.connection() == Connection::Wifi) return startDownloads();
  // proceed does nothing once cancel has renewed run_, or when the downloads are already running.
  report({.code = Code::NotOnWifi, .total = total_, .proceed = [this, run = base::Owner(run_)] {
            if (run.alive() && !downloading_) startDownloads();
          }});
}

void Updater::listChanges(const VersionFile& local) {
  total_ = 0;
  for (const auto& [path, asset] : server_.asserts) {
    const auto known = local.asserts.find(path);
    const bool unchanged = known != local.asserts.end() && known->second.md5 == asset.md5;
    // An unchanged file is skipped if it can be carried over, a changed one if it is not needed.
    // Only the rest counts towards total_.
    if (unchanged ? carryOver(path, asset) : !isNeeded(path, asset)) continue;
    downloads_.push_back({path, asset});
    total_ += asset.size;
  }
}

// Archives for the other word size are not fetched. A file staged by an earlier run is kept if its
// digest still fits, so a broken-off update resumes.
bool Updater::isNeeded(const std::string& path, const VersionFile::Asset& asset) const {
  if (path.ends_with(".zip") && !path.ends_with(archiveSuffix())) return false;
  return !checkFile(host_.files, staging_ + path, asset.md5);
}

// Sees that an unchanged file survives the swap; false when it has to be fetched again.
bool Updater::carryOver(const std::string& path, const VersionFile::Asset& asset) {
  // The swap deletes installed_, so an installed copy must be put into staging_. Without such a
  // copy the file may lie in the packaged resources, be staged already or not be needed here.
  const auto bytes = host_.files.read(installed_ + path);
  if (!bytes) return host_.resources.exists(path) || !isNeeded(path, asset);
  return hasCode(*bytes, asset.md5) && host_.files.write(staging_ + path, *bytes);
}

void Updater::startDownloads() {
  downloading_ = true;
  failures_ = 0;
  received_ = 0;
  report({.code = Code::Progress, .total = total_});
}

// Starts at most one request per call, so five in flight take five frames to build up. An empty
// list, even right after startDownloads, leads straight to install.
void Updater::driveDownloads() {
  if (downloads_.empty()) return install();

  const auto inFlight = std::ranges::count_if(downloads_, [](const Download& each) { return each.request != 0; });
  // A success lowers the count, so one that arrives while the last requests run out brings 5 down
  // to 4, and downloading goes on.
  if (failures_ >= kMostFailures) {
    // Nothing new is started, or failing requests could keep one another in flight for ever.
    if (inFlight > 0) return;
    cancel();
    return report({Code::Failed, kGaveUp});
  }
  const auto waiting = std::ranges::find(downloads_, platform::Http::Id{0}, &Download::request);
  if (inFlight < kMostInFlight && waiting != downloads_.end()) request(waiting);
}

void Updater::request(Downloads::iterator download) {
  // The time allowed grows with the size: 1,048,576 bytes at 10,240 a second get about 102
  // seconds, and up to 102,400 bytes get the minimum of 10.
  platform::HttpRequest request{
      .url = baseUrl_ + "/" + escapedPath(download->path),
      .timeout = std::max(kShortestFileTimeout, base::Seconds(download->asset.size / kSlowestBytesPerSecond)),
      .onProgress = [this, download](std::int64_t received, std::int64_t) {
        countBytes(*download, received);
        report({.code = Code::Progress, .total = total_, .received = received_});
      }};
  // The iterator stays valid while other downloads are erased, because the container is a list.
  // Setting request to 0 puts a failed file back among the waiting ones, so it is tried again.
  download->request = host_.http.send(std::move(request), [this, download](platform::HttpResponse response) {
    download->request = 0;
    const bool saved = response.ok() && hasCode(response.body, download->asset.md5) &&
                       host_.files.write(staging_ + download->path, response.body);
    // A failed try takes its partial bytes back out of the total. This has to come before erase,
    // which ends the download.
    countBytes(*download, saved ? std::ssize(response.body) : 0);
    failures_ = std::max(0, failures_ + (saved ? -1 : 1));
    if (saved) downloads_.erase(download);
  });
}

// Adds only the difference to the last count: reports of 300 and then 500 add 300 and 200, and a
// later 0 takes off 500.
void Updater::countBytes(Download& download, std::int64_t received) {
  received_ += received - std::exchange(download.received, received);
}

void Updater::install() {
  // Clears downloading_, so that update does not try the swap again after a failure.
  cancel();
  auto& files = host_.files;
  host_.resources.setSearchOrder(host_.packagedRoots);
  // The version file goes first: if the app stops midway, settle finds a folder without one and
  // deletes it.
  const bool swapped =
      files.remove(installed_ + kVersionFile) && files.rmdir(installed_) && files.rename(staging_, installed_);
  if (!swapped) return report({Code::Failed, kGaveUp});
  search(server_.packages);
  host_.purgeCaches();
  finish();
}

void Updater::finish() {
  // Reset before the report, since the callback may call init at once.
  inited_ = false;
  report({Code::Finished});
}

void Updater::cancel() {
  if (question_ != 0) host_.http.cancel(std::exchange(question_, 0));
  for (const auto& download : downloads_) {
    if (download.request != 0) host_.http.cancel(download.request);
  }
  downloads_.clear();
  downloading_ = false;
  run_.renewLifetime();
}

void Updater::report(const UpdaterEvent& event) const {
  // A copy, since the callback may start the next run.
  const auto callback = callback_;
  callback(event);
}

}  // namespace update
