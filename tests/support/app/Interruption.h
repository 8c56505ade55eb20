#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Time.h"

namespace support {

class Player;
class World;

// What takes a player away from a table for a while.
enum class Interruption { background, droppedConnection };

// Both, for a test that runs once for each; the name goes into the test's.
inline auto everyInterruption() { return testing::Values(Interruption::background, Interruption::droppedConnection); }
std::string nameOf(const testing::TestParamInfo<Interruption>& test);

struct Away {
  base::Seconds absence{0.3};  // in the background
  bool untilLogin = true;      // waits until the room has asked the server in again
};

// Sends the app to the background for a while, or drops every connection of the server.
void interrupt(World& phone, Player& player, Interruption how, const Away& away = {});

}  // namespace support
