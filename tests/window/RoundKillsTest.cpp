// The real client is killed at random moments of a round at a table of each family, or of a spin of the hall's slot,
// and must start again where it was with all that it had. PARLOR_KILLS and PARLOR_KILL_SEED are read as by the kills
// during sign-in and purchases.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <regex>

#include "app/Const.h"
#include "base/Text.h"
#include "platform/desktop/SqliteStore.h"
#include "protocol/messages/Dice.h"
#include "protocol/messages/Gaple.h"
#include "protocol/messages/PokDeng.h"
#include "protocol/messages/Slot.h"
#include "protocol/messages/Texas.h"
#include "room/views/DominoView.h"
#include "support/games/GaplePlayer.h"
#include "support/real/KillTimes.h"
#include "support/real/RealClient.h"
#include "support/real/RealSandbox.h"
#include "support/real/Rehearsal.h"

namespace {

using namespace support;
using app::Const;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr const char* kDeviceIdKey = "phone.deviceId";
constexpr std::pair<const char*, const char*> kOwnSettings[] = {{Const::SET_MUSIC, "0"}, {Const::SET_VOLUME, "0"}};
constexpr platform::DeviceKind kDevice = platform::DeviceKind::Android;
constexpr int kRoundsPerMeasurement = 10;
constexpr int kSpin = 0;  // a round that begins with the click on the mark

struct Case {
  const char* name;
  const char* market;
  std::vector<const char*> way;  // from the hall
  const char* mark;              // what shows at the table, or the slot's spin button
  int start, end;                // the commands that begin and end a round
  const char* move = nullptr;    // clicked at each own turn, for a table that stands up a player who misses turns
  // Lays a tile or passes at each own turn, for the Gaple table, which stands up a player who sits out a whole game.
  bool laysTiles = false;
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }

std::string receipt(int command) { return fmt::format("received {:#06x}", command); }

class RoundKills : public testing::TestWithParam<Case> {
 protected:
  RoundKills() {
    Rehearsal rehearsal(kDevice, case_.market);
    rehearsal.signUpAndReturn();
    toHall_ = rehearsal.way;
    for (const char* name : case_.way) rehearsal.tap(name);
    mark_ = rehearsal.look(case_.mark);
    toTable_ = rehearsal.way;
    if (case_.move) move_ = rehearsal.look(case_.move);
    if (case_.laysTiles) rehearseTiles(rehearsal);
    hall_ = toTable_[toHall_.size()];
  }

  // Where the hand's tiles lie, the pass button and the end of auto play, from a stacked game in which the player has
  // to pass and lets that turn run out.
  void rehearseTiles(Rehearsal& rehearsal) {
    GaplePlayer gaple(rehearsal.phone, rehearsal.player);
    gaple.stackDeal(GaplePlayer::Ending::loses);
    gaple.waitForTurn();
    for (const room::DominoView* tile : gaple.tiles()) {
      tiles_.push_back(Rehearsal::landmarkIn(rehearsal.phone.ports.screenshot(), *rehearsal.player.reach(*tile)));
    }
    while (gaple.table().round()->plainMove()) {
      gaple.move();
      gaple.waitForTurn();
    }
    pass_ = rehearsal.look("gaple.pass");
    move_ = rehearsal.look("autoPlay.cancel");
  }

  void signUp() {
    sandbox_.emplace(folders_.path("sandbox"));
    folders_.mkdir(phone_);
    platform::SqliteStore store(storePath());
    for (const auto& [key, value] : kOwnSettings) store.put(key, value);
    RealClient client(display_, options(RealClient::Build::debug));
    client.follow(toHall_, [&] { return !sandbox_->accounts().players().empty(); });
    client.await("the hall",
                 [&] { return platform::SqliteStore(storePath()).get(Const::KEY_FIRST_TO_HALL).has_value(); });
    EXPECT_EQ(client.stop(SIGTERM), 0) << client.errors();
    deviceId_ = platform::SqliteStore(storePath()).get(kDeviceIdKey).value();
    uid_ = account().uid;
  }

