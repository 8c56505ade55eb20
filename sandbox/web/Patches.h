#pragma once

#include <string>
#include <vector>

namespace sandbox {

class WebHost;

inline constexpr const char* kPatchPath = "/hotfix/";

struct PatchFile {
  std::string path;  // its folder below the patch folder, with a closing slash
  std::string name;
  std::string bytes;
  std::string act = "replace";  // or "load", for an archive
};

// Offers the patch `ver` (a.b.c.d) to clients of `appVersion` (a.b.c). The list is then the host's file at kPatchPath
// plus the app version, and each file the one at kPatchPath plus its MD5, where a test may spoil or erase them.
void publishPatch(WebHost& web, const std::string& appVersion, const std::string& ver,
                  const std::vector<PatchFile>& files);

// Offers a folder's files as the patch of that number: ZIP files as archives, all others in place of the resources
// of the same paths.
void publishFolder(WebHost& web, const std::string& appVersion, int number, const std::string& folder);

}  // namespace sandbox
