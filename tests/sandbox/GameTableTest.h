#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Client.h"

namespace sandbox {

// A sandbox in virtual time with one guest, ann, at a table of `GameTable`'s game.
template <class GameTable>
class GameTableTest : public testing::Test {
 protected:
  static constexpr base::Seconds kStep = 0.1s;

  GameTableTest(int gameId, const protocol::CommandTable& commands, base::Seconds longest)
      : ann(sandbox, "ann", commands), tid(ann.join(gameId)), longest_(longest) {}

  GameTable& table() { return dynamic_cast<GameTable&>(*sandbox.tables.find(tid)); }
  // Time goes on in steps until the condition holds, which it must before the longest wait.
  void waitUntil(const std::function<bool()>& condition) {
    const int steps = static_cast<int>(longest_ / kStep);
    for (int step = 0; step < steps && !condition(); ++step) sandbox.advance(sandbox.timers.now() + kStep);
    ASSERT_TRUE(condition());
  }
  void waitFor(typename GameTable::Phase phase) {
    waitUntil([&] { return table().phase() == phase; });
  }
  std::vector<Account*> seatedAccounts() {
    std::vector<Account*> accounts;
    for (Player* player : table().seated()) accounts.push_back(&player->account);
    return accounts;
  }

  Sandbox sandbox{testOptions()};
  Client ann;
  int tid;

 private:
  base::Seconds longest_;
};

}  // namespace sandbox
