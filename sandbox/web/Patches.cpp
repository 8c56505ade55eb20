/*
 * Turns files into entries of the web host's file table that clients can fetch as a patch.
 * publishFolder() collects a folder's files and passes them to publishPatch(), which stores each
 * under its digest and then the list naming them under the app version.
 */
#include "sandbox/web/Patches.h"

#include <filesystem>

#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/ReadFile.h"
#include "sandbox/web/WebHost.h"

namespace sandbox {

void publishPatch(WebHost& web, const std::string& appVersion, const std::string& ver,
                  const std::vector<PatchFile>& files) {
  std::vector<std::string> stage;
  for (const PatchFile& file : files) {
    // Named by content, so files with equal bytes share one entry.
    const std::string code = base::md5Hex(file.bytes);
    web.files[kPatchPath + code] = file.bytes;
    stage.push_back(
        base::fill(R"({name = "%s", path = "%s", code = "%s", act = "%s"})", file.name, file.path, code, file.act));
  }
  // Publishing again for the same app version replaces its list.
  web.files[kPatchPath + appVersion] =
      base::fill(R"(return {ver = "%s", stage = {%s}, remove = {}})", ver, base::join(stage, ", "));
}

void publishFolder(WebHost& web, const std::string& appVersion, int number, const std::string& folder) {
  std::vector<PatchFile> files;
  std::error_code unreadable;
  // With the error code, a folder that can't be opened gives no entries, and so an empty patch.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
    auto bytes = readFile(entry.path());
    if (!bytes) continue;
    const bool archive = entry.path().extension() == ".zip";
    // The file img/a.png becomes path "res/img/" and name "a.png"; joining with an empty part adds
    // the closing slash.
    const auto place = (archive ? "archives" : "res") / std::filesystem::relative(entry.path(), folder);
    files.push_back({place.parent_path() / "", place.filename(), std::move(*bytes), archive ? "load" : "replace"});
  }
  publishPatch(web, appVersion, base::fill("%s.%d", appVersion, number), files);
}

}  // namespace sandbox
