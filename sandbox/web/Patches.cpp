#include "sandbox/web/Patches.h"

#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/web/WebHost.h"

namespace sandbox {

void publishPatch(WebHost& web, const std::string& appVersion, const std::string& ver,
                  const std::vector<PatchFile>& files) {
  std::vector<std::string> stage;
  for (const PatchFile& file : files) {
    const std::string code = base::md5Hex(file.bytes);
    web.files[kPatchPath + code] = file.bytes;
    stage.push_back(
        base::fill(R"({name = "%s", path = "%s", code = "%s", act = "%s"})", file.name, file.path, code, file.act));
  }
  web.files[kPatchPath + appVersion] =
      base::fill(R"(return {ver = "%s", stage = {%s}, remove = {}})", ver, base::join(stage, ", "));
}

}  // namespace sandbox
