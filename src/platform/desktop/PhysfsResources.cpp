/*
 * Serves files from a list of mounted folders and archives through PhysicsFS. The constructor
 * starts the library and mounts the roots, and setSearchOrder later swaps them for others; lookups
 * go through the roots in order, so an earlier one hides a later one's file of the same path.
 * roots_ keeps the roots that did mount, which is what the next swap has to unmount.
 */
#include "platform/desktop/PhysfsResources.h"

#include <physfs.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr int kAppend = 1;
constexpr PHYSFS_sint64 kLargestFile = 256 << 20;  // an archive can announce any size

}  // namespace

PhysfsResources::PhysfsResources(const std::vector<std::string>& roots) {
  if (!PHYSFS_init(nullptr)) {
    throw std::runtime_error(std::string("cannot read resources: ") + PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
  }
  setSearchOrder(roots);
}

PhysfsResources::~PhysfsResources() { PHYSFS_deinit(); }

std::vector<std::string> PhysfsResources::setSearchOrder(const std::vector<std::string>& roots) {
  for (const auto& root : roots_) PHYSFS_unmount(root.c_str());
  std::vector<std::string> mounted;
  std::vector<std::string> failed;
  // A root that cannot be mounted goes back to the caller and does not stop those after it.
  for (const auto& root : roots) (PHYSFS_mount(root.c_str(), nullptr, kAppend) ? mounted : failed).push_back(root);
  roots_ = std::move(mounted);
  return failed;
}

bool PhysfsResources::exists(const std::string& path) const {
  PHYSFS_Stat status;
  return PHYSFS_stat(path.c_str(), &status) && status.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> PhysfsResources::read(const std::string& path) const {
  if (!exists(path)) return std::nullopt;
  const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(path.c_str()), PHYSFS_close);
  const auto size = file ? PHYSFS_fileLength(file.get()) : -1;
  // A failed open counts as size -1 and ends here too, before memory is taken for the bytes.
  if (size < 0 || size > kLargestFile) return std::nullopt;
  std::string bytes(size, '\0');
  if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != size) return std::nullopt;
  return bytes;
}

std::vector<std::string> PhysfsResources::list(const std::string& folder) const {
  const std::unique_ptr<char*, void (*)(void*)> found(PHYSFS_enumerateFiles(folder.c_str()), PHYSFS_freeList);
  std::vector<std::string> names;
  // The list ends in a null pointer; a failed listing is itself null and gives no names.
  for (char** name = found.get(); name && *name; ++name) names.emplace_back(*name);
  std::ranges::sort(names);
  return names;
}

}  // namespace platform
