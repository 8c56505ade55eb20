/*
 * Answers file requests with POSIX and std::filesystem calls and reports failure through return
 * values, while the constructor throws when the writable folder is unusable. A write goes through
 * a partial file beside its target, which is then renamed onto it, so a reader meets the old
 * content or the new. Both the constructor and mkdir lead to makeFolders, which works down the
 * path one folder at a time. The object holds nothing but the writable path.
 */
#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/Text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// mkostemp needs the six X at the very end and overwrites them with a unique name. As the suffix
// follows the whole path, the partial file lies in the target's folder, and the rename stays
// within one file system.
constexpr std::string_view kPartialSuffix = ".part-XXXXXX";

// One write may take fewer bytes than it was given: if 4 of 10 are taken, the next turn offers the
// other 6. An interrupted call gives -1 with EINTR, passes both tests and is tried again.
bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// The path without empty, "." and ".." parts; nothing when it climbs above its start.
std::optional<std::string> normalised(const std::string& path) {
  // "a/./b/../c" collects a and b, drops b and ends as "a/c", while "a/../.." finds nothing left
  // to drop and is refused. The root's slash is lost in the split, so the return puts it back.
  std::vector<std::string> parts;
  for (auto& part : base::split(path, "/")) {
    if (base::trim(part).empty() || part == ".") continue;
    if (part != "..") {
      parts.push_back(std::move(part));
    } else if (parts.empty()) {
      return std::nullopt;
    } else {
      parts.pop_back();
    }
  }
  return (path.starts_with('/') ? "/" : "") + base::join(parts, "/");
}

}  // namespace

std::error_code makeFolders(const std::string& folder) {
  constexpr mode_t kUserAlone = 0700;
  fs::path made;
  for (const fs::path& part : fs::path(folder)) {
    made /= part;
    std::error_code ignored;
    if (fs::is_directory(made, ignored)) continue;
    // EEXIST is let through because another process may have made the folder since the check. If a
    // plain file has the name instead, the last check of the whole path reports it.
    if (::mkdir(made.c_str(), kUserAlone) != 0 && errno != EEXIST) return {errno, std::generic_category()};
  }
  std::error_code error;
  return fs::is_directory(folder, error) ? std::error_code() : std::make_error_code(std::errc::not_a_directory);
}

DiskFiles::DiskFiles(const std::string& writableFolder) {
  std::error_code error = makeFolders(writableFolder);
  // Joining with "" adds the closing slash, so "/data/x" becomes "/data/x/" and a file name can be
  // appended directly.
  if (!error) writablePath_ = (fs::canonical(writableFolder, error) / "").string();
  if (!error && ::access(writablePath_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw std::runtime_error("cannot use the data folder " + writableFolder + ": " + error.message());
}

bool DiskFiles::isFileExist(const std::string& path) const {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<std::int64_t> DiskFiles::sizeOf(const std::string& path) const {
  std::error_code error;
  const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
  return error ? std::nullopt : std::optional(size);
}

bool DiskFiles::isDirExist(const std::string& path) const {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken gives a short read, which counts as failure.
  // An empty file gives an empty string, not nullopt.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<FileEntry> DiskFiles::list(const std::string& folder) const {
  std::vector<FileEntry> entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    struct stat status;
    // lstat describes a link itself, so a link to a folder is not listed as a directory.
    if (::lstat(entry->path().c_str(), &status) != 0) continue;  // it has just vanished
    entries.push_back({
        .name = entry->path().filename().string(),
        .isDirectory = S_ISDIR(status.st_mode),
        .size = status.st_size,
        .accessed = std::chrono::seconds(status.st_atim.tv_sec) + std::chrono::nanoseconds(status.st_atim.tv_nsec),
    });
  }
  std::ranges::sort(entries, {}, &FileEntry::name);
  return entries;
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
  // The result can be ignored: without the folder mkostemp fails, and a bare file name has no
  // parent to make.
  mkdir(fs::path(path).parent_path().string());
  auto partial = path + std::string(kPartialSuffix);
  const int file = ::mkostemp(partial.data(), O_CLOEXEC);
  if (file < 0) return false;
  const bool written = writeAll(file, bytes);
  // Closed even after a failed write, or the descriptor would leak. close can also report a write
  // error that came late.
  const bool closed = ::close(file) == 0;
  if (written && closed && rename(partial, path)) return true;
  remove(partial);
  return false;
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::setAccessTime(const std::string& path, base::Seconds sinceEpoch) {
  // Rounding down keeps the nanoseconds from being negative, as utimensat demands: -0.25 s becomes
  // -1 s and 750000000 ns. UTIME_OMIT leaves the modification time alone.
  const auto whole = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const auto rest = std::chrono::floor<std::chrono::nanoseconds>(sinceEpoch - whole);
  const timespec accessAndChange[] = {{whole.count(), rest.count()}, {0, UTIME_OMIT}};
  return ::utimensat(AT_FDCWD, path.c_str(), accessAndChange, 0) == 0;
}

bool DiskFiles::mkdir(const std::string& path) {
  // A path that already leads to a folder is accepted as it stands. Otherwise ".." parts are
  // resolved by text alone, and the final check decides the result.
  if (isDirExist(path)) return true;
  const auto folder = normalised(path);
  if (!folder) return false;
  makeFolders(*folder);
  return isDirExist(*folder);
}

// A file that is already gone counts as removed.
bool DiskFiles::remove(const std::string& file) { return ::unlink(file.c_str()) == 0 || errno == ENOENT; }

bool DiskFiles::rmdir(const std::string& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  return !error;
}

}  // namespace platform
