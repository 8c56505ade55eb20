/*
 * Serves resources from the hall's patch folder ahead of the packaged ones while the patch fits
 * the app and its files match their codes. At start-up needUpdate repairs or rejects what is on
 * disk, then checkUpdateFile opens its archives; a rejected patch leaves the packaged resources
 * and default_. A new patch passes through beginStaging, stage for each file and installStaged,
 * which moves the gathered folder into place by renames. The list file marks a patch as present,
 * so it is removed first and put in place last.
 */
#include "update/UpdateController.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/Digest.h"
#include "base/Text.h"
#include "base/Version.h"
#include "platform/Files.h"
#include "platform/NativeCalls.h"
#include "platform/Resources.h"
#include "update/Verification.h"

namespace update {
namespace {

constexpr base::Seconds kRequestTimeout = 15s;
constexpr const char* kUnknownVersion = "1.0.0";
constexpr const char* kGameVersionFile = "version";
constexpr int kSearchedGame = 2;

using CodesByPlace = std::map<std::string, std::string>;

// Keys are relative to root, such as "res/a/b.png". A file that cannot be read gets no key, so its
// entry later counts as missing.
void collectCodes(const platform::Files& files, const std::string& root, const std::string& folder,
                  CodesByPlace& codes) {
  for (const auto& entry : files.list(root + folder)) {
    const auto place = folder + entry.name;
    if (entry.isDirectory) {
      collectCodes(files, root, place + "/", codes);
    } else if (const auto bytes = files.read(root + place)) {
      codes[place] = base::md5Hex(*bytes);
    }
  }
}

// A file that lies at the wrong place goes to the first entry that lacks those bytes; a file nobody wants is deleted.
// Gives the entries that are still unaccounted for.
CodesByPlace checkResource(platform::Files& files, const std::string& root, const PatchList& list) {
  CodesByPlace strays, missing;
  collectCodes(files, root, "res/", strays);
  for (const auto& entry : list.stage) missing[entry.place()] = base::toLower(entry.code);
  // A file with the right bytes at the right place leaves both maps. With the right place but
  // other bytes it stays a stray, and its entry stays missing.
  std::erase_if(strays, [&](const auto& file) {
    const auto wanted = missing.find(file.first);
    if (wanted == missing.end() || wanted->second != file.second) return false;
    missing.erase(wanted);
    return true;
  });

  std::vector<std::pair<std::string, std::string>> moves;
  for (const auto& [place, code] : strays) {
    const auto entry = std::ranges::find_if(list.stage, [&, &code = code](const PatchEntry& each) {
      return missing.contains(each.place()) && base::toLower(each.code) == code;
    });
    if (entry == list.stage.end()) {
      files.remove(root + place);
    } else if (files.mkdir(root + entry->path)) {
      moves.emplace_back(place, entry->place());
    }
  }
  // The renames wait until the deletions are done. If res/a moved onto an unwanted res/b at once,
  // the loop would reach res/b next and delete the newcomer.
  for (const auto& [from, to] : moves) files.rename(root + from, root + to);
  // Entries that a move has just filled are still in here; isSound reads those files again.
  return missing;
}

}  // namespace

// Members are set in the order of their declaration: nativeVersion needs ports_, and search in the
// body needs conf_ and packagedRoots_. The packaged order has to be read before search replaces
// it, or the patch folders would count as packaged.
UpdateController::UpdateController(Ports ports, Options options)
    : ports_(ports),
      conf_(ports.files.writablePath(), options.market),
      packagedRoots_(ports.resources.searchOrder()),
      appVersion_(nativeVersion("getGameVersion").value_or(options.appVersion)),
      default_{.ver = nativeVersion("getAppVersion").value_or(kUnknownVersion)},
      current_(default_) {
  makeFolders();
  search({});
}

// The versions are compared first because isSound moves and deletes files. A missing list ends in
// clearUpdDir too, so current_ is settled either way.
void UpdateController::needUpdate() {
  dropStaged();
  const auto list = getUpdateConfig();
  if (list && getVersionNum(list->ver, 3) == getVersionNum(appVersion_, 3) && isSound(*list)) {
    current_ = *list;
  } else {
    clearUpdDir();
  }
}

// Relies on the current_ that needUpdate has settled. Archives are loaded only if the native layer
// reports a version below that of the list: with app 1.2.0 and list 1.2.3 they are, at equal
// versions they are not.
void UpdateController::checkUpdateFile() {
  const auto version = nativeVersion("getGameVersion");
  if (version && base::Version(*version) < base::Version(current_.ver) && !loadArchives(current_)) clearUpdDir();
}

void UpdateController::clearUpdDir() {
  // The list goes first: files without one are never served, whenever the app is killed.
  ports_.files.remove(conf_.Lobby_List_file);
  ports_.files.rmdir(conf_.UpdatePath);
  makeFolders();
  search({});
  current_ = default_;
}

// The list is written under its temporary name, so the folder does not yet count as a patch when
// installStaged renames it into place.
bool UpdateController::beginStaging(std::string_view listText) {
  dropStaged();
  return ports_.files.write(conf_.stagingPath + UpdateConfig::UPDATE_LIST_FILE_NAME_TEMP, listText);
}

bool UpdateController::stage(const PatchEntry& entry, std::string_view bytes) {
  return hasCode(bytes, entry.code) && ports_.files.write(conf_.stagingPath + entry.place(), bytes);
}

// Each step of the swap runs only if the one before it worked. After a failure the old patch is
// not restored: clearUpdDir goes back to the packaged resources.
bool UpdateController::installStaged(const PatchList& list) {
  auto& files = ports_.files;
  ports_.resources.setSearchOrder(packagedRoots_);
  // The last rename makes the patch count: until then the folder has no list.
  const bool swapped = files.remove(conf_.Lobby_List_file) && files.rmdir(conf_.UpdatePath) &&
                       files.rename(conf_.stagingPath, conf_.UpdatePath) &&
                       files.rename(conf_.UpdatePath + UpdateConfig::UPDATE_LIST_FILE_NAME_TEMP, conf_.Lobby_List_file);
  // The swap has replaced the whole folder, so its two subfolders may be gone; search needs the
  // first of them.
  makeFolders();
  if (!swapped || !loadArchives(list)) {
    clearUpdDir();
    return false;
  }
  current_ = list;
  return true;
}

void UpdateController::dropStaged() { ports_.files.rmdir(conf_.stagingPath); }

platform::Http::Id UpdateController::requestFromServer(std::string url, std::size_t sizeLimit,
                                                       platform::Http::Completion completion) {
  return ports_.http.send({.url = std::move(url), .timeout = kRequestTimeout, .sizeLimit = sizeLimit},
                          std::move(completion));
}

std::optional<PatchList> UpdateController::getUpdateConfig() const { return readList(conf_.Lobby_List_file); }

std::string UpdateController::getCurVersion(int gameId) const {
  const auto list = readList(conf_.Game_List_File(gameId));
  return list ? list->ver : "0";
}

// The version file must be readable even if the row holds a fixed number, whose value then wins
// over the file's text.
int UpdateController::getGameVersion(int gameId) const {
  const auto row = conf_.m_configs.find(gameId);
  if (row == conf_.m_configs.end()) return 0;
  const auto text = ports_.files.read(row->second.game + kGameVersionFile);
  if (!text) return 0;
  if (const int* fixed = std::get_if<int>(&row->second.version)) return *fixed;
  return base::Json(*text).asInt();
}

std::optional<PatchList> UpdateController::readList(const std::string& path) const {
  return PatchList::parse(ports_.files.read(path).value_or(""));
}

// On iOS the argument is ignored, so the app version and the default patch version come from the
// same call. On other platforms than iOS and Android the callers' fallbacks apply.
std::optional<std::string> UpdateController::nativeVersion(std::string_view androidMethod) const {
  using namespace platform;
  auto& native = ports_.native;
  if (native.kind() == DeviceKind::Ios) return native.call(nativeClass::kIos, "getAppVersion").value.toString();
  if (native.kind() != DeviceKind::Android) return std::nullopt;
  const auto result = native.call(nativeClass::kFunction, androidMethod);
  // The logger does not exist yet.
  if (!result) std::fputs("error ret\n", stderr);
  return result.value.toString();
}

void UpdateController::makeFolders() {
  ports_.files.mkdir(conf_.UpdatePath_RES);
  ports_.files.mkdir(conf_.UpdatePath_RES_TMP);
}

// checkResource looks only below "res/" and does not strike out what it moves, so an entry it
// reports may still be in order. Reading that file once more decides; entries marked Other are not
// held against the patch.
bool UpdateController::isSound(const PatchList& list) {
  const auto unaccounted = checkResource(ports_.files, conf_.UpdatePath, list);
  return std::ranges::all_of(list.stage, [&](const PatchEntry& entry) {
    return entry.act == PatchAct::Other || !unaccounted.contains(entry.place()) ||
           checkFile(ports_.files, conf_.UpdatePath + entry.place(), entry.code);
  });
}

// Entries a and then b are searched as b, a.
bool UpdateController::loadArchives(const PatchList& list) {
  std::vector<std::string> archives;
  for (const auto& entry : list.stage) {
    // What is loaded later wins.
    if (entry.act == PatchAct::Load) archives.insert(archives.begin(), conf_.UpdatePath + entry.place());
  }
  return search(archives);
}

// False when one of the archives cannot be opened.
bool UpdateController::search(const std::vector<std::string>& archives) {
  auto roots = archives;
  roots.push_back(conf_.UpdatePath_RES);
  roots.push_back(conf_.GamePath_RES(kSearchedGame));
  roots.insert(roots.end(), packagedRoots_.begin(), packagedRoots_.end());
  // Only a refused archive makes the result false; a refused folder does not. Without archives the
  // result is therefore true.
  const auto refused = ports_.resources.setSearchOrder(roots);
  return std::ranges::find_first_of(refused, archives) == refused.end();
}

}  // namespace update
