#include "platform/desktop/KeyringSecrets.h"

#include <libsecret/secret.h>

#include <future>
#include <utility>

namespace platform {
namespace {

using Value = std::optional<std::string>;

constexpr const char* kLabel = "Parlor sign-in";
constexpr SecretSchema kSchema = {
    "app.parlor.Credential",
    SECRET_SCHEMA_NONE,
    {{"scope", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// One item of the keyring. These calls block; their errors all mean that there is no keyring to use.
struct Item {
  std::string scope;
  std::string key;

  Value lookUp(GCancellable* cancel) const {
    gchar* secret =
        secret_password_lookup_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr);
    if (!secret) return std::nullopt;
    std::string value = secret;
    secret_password_free(secret);
    return value;
  }

  Value store(const std::string& value, GCancellable* cancel) const {
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, value.c_str(), cancel, nullptr, "scope",
                               scope.c_str(), "key", key.c_str(), nullptr);
    return value;
  }

  Value clear(GCancellable* cancel) const {
    secret_password_clear_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr);
    return std::nullopt;
  }
};

}  // namespace

// Runs keyring calls one after another, off the main loop.
struct KeyringSecrets::Worker {
  ~Worker() {
    g_cancellable_cancel(cancel);
    if (last.valid()) last.wait();
    g_object_unref(cancel);
  }

  std::shared_future<Value> run(auto job) {
    last = std::async(std::launch::async, [job, cancel = cancel, before = last]() mutable {
      if (before.valid()) std::exchange(before, {}).wait();
      return job(cancel);
    });
    return last;
  }

  GCancellable* cancel = g_cancellable_new();
  std::shared_future<Value> last;
};

struct KeyringSecrets::Entry {
  Value value;
  std::shared_future<Value> lookUp;  // valid while the keyring's answer has not been taken
};

KeyringSecrets::KeyringSecrets(std::string scope, base::Seconds patience)
    : scope_(std::move(scope)), patience_(patience), worker_(std::make_unique<Worker>()) {}

KeyringSecrets::~KeyringSecrets() {
  if (worker_->last.valid()) worker_->last.wait_for(patience_);
}

std::optional<std::string> KeyringSecrets::get(const std::string& key) {
  const auto [place, firstRead] = entries_.try_emplace(key);
  Entry& entry = place->second;
  if (firstRead) entry.lookUp = worker_->run([item = Item{scope_, key}](auto* cancel) { return item.lookUp(cancel); });
  if (entry.lookUp.valid() && entry.lookUp.wait_for(firstRead ? patience_ : 0s) == std::future_status::ready) {
    entry.value = std::exchange(entry.lookUp, {}).get();
  }
  return entry.value;
}

void KeyringSecrets::put(const std::string& key, const std::string& value) {
  worker_->run([item = Item{scope_, key}, value](auto* cancel) { return item.store(value, cancel); });
  entries_[key] = {.value = value};
}

void KeyringSecrets::erase(const std::string& key) {
  worker_->run([item = Item{scope_, key}](auto* cancel) { return item.clear(cancel); });
  entries_[key] = {};
}

}  // namespace platform