  // Kills the client `delay` into a round, or at the round's end if that comes first. Gives the time that had passed.
  base::Seconds killAfter(base::Seconds delay) {
    RealClient client(display_, options(RealClient::Build::debug));
    client.follow(toTable_, [&] { return client.shows(mark_); });
    const std::size_t begun = begin(client);
    const auto start = Clock::now();
    const auto isOver = [&] {
      const bool ended = client.errors().find(receipt(case_.end), begun) != std::string::npos;
      return ended && (case_.start != kSpin || client.shows(mark_));
    };
    // A spin may win free spins, which follow on their own for longer than one wait: each reply is progress.
    std::size_t heard = begun;
    const auto anotherSpin = [&] {
      const std::size_t reply = client.errors().find(receipt(case_.end), heard);
      if (case_.start != kSpin || reply == std::string::npos) return false;
      heard = reply + 1;
      return true;
    };
    for (bool ended = false; !ended;) {
      client.await("the round's end", [&] {
        play(client);
        ended = Clock::now() - start >= delay || isOver();
        return ended || anotherSpin();
      });
    }
    const base::Seconds passed = Clock::now() - start;
    inRound_ = !isOver();
    EXPECT_EQ(client.stop(SIGKILL), 128 + SIGKILL) << client.errors();
    moneyAtKill_ = account().money;
    inspectRemains();
    return passed;
  }

  // As a player would, with the shipped build, which signs in without a tap: at a table the server still keeps the
  // seat, and the slot was a popup of the hall.
  void startAgain() {
    RealClient client(display_, options(RealClient::Build::shipped));
    const Landmark& place = case_.start == kSpin ? hall_ : mark_;
    client.await("the return to " + place.name, [&] { return client.shows(place); });
    EXPECT_EQ(client.stop(SIGTERM), 0) << client.errors();
    EXPECT_THAT(client.errors(), Not(testing::ContainsRegex("ERROR|missing: ")));
    expectSettingsIn(platform::SqliteStore(storePath()));
    EXPECT_EQ(sandbox_->accounts().players().size(), 1u) << "the phone has one account";
    // Nobody plays for the player at the slot, so only the start itself could change the balance.
    if (case_.start == kSpin) {
      EXPECT_EQ(account().money, moneyAtKill_);
    }
  }

  bool inRound_ = false;

 private:
  RealClient::Options options(RealClient::Build build) const {
    return {.server = sandbox_->url(), .dataFolder = phone_, .device = kDevice, .build = build, .market = case_.market};
  }
  std::string storePath() const { return phone_ + "settings.db"; }
  sandbox::Account account() const { return sandbox_->accounts().newest(); }

  // Where in the log the round begins.
  std::size_t begin(RealClient& client) {
    const std::size_t arrived = client.errors().size();
    if (case_.start == kSpin) {
      display_.click(mark_.area.x + mark_.area.width / 2, mark_.area.y + mark_.area.height / 2);
      return arrived;
    }
    std::size_t begun = std::string::npos;
    client.await("a round's start", [&] {
      play(client);
      return (begun = client.errors().find(receipt(case_.start), arrived)) != std::string::npos;
    });
    return begun;
  }

  void play(const RealClient& client) {
    if (move_ && client.shows(*move_)) clickOn(*move_);
    if (!case_.laysTiles) return;
    if (client.shows(*pass_)) return clickOn(*pass_);
    if (!isOwnTurn(client.errors())) return;
    // Only a tile that fits can be picked up; each goes to the chain, at the middle of the window.
    const Landmark& tile = tiles_[nextTile_++ % tiles_.size()];
    const auto [width, height] = VirtualDisplay::kSize;
    display_.drag(tile.area.x + tile.area.width / 2, tile.area.y + tile.area.height / 2, width / 2, height / 2);
  }

  void clickOn(const Landmark& landmark) const {
    display_.click(landmark.area.x + landmark.area.width / 2, landmark.area.y + landmark.area.height / 2);
  }

