#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "core/Services.h"
#include "protocol/messages/Room.h"
#include "sandbox/web/WebHost.h"
#include "support/hostile/AddressWatch.h"
#include "support/hostile/LyingWebHost.h"
#include "support/hostile/Ordeal.h"
#include "support/soak/Finding.h"
#include "support/soak/RandomPlayer.h"
#include "support/soak/WatchedPhone.h"

namespace hostile {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

// One seed for each market.
class LyingServers : public testing::TestWithParam<std::uint64_t> {};

TEST_P(LyingServers, BreakNoRoom) {
  const soak::Report report = runRooms({.seed = GetParam(), .length = 8min});

  EXPECT_EQ(report.failure, std::nullopt);
  EXPECT_THAT(report.counts, Contains(Key(HasSubstr("RoomScene/0x"))));
}

TEST_P(LyingServers, BreakNoScreen) {
  const soak::Report report = runWeb({.seed = GetParam(), .length = 8min});

  EXPECT_EQ(report.failure, std::nullopt);
  EXPECT_THAT(report.counts, Contains(Key(StartsWith("distorted "))));
}

INSTANTIATE_TEST_SUITE_P(, LyingServers, testing::Values(1, 2, 3));

TEST(PlantedTrust, InASeatNumberIsFound) {
  base::Lifetime listener;
  const auto plant = [&] {
    qv().bus.addListener(app::GameSocket::EVT_PACKET_RECEIVED, listener, [](const protocol::Packet& packet) {
      packet.dispatch([](const protocol::SatDown& sat) { std::vector<int>(10).at(sat.seatId) = sat.uid; });
    });
  };
  EXPECT_THAT(runRooms({.length = 1h, .onLaunch = plant}).failure.value_or("nothing"), HasSubstr("range_check"));
}

TEST(PlantedTrust, InAReplysShapeIsFound) {
  const auto plant = [] {
    engine::every(qv().lifetime, 2s, [] {
      if (qv().app.name != app::kHallScene) return;
      qv().web.call("Room-getAllRoomList").apply([](const base::Json& info) {
        if (!info.isObject()) throw std::runtime_error("planted");
      });
    });
  };
  EXPECT_THAT(runWeb({.length = 1h, .onLaunch = plant}).failure.value_or("nothing"), HasSubstr("planted"));
}

// Every client at the table fetches a seated player's picture, from an address that the player chose.
TEST(PlantedTrust, InAPeersPictureIsFound) {
  base::Lifetime listener;
  const auto plant = [&] {
    qv().bus.addListener(app::GameSocket::EVT_PACKET_RECEIVED, listener, [&](const protocol::Packet& packet) {
      packet.dispatch([&](const protocol::SatDown& sat) {
        qv().images.loadImage(listener, base::Json::decode(sat.userinfo)["icon"].asString(), [](const auto&) {});
      });
    });
  };
  EXPECT_THAT(runRooms({.length = 1h, .onLaunch = plant}).failure.value_or("nothing"),
              HasSubstr("fetched another player's picture"));
}

// The rating pays once, and the web tells of its reward again when it is asked for a second time.
TEST(PlantedTrust, InARewardsAmountIsFound) {
  const auto plant = [] {
    engine::every(qv().lifetime, 30s, [] {
      if (qv().app.name != app::kHallScene) return;
      qv().web.call("Grade-reward", {{"type", "grade"}}).apply([](const base::Json& info) {
        app::PlayerManager& player = qv().player;
        const std::int64_t added = std::clamp<std::int64_t>(info["addMoney"].asInt64(), 0, 1'000'000);
        if (player.getMoney() < std::numeric_limits<std::int64_t>::max() - added) {
          player.setMoney(player.getMoney() + added);
        }
      });
    });
  };
  EXPECT_THAT(runWeb({.length = 1h, .onLaunch = plant}).failure.value_or("nothing"), HasSubstr("balance"));
}

// Only a login's reply that signs the player in gives the client the web address that it calls and the token that the
// calls carry.
TEST(LyingLogin, LeavesNoWebApiWhenItSignsInWithAnotherAddressOrToken) {
  const std::string honest = R"({"ret":0,"info":{"user":{"uid":5},"api_url":"http://web/api.php","token":"t"}})";
  const std::pair<std::string, std::optional<bool>> kCases[] = {
      {honest, false},
      {R"({"ret":0,"info":{"user":{"uid":5},"api_url":"http://web/api.php","token":":"}})", true},
      {R"({"ret":0,"info":{"user":{"uid":5},"api_url":"0","token":"t"}})", true},
      {R"({"ret":0,"info":{"user":{"uid":5},"api_url":["http://web/api.php"],"token":"t"}})", true},
      {R"({"ret":0,"info":{"user":{"uid":5},"token":"t"}})", true},
      {"<!DOCTYPE html>", std::nullopt},
      {R"({"ret":3,"info":{"user":{"uid":5},"api_url":"0"}})", std::nullopt},
      {R"({"info":{"user":{"uid":5},"api_url":"0"}})", std::nullopt},
      {R"({"ret":0,"info":{"user":{"uid":0},"api_url":"0"}})", std::nullopt},
  };
  for (const auto& [told, left] : kCases) EXPECT_EQ(leavesNoWebApi(honest, told), left) << told;
}

// A lie to a request that changed the balances on the servers misleads the client about them, though the honest reply
// names none, as the money tree's reply to a collected coin does; other replies mislead only when they name one.
TEST(LyingWeb, MisleadsAboutTheBalancesWhenTheReplyNamesOneOrTheRequestChangedThem) {
  const std::tuple<const char*, bool, bool> kCases[] = {
      {R"({"ret":0,"info":{"level":2,"exp":40,"incExp":5}})", true, true},
      {R"({"ret":0,"info":{"level":2,"exp":40,"incExp":5}})", false, false},
      {R"({"ret":0,"info":{"list":[{"addGold":5}]}})", false, true},
      {R"({"ret":0,"info":{"waterMoney":400}})", false, true},
      {R"({"ret":5})", false, false},
  };
  for (const auto& [honest, changed, misleads] : kCases) {
    EXPECT_EQ(misleadsAboutBalances(base::Json::decode(honest), changed), misleads) << honest << changed;
  }
}

// A lie to a request that the servers paid for, though its reply names no balance, excuses the client until it asks
// for the balances, since it cannot know of the payment; one to a request that changed nothing excuses no difference.
TEST(LyingWeb, ExcusesTheBalancesAfterALieOnlyWhereTheRequestChangedThem) {
  constexpr std::uint64_t kSeed = 1;
  constexpr std::int64_t kPaid = 1'000;
  for (const bool pays : {true, false}) {
    soak::Report report;
    soak::WatchedPhone phone(soak::worldOf(kSeed), report);
    AddressWatch addresses(phone.world.ports.http);
    LyingWebHost web(phone, addresses, kSeed);
    phone.world.server.web.on("Test-call", [pays](const sandbox::Call& call) {
      if (pays) call.account.money += kPaid;
      return sandbox::Reply(base::Json{{"done", 1}});
    });
    phone.launch();
    soak::RandomPlayer(phone, kSeed).goHome(5min);

    web.startLying();
    qv().web.call("Test-call");
    web.stopLying();
    if (!pays) qv().player.setMoney(qv().player.getMoney() + kPaid);
    if (pays) {
      EXPECT_NO_THROW(phone.pass(soak::BalanceWatch::kQuiet + 5s));
    } else {
      EXPECT_THROW(phone.pass(soak::BalanceWatch::kQuiet + 5s), soak::Finding);
    }
  }
}

}  // namespace
}  // namespace hostile
