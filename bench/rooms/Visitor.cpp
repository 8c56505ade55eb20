/*
 * Drives a simulated phone and its sandbox server through the game rooms, and times single frames.
 * Construction signs a guest in, and table requests then go out for the newest account. Entering
 * adjusts that account's money, asks for a table and waits for the room; returning leaves it and
 * closes the popups on the way to the hall. A series of visits chains these steps.
 */
#include "bench/rooms/Visitor.h"

#include <stdexcept>

#include "app/BaseScene.h"
#include "app/GameCatalogue.h"
#include "app/LeaveRoom.h"
#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "bench/Stopwatch.h"
#include "sandbox/game/Levels.h"

namespace bench {
namespace {

constexpr int kLowestLevel = 1;
constexpr int kEntriesAfforded = 10;
constexpr base::Seconds kBetweenTries = 0.5s;
constexpr int kLooksPerVisit = 2;
constexpr base::Seconds kBetweenLooks = 8s;

}  // namespace

Visitor::Visitor() {
  phone.onProblem = [](const std::string& problem) { throw std::runtime_error(problem); };
  phone.server.options.keepsLogs = false;
  player.signInAsGuest();
  phone.onFrame = nullptr;  // the player's watch for tips is no part of a frame
  look();
}

std::vector<int> Visitor::gameIds() {
  std::vector<int> ids;
  for (const app::Game& game : qv().games.all()) {
    if (game.makeRoom) ids.push_back(game.id);
  }
  return ids;
}

void Visitor::askForTable(int gameId) {
  sandbox::Account& account = phone.server.accounts.newest();
  const sandbox::Level level = sandbox::levelsOf(gameId).at(kLowestLevel - 1);
  // Raised first and capped second, so the level's maximum wins: a least take of 1,000 asks for
  // 10,000, but a maximum of 5,000 leaves 5,000.
  account.money = std::max(account.money, level.least_take * kEntriesAfforded);
  if (level.max_take != sandbox::kNoLimit) account.money = std::min(account.money, level.max_take);
  phone.server.game.sendBalances(account);
  qv().socket.requestTable(gameId, kLowestLevel);
}

void Visitor::enter(int gameId) {
  askForTable(gameId);
  player.waitUntil(isInRoom);
}

void Visitor::returnToHall() {
  // A room may hold the player to the end of a round.
  for (; qv().app.isInRoom(); player.wait(kBetweenTries)) {
    app::leaveRoom(dynamic_cast<app::BaseScene&>(*qv().director.runningScene()), app::LeaveBy::unasked);
  }
  // The rating prompt may have come over the lobby.
  player.closePopups();
  if (qv().app.isInLobby()) player.tap("lobby.back");
  player.closePopups();
}

void Visitor::visitRooms(int visits) {
  const std::vector<int> ids = gameIds();
  for (int visit = 0; visit < visits; ++visit) {
    // Wraps around, so more visits than rooms start again at the first.
    enter(ids[visit % ids.size()]);
    for (int looks = 0; looks < kLooksPerVisit; ++looks) {
      player.wait(kBetweenLooks);
      look();
    }
    returnToHall();
    look();
    // Otherwise the doubles' records would pile up from visit to visit.
    forgetRecords();
  }
}

void Visitor::forgetRecords() {
  phone.ports.http.forgetRequests();
  phone.ports.audio.forgetPlayed();
  phone.ports.tcp.forgetReceived();
  phone.ports.native.forgetCalls();
  phone.nativeCalls().forgetCalls();
}

// Presenting is left to the caller and is not in the returned time.
double Visitor::frame() {
  const Stopwatch stopwatch;
  phone.step();
  qv().draw();
  return stopwatch.milliseconds();
}

// False until the scene change is over, even if the app already counts as in a room.
bool isInRoom() { return qv().app.isInRoom() && !qv().director.isChangingScene(); }

}  // namespace bench
