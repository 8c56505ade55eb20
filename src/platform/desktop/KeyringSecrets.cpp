/*
 * Answers credentials from a map in memory and passes lookups and changes to the keyring on
 * background threads. Each job waits for the one queued before it, so the keyring sees the calls
 * in the order they were made. A put or erase changes the map at once and does not wait for the
 * keyring. At the end the queue gets the patience to finish, and what remains is cancelled.
 */
#include "platform/desktop/KeyringSecrets.h"

#include <libsecret/secret.h>

#include <exception>
#include <future>
#include <mutex>
#include <utility>

namespace platform {
namespace {

using Value = std::optional<std::string>;

constexpr const char* kLabel = "Parlor sign-in";
// The schema's name and both attributes take part in finding an item, so changing them would hide
// what is already stored.
constexpr SecretSchema kSchema = {
    "app.parlor.Credential",
    SECRET_SCHEMA_NONE,
    {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// What is used of libsecret, and of GLib through it.
struct Keyring {
  // Comes first, because the initialisers of the function pointers below read it.
  const SharedLibrary& library;
#define FROM_SECRET(name) decltype(&::name) name = library.function<decltype(&::name)>(#name)
  FROM_SECRET(secret_password_lookup_sync);
  FROM_SECRET(secret_password_free);
  FROM_SECRET(secret_password_store_sync);
  FROM_SECRET(secret_password_clear_sync);
  FROM_SECRET(g_cancellable_new);
  FROM_SECRET(g_cancellable_cancel);
  FROM_SECRET(g_object_unref);
#undef FROM_SECRET
};

// One item of the keyring. These calls block; their errors all mean that there is no keyring to use.
struct Item {
  std::string scope;
  std::string key;

  Value lookUp(const Keyring& keyring, GCancellable* cancel) const {
    gchar* secret = keyring.secret_password_lookup_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key",
                                                        key.c_str(), nullptr);
    // A missing item, an error and a cancelled call all arrive here as null.
    if (!secret) return std::nullopt;
    std::string value = secret;
    keyring.secret_password_free(secret);
    return value;
  }

  Value store(const Keyring& keyring, const std::string& value, GCancellable* cancel) const {
    keyring.secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, value.c_str(), cancel, nullptr,
                                       "scope", scope.c_str(), "key", key.c_str(), nullptr);
    return value;
  }

  Value clear(const Keyring& keyring, GCancellable* cancel) const {
    keyring.secret_password_clear_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr);
    return std::nullopt;
  }
};

}  // namespace

// Runs keyring calls one after another, off the main loop. The first opens libsecret, if it is not open yet: one that
// cannot be opened means no keyring, as its loader reports.
struct KeyringSecrets::Worker {
  explicit Worker(LateLibrary secret) : library(std::move(secret)) {}

  ~Worker() {
    {
      // Under the lock, a job either has taken the cancellable that is cancelled here or will find
      // ending set. The wait must come after the lock is released, since prepare needs the mutex.
      // Waiting for the last job covers the earlier ones, and then nobody uses the cancellable any
      // more.
      const std::scoped_lock lock(mutex);
      ending = true;
      if (cancel) keyring->g_cancellable_cancel(cancel);
    }
    if (last.valid()) last.wait();
    if (cancel) keyring->g_object_unref(cancel);
  }

  std::shared_future<Value> run(auto job) {
    // The job's copy of the old future keeps this assignment from blocking, as dropping the last
    // reference to an async result waits for its thread. The exchange lets go of that copy once
    // the earlier job is done, so finished jobs do not pile up in a chain.
    last = std::async(std::launch::async, [this, job, before = last]() mutable {
      if (before.valid()) std::exchange(before, {}).wait();
      GCancellable* const cancellable = prepare();
      return cancellable ? job(*keyring, cancellable) : Value();
    });
    return last;
  }

  // The cancellable for a job, unless the worker is ending or there is no libsecret.
  GCancellable* prepare() {
    const std::scoped_lock lock(mutex);
    if (ending) return nullptr;
    try {
      if (!keyring) keyring = std::make_unique<Keyring>(library.get());
    } catch (const std::exception&) {
      return nullptr;
    }
    if (!cancel) cancel = keyring->g_cancellable_new();
    return cancel;
  }

  LateLibrary library;
  // Guards ending, keyring and cancel between the jobs and the destructor.
  std::mutex mutex;
  bool ending = false;
  std::unique_ptr<Keyring> keyring;
  GCancellable* cancel = nullptr;
  std::shared_future<Value> last;
};

// An entry exists once its key has been read, put or erased, and from then on get starts no new
// lookup.
struct KeyringSecrets::Entry {
  Value value;
  std::shared_future<Value> lookUp;  // valid while the keyring's answer has not been taken
};

const char* const KeyringSecrets::kLibrary = PARLOR_SECRET_LIBRARY;

KeyringSecrets::KeyringSecrets(std::string scope, base::Seconds patience, LateLibrary secret)
    : scope_(std::move(scope)), patience_(patience), worker_(std::make_unique<Worker>(std::move(secret))) {}

KeyringSecrets::~KeyringSecrets() {
  // Afterwards worker_, declared last, is destroyed first and cancels whatever is still running.
  if (worker_->last.valid()) worker_->last.wait_for(patience_);
}

std::optional<std::string> KeyringSecrets::get(const std::string& key) {
  const auto [place, firstRead] = entries_.try_emplace(key);
  Entry& entry = place->second;
  if (firstRead)
    entry.lookUp = worker_->run(
        [item = Item{scope_, key}](const Keyring& keyring, auto* cancel) { return item.lookUp(keyring, cancel); });
  // With a patience of 1 s and an answer after 3 s, the first get returns empty after 1 s, one at
  // 2 s returns empty at once, and one at 4 s takes the value.
  if (entry.lookUp.valid() && entry.lookUp.wait_for(firstRead ? patience_ : 0s) == std::future_status::ready) {
    entry.value = std::exchange(entry.lookUp, {}).get();
  }
  return entry.value;
}

void KeyringSecrets::put(const std::string& key, const std::string& value) {
  worker_->run([item = Item{scope_, key}, value](const Keyring& keyring, auto* cancel) {
    return item.store(keyring, value, cancel);
  });
  // Replacing the whole entry also drops a pending lookup, whose older answer would otherwise
  // overwrite this value. The new job is queued first, as it holds that lookup's future and so
  // keeps the drop from blocking.
  entries_[key] = {.value = value};
}

void KeyringSecrets::erase(const std::string& key) {
  worker_->run(
      [item = Item{scope_, key}](const Keyring& keyring, auto* cancel) { return item.clear(keyring, cancel); });
  // The empty entry stays in the map, so a later get does not ask the keyring again.
  entries_[key] = {};
}

}  // namespace platform
