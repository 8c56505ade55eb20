#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"
#include "protocol/Substitution.h"

namespace sandbox {

// What a sandbox is started with.
struct Options {
  // Takes the secrets shared with the client from its build settings. Throws when they are missing or unsound.
  static Options from(const base::Json& config);

  std::string signingSuffix, uploadKey;
  protocol::Substitution substitution;

  // What the hosts announce, from the settings' "sandbox" object: fields laid over the bootstrap reply, and a folder
  // whose files are offered as a patch.
  base::Json bootstrap;
  std::string patchFolder;
  int patchNumber = 1;

  // Where clients are told to find the servers.
  std::string webUrl = "http://127.0.0.1:8080";
  std::string hallip = "127.0.0.1:8081";
  std::vector<std::string> backupHallIp;

  std::string resDir;     // the baked resources; pictures are served from common/sandbox below it
  std::string dataDir;    // empty: nothing outlives the run
  bool keepsLogs = true;  // of web calls and packets, for tests
  // What a live server adds of itself: bots' loudspeaker lines and the system's big wins now and then, bots that ask
  // the players beside them to be friends, the hall's money trees, lottery and lucky numbers, and rewarded videos for
  // players on Android.
  bool hallLife = false;
  std::uint64_t seed = 1;
  std::int64_t startTime = 1'700'000'000;  // the Unix time at the sandbox's own time 0
};

}  // namespace sandbox
