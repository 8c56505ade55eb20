#include "platform/desktop/KeyringSecrets.h"

#include <libsecret/secret.h>

#include <exception>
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

// What is used of libsecret.
struct Keyring {
  const SharedLibrary& library;
#define FROM_SECRET(name) \
  decltype(&::secret_##name) name = library.function<decltype(&::secret_##name)>("secret_" #name)
  FROM_SECRET(password_lookup_sync);
  FROM_SECRET(password_free);
  FROM_SECRET(password_store_sync);
  FROM_SECRET(password_clear_sync);
#undef FROM_SECRET
};

// One item of the keyring. These calls block; their errors all mean that there is no keyring to use, and so does a
// library that could not be opened, which its loader reports.
struct Item {
  std::string scope;
  std::string key;
  LateLibrary library;

  Value lookUp(GCancellable* cancel) const {
    return withKeyring([&](const Keyring& keyring) -> Value {
      gchar* secret =
          keyring.password_lookup_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr);
      if (!secret) return std::nullopt;
      std::string value = secret;
      keyring.password_free(secret);
      return value;
    });
  }

  Value store(const std::string& value, GCancellable* cancel) const {
    withKeyring([&](const Keyring& keyring) {
      keyring.password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, value.c_str(), cancel, nullptr, "scope",
                                  scope.c_str(), "key", key.c_str(), nullptr);
      return Value();
    });
    return value;
  }

  Value clear(GCancellable* cancel) const {
    return withKeyring([&](const Keyring& keyring) {
      keyring.password_clear_sync(&kSchema, cancel, nullptr, "scope", scope.c_str(), "key", key.c_str(), nullptr);
      return Value();
    });
  }

  Value withKeyring(auto call) const {
    try {
      return call(Keyring{library.get()});
    } catch (const std::exception&) {
      return std::nullopt;
    }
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

const char* const KeyringSecrets::kLibrary = PARLOR_SECRET_LIBRARY;

KeyringSecrets::KeyringSecrets(std::string scope, base::Seconds patience, LateLibrary secret)
    : scope_(std::move(scope)), patience_(patience), library_(std::move(secret)), worker_(std::make_unique<Worker>()) {}

KeyringSecrets::~KeyringSecrets() {
  if (worker_->last.valid()) worker_->last.wait_for(patience_);
}

std::optional<std::string> KeyringSecrets::get(const std::string& key) {
  const auto [place, firstRead] = entries_.try_emplace(key);
  Entry& entry = place->second;
  if (firstRead)
    entry.lookUp = worker_->run([item = Item{scope_, key, library_}](auto* cancel) { return item.lookUp(cancel); });
  if (entry.lookUp.valid() && entry.lookUp.wait_for(firstRead ? patience_ : 0s) == std::future_status::ready) {
    entry.value = std::exchange(entry.lookUp, {}).get();
  }
  return entry.value;
}

void KeyringSecrets::put(const std::string& key, const std::string& value) {
  worker_->run([item = Item{scope_, key, library_}, value](auto* cancel) { return item.store(value, cancel); });
  entries_[key] = {.value = value};
}

void KeyringSecrets::erase(const std::string& key) {
  worker_->run([item = Item{scope_, key, library_}](auto* cancel) { return item.clear(cancel); });
  entries_[key] = {};
}

}  // namespace platform
