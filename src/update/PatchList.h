#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace update {

enum class PatchAct {
  Replace,  // takes the place of the packaged resource of the same name
  Load,     // a ZIP archive of texts and styles
  Other,
};

struct PatchEntry {
  std::string name;
  std::string path;  // its folder, relative to the patch folder
  std::string code;  // the MD5 of its bytes, and its name on the host
  PatchAct act = PatchAct::Other;

  std::string place() const { return path + name; }
};

// What the patch host publishes for one app version.
struct PatchList {
  std::string ver;  // a.b.c of the app, then the number of the patch
  std::vector<PatchEntry> stage;

  // Nothing for a text that is no list, and for a list with an entry that could leave the patch folder or whose code is
  // no MD5.
  static std::optional<PatchList> parse(std::string_view text);
};

// The first components, two decimal places each: 2.0.6.3 gives 2000603, and 2000600 over three components.
std::int64_t getVersionNum(std::string_view version, int components = 4);

}  // namespace update
