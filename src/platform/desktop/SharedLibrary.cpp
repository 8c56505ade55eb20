/*
 * Loads shared libraries at run time, on one background thread, so that the program can start
 * before they are there. Each name has an entry with a promise that the thread fulfils with the
 * library or with the error of loading it. Library::get moves its entry to the front of the queue
 * and waits; the error, if there is one, is thrown to whoever asks.
 */
#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

std::string lastError() {
  const char* error = dlerror();
  return error ? error : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(std::string name)
    : name_(std::move(name)), handle_(dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error("cannot load " + name_ + ": " + lastError());
}

void* SharedLibrary::address(const char* symbol) const {
  // Clears an older error, so that the message below belongs to this lookup.
  dlerror();
  void* found = dlsym(handle_, symbol);
  if (!found) throw std::runtime_error(name_ + " has no " + symbol + ": " + lastError());
  return found;
}

// The libraries' state, which the thread that opens them and every copy of a library share.
struct LateLibraries::Shelf {
  struct Entry {
    std::string name;
    std::promise<std::shared_ptr<const SharedLibrary>> promise;
    std::shared_future<std::shared_ptr<const SharedLibrary>> opened = promise.get_future().share();
    bool begun = false, wanted = false;
  };

  // The entries are made once and their number never changes, so the pointer from next stays valid
  // after the lock is released.
  explicit Shelf(std::vector<std::string> names) : entries(names.size()) {
    for (std::size_t i = 0; i < names.size(); ++i) entries[i].name = std::move(names[i]);
  }

  void open() {
    std::call_once(started, [this] { thread = std::jthread([this] { openAll(); }); });
  }

  void openAll() {
    while (Entry* entry = next()) {
      try {
        entry->promise.set_value(std::make_shared<const SharedLibrary>(entry->name));
      } catch (...) {
        // The failure waits in the promise for those who call get, and the thread goes on with the
        // next library.
        entry->promise.set_exception(std::current_exception());
      }
    }
  }

  // The first that somebody waits for, or else the first in order.
  Entry* next() {
    // The lock covers the choice and not the loading. If the first of three is being opened when
    // the third is wanted, the third comes next and then the second.
    const std::scoped_lock lock(mutex);
    auto found = std::ranges::find_if(entries, [](const Entry& entry) { return entry.wanted && !entry.begun; });
    if (found == entries.end()) found = std::ranges::find(entries, false, &Entry::begun);
    if (found == entries.end()) return nullptr;
    found->begun = true;
    return &*found;
  }

  void want(std::size_t index) {
    {
      const std::scoped_lock lock(mutex);
      // Marked before the thread can start, so that its very first choice already sees the wish.
      entries[index].wanted = true;
    }
    open();
  }

  std::vector<Entry> entries;
  std::mutex mutex;
  std::once_flag started;
  std::jthread thread;  // last, so that it ends before the rest goes
};

bool LateLibraries::Library::isSettled() const {
  return shelf_->entries[index_].opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const SharedLibrary& LateLibraries::Library::get() const {
  if (!isSettled()) shelf_->want(index_);
  // Threads may wait at once, each on its own copy of the future. The reference outlives that copy
  // because the entry keeps the result.
  return *std::shared_future(shelf_->entries[index_].opened).get();
}

LateLibraries::LateLibraries(std::vector<std::string> names) : shelf_(std::make_shared<Shelf>(std::move(names))) {}

LateLibraries::~LateLibraries() = default;

LateLibrary LateLibraries::openNow(std::string name) {
  LateLibraries one({std::move(name)});
  // The name has been moved from, so it is read back from the shelf. The returned library shares
  // that shelf and keeps it alive when the local object goes.
  LateLibrary library = one.library(one.shelf_->entries.front().name);
  library.get();
  return library;
}

void LateLibraries::open() { shelf_->open(); }

LateLibrary LateLibraries::library(std::string_view name) const {
  const auto& entries = shelf_->entries;
  const auto found = std::ranges::find(entries, name, &Shelf::Entry::name);
  if (found == entries.end()) throw std::logic_error("no library " + std::string(name) + " is to be opened");
  return Library(shelf_, static_cast<std::size_t>(found - entries.begin()));
}

void LateLibraries::throwIfAnyFailed() const {
  for (std::size_t i = 0; i < shelf_->entries.size(); ++i) {
    const Library library(shelf_, i);
    // Libraries still being opened are passed over, so this does not wait; the first failure in
    // order is thrown.
    if (library.isSettled()) library.get();
  }
}

LateLibraries& programLibraries() {
  static LateLibraries libraries(
      {PARLOR_MIXER_LIBRARY, PARLOR_CURL_LIBRARY, PARLOR_PANGO_LIBRARY, PARLOR_SECRET_LIBRARY});
  return libraries;
}

}  // namespace platform
