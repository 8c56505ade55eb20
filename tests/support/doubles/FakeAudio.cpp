/*
 * Keeps a record of effects and music instead of playing them; each path that is preloaded or
 * started is first looked up in the resources, and noted when absent.
 */
#include "support/doubles/FakeAudio.h"

#include "platform/Resources.h"

namespace support {

std::vector<std::string> FakeAudio::looping() const {
  std::vector<std::string> paths;
  for (const auto& [handle, path] : loops_) paths.push_back(path);
  return paths;
}

void FakeAudio::preloadEffect(const std::string& path) {
  noteIfMissing(path);
  preloaded_.insert(path);
}

FakeAudio::Handle FakeAudio::playEffect(const std::string& path, bool loop) {
  noteIfMissing(path);
  played_.push_back(path);
  // One-shot effects use up a handle too, so no two effects share one.
  ++lastHandle_;
  if (loop) loops_[lastHandle_] = path;
  return lastHandle_;
}

void FakeAudio::playMusic(const std::string& path) {
  noteIfMissing(path);
  music_ = path;
  musicPaused_ = false;
}

void FakeAudio::noteIfMissing(const std::string& path) {
  if (!resources_.exists(path)) missing_.insert(path);
}

}  // namespace support
