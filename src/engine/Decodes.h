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

// Decodes files one after another, and hands each bitmap back on the main loop, at the first frame after it is done,
// to its owner if that is still alive.
class Decodes {
 public:
  using Done = std::function<void(platform::Bitmap)>;

  explicit Decodes(Decoding decoding) : decoding_(decoding) {}
  Decodes(const Decodes&) = delete;
  // Waits for the decode under way; the others are dropped.
  ~Decodes();

  // At once, `done` runs inside the call.
  void decode(const base::Owner& owner, std::string file, Done done);
  // Once a frame.
  void handBack();
  // Waits until every decode asked for has ended, and hands them back.
  void finish();

 private:
  struct Decoded {
    std::uint64_t id = 0;
    platform::Bitmap bitmap;
  };
  struct Waiter {
    base::Owner owner;
    Done done;
  };

  void work(std::stop_token stop);

  const Decoding decoding_;
  std::uint64_t lastId_ = 0;
  std::map<std::uint64_t, Waiter> waiters_;  // only the main loop touches them
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::pair<std::uint64_t, std::string>> files_;  // for the worker
  std::deque<Decoded> decoded_;                              // for the main loop
  bool busy_ = false;                                        // with a file that it has taken
  std::jthread worker_;                                      // last, so that it ends first
};

}  // namespace engine
