/*
 * Ties the app's start, its scene changes, its trips to the background and its errors to the
 * services. The constructor hooks three callbacks of the director; the rest works through qv().
 * The fields name, gameId and tid say where the player is, and a scene that fails to build puts
 * them back as they were.
 */
#include "app/MyApp.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "app/BaseScene.h"
#include "app/ErrorScene.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/GameSocket.h"
#include "core/Logger.h"
#include "platform/Audio.h"

namespace app {
namespace {

constexpr std::string_view kSharedSheets[] = {
    "light.sheet",
    "pokers.sheet",
    "score_num.sheet",
    "little_num.sheet",
    "c_addnum.sheet",
    "image/popup/lottery/lottery_num.sheet",
    "platform/image/popup/small_pop/reward_light_hor.sheet",
    "image/popup/invitePlay/speaker_invite_btns.sheet",
};

// Puts a value back when an exception leaves the scope.
template <class T>
class Rollback {
 public:
  explicit Rollback(T& value) : value_(value), before_(value) {}
  ~Rollback() {
    // The count is compared with the one at the start, not with zero, so a Rollback made while
    // another exception is unwinding keeps the new value when its own scope ends normally.
    if (std::uncaught_exceptions() > exceptions_) value_ = std::move(before_);
  }

 private:
  T& value_;
  T before_;
  const int exceptions_ = std::uncaught_exceptions();
};

// A listener that fails must not keep the connection from following the app.
void announce(poker::Event<> event) {
  qv().director.guarded([event] { qv().bus.pushEvent(event); });
}

}  // namespace

MyApp::MyApp() {
  // The services create this object inside their own constructor, so the director comes from the
  // engine's services and not from qv(). The callbacks hold this object and must not run after it
  // is gone.
  engine::Director& director = engine::services().director;
  director.onError = [this](const std::string& message) { onError(message); };
  director.onBackground = [this] { onEnterBackground(); };
  director.onForeground = [this] { onEnterForeground(); };
}

void MyApp::run() {
  loadSharedSheets();
  qv().routes.enterLogin();
}

void MyApp::reloadResources() {
  qv().reloadTexts();
  // loadSharedSheets() only appends, so without this the old sheets would stay in the list beside
  // the new ones.
  sharedSheets_.clear();
  qv().textures.clear();
  loadSharedSheets();
}

void MyApp::loadSharedSheets() {
  for (const std::string_view sheet : kSharedSheets) sharedSheets_.push_back(qv().textures.loadSheet(sheet));
}

void MyApp::enterScene(const std::function<std::unique_ptr<engine::Scene>()>& build) {
  qv().popups.removeAllPopup();
  Rollback rollback(name);  // the scene names the place as it is built
  // If this throws, the old scene stays, as neither the loading display nor the director has been
  // touched yet. The popups are gone by then.
  auto scene = build();
  qv().loading.cancel();
  qv().director.replaceScene(std::move(scene));
}

void MyApp::enterRoom(int game, int table) {
  const Game* found = qv().games.find(game);
  if (!found) return;
  Rollback gameRollback(gameId), tableRollback(tid);
  // The id is stored as given and not as found->id, so that isGoldGame() still recognises a gold
  // variant. Both ids are set before the build, so code that runs during it sees the new room.
  gameId = game;
  tid = table;
  enterScene(found->makeRoom);
}

void MyApp::onEnterBackground() {
  qv().ports.audio.pauseAll();
  announce(events::EVT_ENTER_BACKGROUND);
  qv().sound.stopMusic();

  const Game* game = qv().games.withRoom(name);
  if (game && game->disconnectsInBackground) {
    disconnectedInBackground_ = true;
    qv().socket.disconnect();
  } else {
    qv().socket.pause();
  }
}

// The scene may have changed meanwhile, so this undoes what was done, whatever scene runs now.
void MyApp::onEnterForeground() {
  qv().ports.audio.resumeAll();
  // A refusal leaves the socket alone and the flag set, so a later return can still reconnect.
  if (!qv().native.mayResume()) return;
  announce(events::EVT_ENTER_FOREGROUND);

  const Game* game = qv().games.withRoom(name);
  // The exchange stands first so that it runs in every case. Behind the || it would be skipped in
  // a room that disconnects, and the flag left over would cause a needless connect at a later
  // return.
  const bool reconnect = std::exchange(disconnectedInBackground_, false) || (game && game->disconnectsInBackground);
  qv().socket.resume();
  if (reconnect) qv().socket.serverConnect();
}

void MyApp::onError(const std::string& message) {
  const std::string trace = poker::stackTrace();
  const std::string rule(40, '-');
  std::fprintf(stderr, "%s\nERROR: %s\n\n%s\n%s\n", rule.c_str(), message.c_str(), trace.c_str(), rule.c_str());

  const std::string report = message + "\n" + trace;
  // With DEBUG above 0 the report takes the place of the running scene; otherwise the scene stays
  // and the report goes to the native side.
  if (qv().settings.DEBUG > 0) {
    qv().popups.resetContainer();
    qv().director.replaceScene(std::make_unique<ErrorScene>(report));
  } else {
    qv().native.umengError(report);
  }
}

}  // namespace app
