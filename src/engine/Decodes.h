#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "base/Lifetime.h"
#include "platform/Bitmap.h"

namespace engine {

// Where pictures from outside are decoded: on a thread of their own, so that no file holds the frame, or at once, as in
// tests, whose frames run in virtual time.
enum class Decoding { onAWorker, atOnce };

// How much of a picture is kept once it is decoded. Another player's is only drawn as a face, round and small, or a
// little larger on its own, so fewer pixels do, and its round cut-out is made beside the decode rather than in a frame.
struct Keeping {
  int longestSide = 0;    // of the pixels kept; 0 keeps them all
  float roundAcross = 0;  // the largest round cut-out drawn, in design units; 0 for none
};

// What a decode made: the size that the file gives its picture, and pixels for it, which may be fewer; the pixels are
// empty when the file is no picture.
struct Decoded {
  platform::PixelSize size;
  platform::Bitmap pixels;
  platform::Bitmap round;
};

// Who still awaits a decode: an owner while it is alive, or whoever the caller asks on the main loop.
class Awaited {
 public:
  // Implicit, as owners are passed.
  Awaited(const base::Owner& owner) : ask_([owner] { return owner.alive(); }) {}
  Awaited(const base::Lifetime& lifetime) : Awaited(base::Owner(lifetime)) {}
  explicit Awaited(std::function<bool()> ask) : ask_(std::move(ask)) {}

  bool operator()() const { return ask_(); }

 private:
  std::function<bool()> ask_;
};

// Decodes files one after another, and hands each picture back on the main loop, at the first frame after it is done,
// to whoever still awaits it. A file that nobody awaits any more at its turn is not decoded.
class Decodes {
 public:
  using Done = std::function<void(Decoded)>;

  explicit Decodes(Decoding decoding) : decoding_(decoding) {}
  Decodes(const Decodes&) = delete;
  // Waits for the decode under way; the others are dropped.
  ~Decodes();

  // At once, `done` runs inside the call.
  void decode(Awaited awaited, std::string file, Keeping keeping, Done done);
  // Once a frame.
  void handBack();
  // Waits until every decode asked for has ended, and hands them back.
  void finish();
  // The files decoded so far, or being decoded: what the decoding cost.
  std::uint64_t taken() const {
    const std::scoped_lock lock(mutex_);
    return taken_;
  }

 private:
  struct Queued {
    std::uint64_t id = 0;
    std::string file;
    Keeping keeping;
  };
  struct Finished {
    std::uint64_t id = 0;
    Decoded decoded;
  };
  struct Waiter {
    Awaited awaited;
    Done done;
  };

  void work(std::stop_token stop);
  void dropUnawaited();

  const Decoding decoding_;
  std::uint64_t lastId_ = 0;
  std::map<std::uint64_t, Waiter> waiters_;  // only the main loop touches them
  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Queued> files_;      // for the worker
  std::deque<Finished> decoded_;  // for the main loop
  bool busy_ = false;             // with a file that it has taken
  std::uint64_t taken_ = 0;       // files that it has begun
  std::jthread worker_;           // last, so that it ends first
};

}  // namespace engine
