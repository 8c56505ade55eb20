/*
 * Plays a random player on a simulated phone against a lying game server, a lying web host and a
 * second client, and reports how it went. A round starts some lies, plays for a while and then
 * calls recover, which stops them and expects the player to get home. Rounds repeat until the
 * run's length is reached, and a Finding thrown on the way ends the run as its failure. The frame
 * hook set in the constructor drives the game server's lies and the stranger while the phone's
 * time passes.
 */
#include "support/hostile/Ordeal.h"

#include <fmt/format.h>

#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "sandbox/game/Levels.h"
#include "support/hostile/AddressWatch.h"
#include "support/hostile/Doors.h"
#include "support/hostile/LyingGameServer.h"
#include "support/hostile/LyingWebHost.h"
#include "support/hostile/Stranger.h"
#include "support/soak/Finding.h"
#include "support/soak/RandomPlayer.h"

namespace hostile {
namespace {

using soak::Finding;

constexpr base::Seconds kLongestHonesty = 25s, kLongestBout = 3min, kLongestHallBout = 40s, kLongestWebBout = 90s;
constexpr base::Seconds kPatience = 5min, kLongestWait = 1min, kGlance = 0.2s;
// Forged packets wait in the room's queue for a while after the last of them.
constexpr base::Seconds kAfterLies = 10s;
// A second client comes to the table with a user info of its own making.
constexpr double kChanceOfStranger = 0.5;
constexpr int kBuyInsInPurse = 3, kMostRestarts = 5;
// Half the restarts come on a new day, whose sign-in and wheel the web may lie about too.
constexpr double kChanceOfNight = 0.5;
// The largest stands here twice, so half the restarts make the player rich, a quarter leave them
// with nothing.
constexpr std::int64_t kFortunes[] = {0, 50'000, 5'000'000, 5'000'000};

class Ordeal {
 public:
  Ordeal(const soak::Options& options, soak::Report& report)
      : options_(options), report_(report), phone_(soak::worldOf(options.seed), report), random_(options.seed) {
    phone_.onNote = options.trace;
    phone_.onLaunch = options.onLaunch;
    phone_.weather.calmFor(base::Seconds::max() / 2);
    // The hook captures this and uses members declared after phone_, so it is set in the
    // constructor's body, when they all exist.
    phone_.world.onFrame = [this] {
      // The client cannot know better than what it is told, until it is told the truth again.
      if (game_.isLying()) lastForgery_ = phone_.now();
      // If the lies stop at 100 s, the balances count as misled until 110 s.
      if (phone_.now() - lastForgery_ < kAfterLies) phone_.balances.misled();
      game_.onFrame();
      stranger_.onFrame(phone_.now());
      addresses_.look();
    };
  }

  // The round runs at least once, even when launching and recovering have used up the length. Only
  // a Finding is caught here, so other exceptions leave the run without a report.
  void repeat(void (Ordeal::*round)()) {
    try {
      phone_.launch();
      recover();
      do {
        (this->*round)();
      } while (phone_.now() < options_.length);
    } catch (const Finding& finding) {
      if (!options_.failurePicture.empty()) phone_.world.ports.saveScreenshot(options_.failurePicture);
      report_.failure = fmt::format("{} (at {:.2f} s, on {} in {})", finding.what(), phone_.now().count(),
                                    soak::currentScreen(), qv().app.name);
    }
    report_.played = phone_.now();
  }

  void lieInEveryRoom() {
    for (const int gameId : gameIds()) lieAtTable(gameId);
    game_.startLying();
    play(kLongestHallBout, [] { return true; });
    recover();
  }

  void lieOnTheWeb() {
    using Start = void (Ordeal::*)();
    // openDoor stands here twice to get half the bouts.
    constexpr Start kStarts[] = {&Ordeal::restart, &Ordeal::enterAnyRoom, &Ordeal::openDoor, &Ordeal::openDoor};
    (this->*random_.pick(kStarts))();
    play(kLongestWebBout, [] { return true; });
    recover();
  }

 private:
  static std::vector<int> gameIds() {
    std::vector<int> ids;
    for (const app::Game& game : qv().games.all()) {
      ids.push_back(game.id);
      if (game.hasGoldVariant) ids.push_back(game.id + app::kGoldGameOffset);
    }
    return ids;
  }

  sandbox::Account* account() { return phone_.world.server.accounts.find(qv().player.getUid()); }

  // The lies start before the launch, so that the login's own replies can be among them. The new
  // balances are written straight into the server's account, if the player has one.
  void restart() {
    if (sandbox::Account* own = account()) own->money = own->gold = own->point = random_.pick(kFortunes);
    if (random_.chance(kChanceOfNight)) phone_.sleep();
    web_.startLying();
    phone_.launch();
  }

  void enterAnyRoom() {
    const auto ids = gameIds();
    enterRoom(random_.pick(ids));
    web_.startLying();
  }

  void openDoor() {
    web_.startLying();
    openAnyDoor(random_);
  }

  void lieAtTable(int gameId) {
    enterRoom(gameId);
    if (random_.chance(kChanceOfStranger)) stranger_.follow(qv().player.getUid());
    // The lies begin before the room's login or in the middle of a round.
    if (random_.chance(0.5)) phone_.pass(kLongestHonesty * random_.uniform());
    game_.startLying();
    // The bout ends early once the player is out of the room, since the lies here are meant for
    // the table.
    play(kLongestBout, [] { return qv().app.isInRoom(); });
    recover();
  }

  // A lie may have cost the account or the connection, or sent the player home while the server keeps their seat.
  bool isFreeToSit() {
    const sandbox::Sandbox& server = phone_.world.server;
    const auto isOnline = [&] { return qv().socket.isConnected() && server.game.isOnline(qv().player.getUid()); };
    return await(isOnline) && !server.tables.of(qv().player.getUid());
  }

  void enterRoom(int gameId) {
    // The check runs once before any restart and once after each, so the sixth failure in a row
    // throws.
    for (int restarts = 0; !isFreeToSit(); ++restarts) {
      if (restarts == kMostRestarts) throw Finding("trapped: no restart frees the player to take a seat");
      phone_.launch();
      phone_.pass(kLongestHonesty);
      recover();
    }
    const sandbox::Level level = sandbox::levelsOf(gameId).at(0);
    (app::isGoldGame(gameId) ? account()->gold : account()->money) = kBuyInsInPurse * level.least_take;
    // The purse was changed on the server behind the client's back, so what the client shows may
    // differ without being at fault.
    phone_.balances.misled();
    phone_.note("did", "enter", std::to_string(gameId));
    qv().socket.requestTable(gameId, level.level);
    if (!await([&] { return qv().app.name == qv().games.find(gameId)->roomName; })) {
      throw Finding(fmt::format("the room of game {} cannot be entered", gameId));
    }
  }

  // Lasts between 0.3 and 1 of the longest time, so 3 minutes means 54 to 180 seconds. The clock
  // is read between acts, so the last act may run past the end.
  void play(base::Seconds longest, bool (*goesOn)()) {
    const base::Seconds end = phone_.now() + longest * random_.uniform(0.3, 1);
    while (phone_.now() < end && goesOn()) player_.act();
  }

  // The order matters: the lies must stop before the player heads home, or new ones could block
  // the way and a client that copes would be called trapped.
  void recover() {
    game_.stopLying();
    web_.stopLying();
    stranger_.leave();
    // What the lies have left on the screen is drawn, and the last of them arrive.
    qv().draw();
    phone_.world.ports.renderer.present();
    phone_.pass(1s);
    player_.goHome(kPatience);
    if (!await([] { return !qv().loading.isVisible(); })) throw Finding("trapped: the spinner stays");
  }

  // Lets simulated time pass in steps of 0.2 s, for about a minute at most. The condition is asked
  // once more at the end, so one that comes true in the last step still counts.
  bool await(const std::function<bool()>& condition) {
    const base::Seconds end = phone_.now() + kLongestWait;
    while (!condition() && phone_.now() < end) phone_.pass(kGlance);
    return condition();
  }

  const soak::Options& options_;
  soak::Report& report_;
  soak::WatchedPhone phone_;
  // Declared after phone_ and before the members below, which take both in their initializers.
  // Their seeds are drawn in the order of declaration, so moving one of them changes what a given
  // seed plays.
  base::Random random_;
  AddressWatch addresses_{phone_.world.ports.http};
  soak::RandomPlayer player_{phone_, random_.next()};
  LyingGameServer game_{phone_, addresses_, random_.next()};
  LyingWebHost web_{phone_, addresses_, random_.next()};
  Stranger stranger_{phone_.world.server, addresses_, random_.next()};
  // Starts ten seconds before zero, so that the balances are not excused at the start of a run,
  // before any lie.
  base::Seconds lastForgery_ = -kAfterLies;
};

// The Ordeal holds a reference to the report and is destroyed at the end of its statement, before
// the report is returned.
soak::Report run(const soak::Options& options, void (Ordeal::*round)()) {
  soak::Report report;
  Ordeal(options, report).repeat(round);
  return report;
}

}  // namespace

soak::Report runRooms(const soak::Options& options) { return run(options, &Ordeal::lieInEveryRoom); }

soak::Report runWeb(const soak::Options& options) { return run(options, &Ordeal::lieOnTheWeb); }

}  // namespace hostile
