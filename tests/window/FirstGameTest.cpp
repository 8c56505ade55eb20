/*
 * Plays a new player's way to a dealt table twice: first in a rehearsal inside the test, then with
 * the real client on a virtual display against a real sandbox. The rehearsal yields a Script of
 * landmarks to click and to look for, and the real run sees the game only through its window and
 * its log.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "protocol/messages/Gaple.h"
#include "room/views/DominoView.h"
#include "support/real/RealClient.h"
#include "support/real/RealSandbox.h"
#include "support/real/Rehearsal.h"

namespace {

using namespace support;

constexpr std::size_t kHand = 7;

struct Script {
  std::vector<Landmark> way;
  Landmark room;
  std::vector<Landmark> bareFelt;  // where the own tiles will lie
};

Script rehearse() {
  Rehearsal rehearsal;
  Player& player = rehearsal.player;
  for (const char* name : {"login.guest", "giftbag.open", "giftbag.ok", "guide.tile"}) rehearsal.tap(name);
  Script script{rehearsal.way, rehearsal.look("room.chat")};

  // Taken before the deal, since the tiles will cover the felt. Where they lie is known only
  // afterwards, so the landmarks are cut from this earlier picture.
  const platform::Bitmap beforeTheDeal = rehearsal.phone.ports.screenshot();
  const auto hand = [&] {
    auto tiles = player.all<room::DominoView>();
    // Tiles that show their backs are not counted as the player's own.
    std::erase_if(tiles, [](const auto* tile) { return tile->isBack(); });
    return tiles;
  };
  player.waitUntil([&] { return hand().size() == kHand; });
  for (const auto* tile : hand()) {
    script.bareFelt.push_back(Rehearsal::landmarkIn(beforeTheDeal, tile->worldBox().center()));
  }
  return script;
}

TEST(RealWindow, ANewPlayerClicksFromTheStartToADealtGapleTable) {
  const Script script = rehearse();
  const TempFiles folders;
  const VirtualDisplay display;
  RealSandbox sandbox(folders.path("sandbox"));
  RealClient client(display, {.server = sandbox.url(), .dataFolder = folders.path("phone")});

  client.follow(script.way, [&] { return client.shows(script.room); });
  client.await("the deal", [&] { return client.hasReceived(protocol::gaple::Start::kCommand); });
  client.await("seven tiles on the felt", [&] {
    // The room must show as well, or any other screen without the felt would pass for a dealt
    // hand.
    return client.shows(script.room) &&
           std::ranges::none_of(script.bareFelt, [&](const Landmark& felt) { return client.shows(felt); });
  });

  EXPECT_EQ(sandbox.accounts().players().size(), 1u);
  EXPECT_EQ(client.stop(SIGTERM), 0) << client.errors();
  EXPECT_THAT(client.errors(), Not(testing::ContainsRegex("ERROR|missing: ")));
  EXPECT_EQ(sandbox.stop(SIGTERM), 0);
}

}  // namespace
