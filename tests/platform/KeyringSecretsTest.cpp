/*
 * Checks that a secret outlives the object that stored it when a keyring answers, and goes with
 * that object when none does. The first test starts itself again in a child process with a session
 * bus of its own; an environment variable tells the child to do the storing and reading. Its
 * parent then searches the files left behind for the token.
 */
#include "platform/desktop/KeyringSecrets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/Text.h"
#include "support/doubles/LoopbackServer.h"
#include "support/doubles/TempFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToken = "a-token-worth-stealing";
constexpr const char* kInsideMark = "PARLOR_TEST_KEYRING";
constexpr base::Seconds kPatience = 30s;

// Starts the current test again, in a process that has a keyring of its own.
int rerunBesideKeyring(const std::string& folder) {
  // The filter names just the running test. The shard variables are unset because a child that
  // inherited them could find its one test assigned to another shard, run nothing and still exit
  // with 0.
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::system(base::fill("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX %s=1 dbus-run-session -- sh '%s' '%s' "
                                "'%s' --gtest_filter=%s.%s",
                                kInsideMark, KEYRING_SCRIPT, folder, fs::read_symlink("/proc/self/exe").string(),
                                test->test_suite_name(), test->name())
                         .c_str());
}

void keepAcrossRuns() {
  // A new object for each step means that values can pass between them only through the keyring.
  KeyringSecrets("first", kPatience).put("signed-out", "old");
  KeyringSecrets("first", kPatience).erase("signed-out");
  KeyringSecrets("first", kPatience).put("token", kToken);
  EXPECT_EQ(KeyringSecrets("first", kPatience).get("token"), kToken);
  EXPECT_EQ(KeyringSecrets("first", kPatience).get("signed-out"), std::nullopt);
  EXPECT_EQ(KeyringSecrets("second", kPatience).get("token"), std::nullopt);
}

TEST(KeyringSecrets, OutlastTheRunWithoutReachingTheDiskInTheClear) {
  // Has to come before the rerun, or the child would start a child in turn.
  if (std::getenv(kInsideMark)) return keepAcrossRuns();

  support::TempFiles files;
  ASSERT_EQ(rerunBesideKeyring(files.writablePath()), 0);
  // Without this file the search below would pass for want of anything to search.
  ASSERT_TRUE(files.isFileExist(files.path("keyrings/login.keyring")));
  for (const auto& entry : fs::recursive_directory_iterator(files.writablePath())) {
    EXPECT_EQ(files.read(entry.path()).value_or("").find(kToken), std::string::npos) << entry.path();
  }
}

TEST(KeyringSecrets, LastForTheRunWhenTheKeyringIsMissingOrNeverAnswers) {
  const support::LoopbackServer silent;
  for (const auto& bus : {base::fill("unix:path=/nowhere"), base::fill("tcp:host=127.0.0.1,port=%d", silent.port())}) {
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    {
      KeyringSecrets secrets("scope", 0.05s);
      EXPECT_EQ(secrets.get("token"), std::nullopt);
      secrets.put("token", kToken);
      EXPECT_EQ(secrets.get("token"), kToken);
    }
    // The scope is the same but the object is new, so the token was held by the earlier one alone.
    EXPECT_EQ(KeyringSecrets("scope", 0.05s).get("token"), std::nullopt);
  }
}

}  // namespace
}  // namespace platform
