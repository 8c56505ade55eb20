#pragma once

#include <gmock/gmock.h>

#include "core/Services.h"
#include "support/stage/Stage.h"

namespace poker {

// The core library in virtual time, with its log kept for reading and a trace for callbacks to write to.
class CoreStage : public testing::Test, public support::TestPorts {
 protected:
  explicit CoreStage(engine::Decoding decoding = engine::Decoding::atOnce) : decoding_(decoding) {
    support::raiseCurtain(core);
    core.log.console = [this](std::string_view line) { logged.emplace_back(line); };
  }

  engine::Scene& scene() { return *core.director.runningScene(); }
  auto note(std::string entry) {
    return [this, entry](const auto&...) { trace.push_back(entry); };
  }
  // What was noted since the last call, joined by blanks.
  std::string noted() { return base::join(std::exchange(trace, {}), " "); }
  std::string wholeLog() const { return base::join(logged, "\n"); }
  void noteErrors() { core.director.onError = note("error"); }

  std::vector<std::string> logged;
  std::vector<std::string> trace;

 private:
  engine::Decoding decoding_;

 protected:
  Services core{[this] {
    engine::Services::Setup withDecoding = setup();
    withDecoding.decoding = decoding_;
    return withDecoding;
  }()};
  base::Lifetime screen;
};

}  // namespace poker
