/*
 * Reads and lists source files, takes checksums and writes results, throwing on input it can't
 * accept. readJson() builds on readFile() and refuses repeated keys during the parse itself, while
 * expectKeys() is a separate check that callers run on an object once it is parsed.
 */
#include "baker/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace baker {

std::string readFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) fail("cannot read {}", path.string());
  // The length is fixed up front and read() fails if fewer bytes arrive, so a file that shrinks
  // meanwhile is refused, not padded with zeros.
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", path.string());
  return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const Path draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so a late write error shows before the rename, and the old file
  // then stays as it was.
  file.close();
  if (!file) fail("cannot write {}", path.string());
  std::filesystem::rename(draft, path);
}

std::vector<Path> filesBelow(const Path& folder) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The directory iterator promises no order.
  std::ranges::sort(files);
  return files;
}

std::string digest(std::string_view bytes) {
  g_autofree gchar* hex =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  return hex;
}

Json readJson(const Path& path) {
  // One set of keys for each object still open, the innermost last: {"a": {"a": 1}} passes, {"a":
  // 1, "a": 2} fails.
  std::vector<std::set<std::string>> openObjects;
  const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
    if (event == Json::parse_event_t::object_end) openObjects.pop_back();
    if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second) {
      fail("the key {} is given twice in one object", parsed.dump());
    }
    return true;
  };
  return within(path.filename().string(), [&] { return Json::parse(readFile(path), refuseRepeatedKeys, true, true); });
}

void expectKeys(const Json& object, std::initializer_list<std::string_view> known) {
  if (!object.is_object()) fail("expected an object, found {}", object.dump());
  for (const auto& item : object.items()) {
    if (std::ranges::find(known, item.key()) == known.end()) fail("unknown key \"{}\"", item.key());
  }
}

}  // namespace baker
