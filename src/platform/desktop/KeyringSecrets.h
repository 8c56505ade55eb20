#pragma once

#include <map>
#include <memory>

#include "base/Time.h"
#include "platform/Secrets.h"
#include "platform/desktop/SharedLibrary.h"

namespace platform {

// Credentials in the desktop's keyring, through libsecret. The keyring may be missing, slow or asking for its
// password, so it is spoken to off the main loop, and this run's values are answered from memory.
class KeyringSecrets final : public Secrets {
 public:
  // The scope keeps installations apart: pass the data folder. Patience is the longest that the first read of a key,
  // and the destructor, wait for the keyring.
  static const char* const kLibrary;
  static constexpr base::Seconds kUsualPatience = 1s;

  explicit KeyringSecrets(std::string scope, base::Seconds patience = kUsualPatience,
                          LateLibrary secret = LateLibraries::openNow(kLibrary));
  ~KeyringSecrets() override;

  std::optional<std::string> get(const std::string& key) override;
  void put(const std::string& key, const std::string& value) override;
  void erase(const std::string& key) override;

 private:
  struct Worker;
  struct Entry;

  std::string scope_;
  base::Seconds patience_;
  std::map<std::string, Entry> entries_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