  // Whether the last turn that the log tells of is the player's, with no tile laid or pass paid since, nor a tile sent.
  // A login to the table in the player's turn tells of it by the seat on turn.
  bool isOwnTurn(const std::string& log) const {
    using namespace protocol::gaple;
    std::size_t last = 0;
    for (const int command : {Turn::kCommand, DealerTurn::kCommand, LoginReply::kCommand, Played::kCommand,
                              PassPaid::kCommand, ShowCards::kCommand, Result::kCommand}) {
      const std::size_t at = log.rfind(receipt(command));
      if (at != std::string::npos) last = std::max(last, at + 1);
    }
    if (last == 0) return false;
    const std::string_view told = std::string_view(log).substr(last - 1);
    const std::string own = fmt::format(" uid={} ", uid_);
    bool isOwn =
        told.starts_with(receipt(Turn::kCommand) + own) || told.starts_with(receipt(DealerTurn::kCommand) + own);
    const std::string_view line = told.substr(0, told.find('\n'));
    std::match_results<std::string_view::const_iterator> seats;
    static const std::regex kSeats(" tstatus=\\d+ seatId=(\\d+) .* actionSeatId=(\\d+)");
    if (line.starts_with(receipt(LoginReply::kCommand)) && std::regex_search(line.begin(), line.end(), seats, kSeats)) {
      isOwn = seats[1] == seats[2];
    }
    return isOwn && told.find(fmt::format("==> {:#06x}", Play::kCommand)) == std::string_view::npos;
  }

  // Opening the store itself would tidy up after the kill, which is for the client to do.
  void inspectRemains() {
    const TempFiles copy;
    fs::copy(phone_, copy.writablePath());
    expectSettingsIn(platform::SqliteStore(copy.path("settings.db")));
  }

  void expectSettingsIn(const platform::KeyValueStore& store) {
    for (const auto& [key, value] : kOwnSettings) EXPECT_EQ(store.get(key), value) << key;
    EXPECT_EQ(store.get(kDeviceIdKey), deviceId_);
    EXPECT_TRUE(store.get(Const::KEY_LOGIN_TYPE));
  }

  const Case& case_ = GetParam();
  std::vector<Landmark> toHall_, toTable_;
  Landmark hall_, mark_;
  std::optional<Landmark> move_, pass_;
  std::vector<Landmark> tiles_;  // from left to right
  std::size_t nextTile_ = 0;
  int uid_ = 0;
  TempFiles folders_;
  const std::string phone_ = folders_.path("phone/");
  const VirtualDisplay display_;
  std::optional<RealSandbox> sandbox_;
  std::optional<std::string> deviceId_;
  std::int64_t moneyAtKill_ = 0;
};

TEST_P(RoundKills, TheClientStartsAgainWhereItWasWithAllThatItHad) {
  const std::uint64_t seed = killSeed();
  SCOPED_TRACE(fmt::format("PARLOR_KILL_SEED={}", seed));
  std::mt19937_64 random(seed);
  std::map<bool, int> killsInRound;
  base::Seconds length{};
  signUp();
  for (int round = 0, inside = 0; inside < killsWanted() && !HasFailure(); ++round) {
    const bool measuring = round % kRoundsPerMeasurement == 0;
    const base::Seconds delay = measuring ? base::Seconds::max() : length * std::uniform_real_distribution()(random);
    const base::Seconds passed = killAfter(delay);
    if (passed < delay) length = passed;
    SCOPED_TRACE(fmt::format("killed after {:.3f} s: {}", passed.count(), inRound_ ? "in the round" : "after it"));
    startAgain();
    inside += inRound_;
    ++killsInRound[inRound_];
  }
  for (const auto& [inRound, kills] : killsInRound) {
    fmt::print("{:3} kills in {}: {}\n", kills, GetParam().name, inRound ? "in the round" : "just after its end");
  }
}

using namespace protocol;

INSTANTIATE_TEST_SUITE_P(
    RealWindow, RoundKills,
    testing::Values(
        Case{"Turns",
             "en",
             {"rooms.gaple", "lobby.quick"},
             "room.chat",
             gaple::Start::kCommand,
             gaple::Result::kCommand,
             nullptr,
             true},
        Case{"Betting",
             "en",
             {"rooms.texas", "lobby.quick"},
             "room.chat",
             texas::GameStart::kCommand,
             texas::End::kCommand,
             "texas.fold"},
        Case{"Dice", "en", {"rooms.dice", "lobby.quick"}, "room.chat", dice::Start::kCommand, dice::GameEnd::kCommand},
        Case{"Banker",
             "th",
             {"rooms.pokdeng", "lobby.level.1"},
             "room.chat",
             pokdeng::Start::kCommand,
             pokdeng::GameOver::kCommand},
        Case{"SlotSpin", "en", {"hall.slot"}, "slot.spin", kSpin, slot::BuyReply::kCommand}),
    testing::PrintToStringParamName());

}  // namespace
