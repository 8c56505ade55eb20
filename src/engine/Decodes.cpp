/*
 * Turns file bytes into pixels and passes the results through two queues guarded by one mutex.
 * decode() files a waiter under a fresh id and queues the bytes; the worker takes them from files_
 * and puts pixels into decoded_; handBack() matches the id to its waiter on the main loop. The
 * worker sees ids, bytes and settings, but no callbacks. When decoding at once, neither the queues
 * nor the thread are used.
 */
#include "engine/Decodes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/Picture.h"

namespace engine {
namespace {

platform::Bitmap reduced(platform::Bitmap bitmap, int longestSide) {
  const int longest = std::max(bitmap.width, bitmap.height);
  if (longestSide <= 0 || longest <= longestSide) return bitmap;
  const double scale = 1.0 * longestSide / longest;
  // A thin side never rounds away to nothing: 1000 by 3 pixels kept at 100 becomes 100 by 1, as
  // 0.3 would round to 0.
  const auto side = [scale](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * scale))); };
  return platform::resampled(bitmap, {0, 0, bitmap.width, bitmap.height}, {side(bitmap.width), side(bitmap.height)});
}

// The whole bitmap lives only while its smaller copies are made from it. A picture that finds no memory for them, or
// no painter, is none, as one that does not decode; nothing may escape the worker.
Decoded decoded(std::string_view file, const Keeping& keeping) {
  try {
    platform::Bitmap whole = platform::decodePicture(file);
    Decoded made{whole.size(), reduced(std::move(whole), keeping.longestSide), {}};
    if (!made.pixels.empty() && keeping.roundAcross > 0) {
      made.round = Picture::cutRound(made.pixels, keeping.roundAcross);
    }
    return made;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

Decodes::~Decodes() {
  {
    const std::scoped_lock lock(mutex_);
    // With the queue emptied, the worker has at most the file in hand to finish before the thread
    // is joined.
    files_.clear();
  }
  worker_.request_stop();
  changed_.notify_all();
}

void Decodes::decode(Awaited awaited, std::string file, Keeping keeping, Done done) {
  if (decoding_ == Decoding::atOnce) {
    ++taken_;
    Decoded made = decoded(file, keeping);
    if (awaited()) done(std::move(made));
    return;
  }
  const std::uint64_t id = ++lastId_;
  waiters_.emplace(id, Waiter{std::move(awaited), std::move(done)});
  {
    const std::scoped_lock lock(mutex_);
    files_.push_back({id, std::move(file), keeping});
  }
  changed_.notify_all();
  // The thread starts with the first file, so a game that decodes none has no worker.
  if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

void Decodes::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request the wait still returns true if files are left, hence the second test.
  while (changed_.wait(lock, stop, [this] { return !files_.empty(); }) && !stop.stop_requested()) {
    Queued next = std::move(files_.front());
    files_.pop_front();
    busy_ = true;
    ++taken_;
    // Decoding runs unlocked, so the main loop can queue and collect meanwhile.
    lock.unlock();
    Decoded made = decoded(next.file, next.keeping);
    next.file = {};
    lock.lock();
    busy_ = false;
    decoded_.push_back({next.id, std::move(made)});
    changed_.notify_all();
  }
}

void Decodes::dropUnawaited() {
  std::vector<std::uint64_t> gone;
  std::erase_if(waiters_, [&](const auto& waiter) {
    if (waiter.second.awaited()) return false;
    gone.push_back(waiter.first);
    return true;
  });
  if (gone.empty()) return;
  // The awaited checks above have run without the lock; it is held just to take the files out of
  // the queue.
  const std::scoped_lock lock(mutex_);
  std::erase_if(files_, [&](const Queued& queued) { return std::ranges::find(gone, queued.id) != gone.end(); });
  changed_.notify_all();
}

// One at a time, so that a callback that throws leaves the others for the next frame.
void Decodes::handBack() {
  dropUnawaited();
  while (true) {
    Finished finished;
    {
      const std::scoped_lock lock(mutex_);
      if (decoded_.empty()) return;
      finished = std::move(decoded_.front());
      decoded_.pop_front();
    }
    // Taken out of the map before its callback runs, so the callback may ask for another decode,
    // and a throw does not leave it behind. No waiter means that it was dropped while its file was
    // being decoded.
    const auto waiter = waiters_.extract(finished.id);
    if (waiter && waiter.mapped().awaited()) waiter.mapped().done(std::move(finished.decoded));
  }
}

void Decodes::finish() {
  dropUnawaited();
  {
    std::unique_lock lock(mutex_);
    // The file in hand has already left the queue, so an empty queue alone does not mean that the
    // work is done.
    changed_.wait(lock, [this] { return files_.empty() && !busy_; });
  }
  handBack();
}

}  // namespace engine
