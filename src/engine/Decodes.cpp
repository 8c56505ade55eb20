#include "engine/Decodes.h"

namespace engine {

Decodes::~Decodes() {
  worker_.request_stop();
  changed_.notify_all();
}

void Decodes::decode(const base::Owner& owner, std::string file, Done done) {
  if (decoding_ == Decoding::atOnce) {
    platform::Bitmap bitmap = platform::decodePicture(file);
    if (owner.alive()) done(std::move(bitmap));
    return;
  }
  const std::uint64_t id = ++lastId_;
  waiters_.emplace(id, Waiter{owner, std::move(done)});
  {
    const std::scoped_lock lock(mutex_);
    files_.emplace_back(id, std::move(file));
  }
  changed_.notify_all();
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

void Decodes::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !files_.empty(); })) {
    auto [id, file] = std::move(files_.front());
    files_.pop_front();
    busy_ = true;
    lock.unlock();
    platform::Bitmap bitmap = platform::decodePicture(file);
    lock.lock();
    busy_ = false;
    decoded_.push_back({id, std::move(bitmap)});
    changed_.notify_all();
  }
}

// One at a time, so that a callback that throws leaves the others for the next frame.
void Decodes::handBack() {
  while (true) {
    Decoded decoded;
    {
      const std::scoped_lock lock(mutex_);
      if (decoded_.empty()) return;
      decoded = std::move(decoded_.front());
      decoded_.pop_front();
    }
    const auto waiter = waiters_.extract(decoded.id);
    if (waiter && waiter.mapped().owner.alive()) waiter.mapped().done(std::move(decoded.bitmap));
  }
}

void Decodes::finish() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return files_.empty() && !busy_; });
  }
  handBack();
}

}  // namespace engine
