/*
 * Launches the app on a test phone, swaps the login and hall routes for bare scenes, then creates
 * one account on the sandbox server and signs the player in with its uid and token. Tests build on
 * that state with helpers that register games, enter rooms, open the socket, push server messages
 * and count bus events. enterRoom, connect and serverSends let the app run before they return,
 * while enter leaves the next step to its caller.
 */
#pragma once

#include "app/BaseScene.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "base/Digest.h"
#include "protocol/Tables.h"
#include "support/app/Journey.h"

namespace app {

// The app's services with a signed-in player, in bare scenes that ask the servers for nothing.
class SignedIn : public support::Journey {
 protected:
  static constexpr int kGame = 7700, kOtherGame = 7800;

  struct Room : BaseScene {
    using BaseScene::BaseScene;
    bool isInHand() const override { return inHand; }
    bool inHand = false;
  };

  explicit SignedIn(const support::WorldOptions& options = {}) : Journey(options) {
    phone.launch();
    qv().routes.enterLogin.set([] { enter(kLoginScene); });
    qv().routes.enterHall.set([] { enter(kHallScene); });
    qv().routes.enterHall();

    sandbox::Account& own = server.accounts.add("tester");
    // The account holds the digest while the player and the web client hold the plain token, so
    // all three must derive from kToken.
    own.tokenDigest = base::md5Hex(kToken);
    own.money = 5000;
    qv().player.setUid(own.uid);
    qv().player.setServerToken(kToken);
    qv().web.signIn(server.options.webUrl + sandbox::WebHost::kApiPath, kToken);
    phone.step();
  }

  static void enter(std::string_view place) {
    qv().app.enterScene([place] { return std::make_unique<BaseScene>(place); });
  }

  static void addGame(Game game) {
    game.roomName = std::to_string(game.id) + "RoomScene";
    game.commands = &protocol::SOCKET_PROTOCOL();
    // The lambda takes its own copy of the name, because game is moved from on the next line.
    game.makeRoom = [name = game.roomName] { return std::make_unique<Room>(name); };
    qv().games.add(std::move(game));
  }

  Room& enterRoom(Game game) {
    addGame(game);
    qv().app.enterRoom(game.id, 1);
    phone.step();
    return static_cast<Room&>(*qv().director.runningScene());
  }

  void connect(std::vector<std::string> backups = {}) {
    qv().socket.address.start("hall:1", std::move(backups));
    qv().socket.serverConnect();
    player.wait(0.2s);
  }

  void serverSends(protocol::MessageRef message) {
    server.game.send(account().uid, message);
    player.wait(0.1s);
  }

  template <class Payload>
  const int& count(poker::Event<Payload> event) {
    // A deque leaves its earlier elements in place when it grows at the end, and both the listener
    // and the returned reference point at one.
    int& times = counts_.emplace_back();
    qv().bus.addListener(event, qv().lifetime, [&times] { ++times; });
    return times;
  }

 private:
  // It holds characters that a form must escape, exactly once.
  static constexpr const char* kToken = "a+b/c=%41";
  std::deque<int> counts_;
};

}  // namespace app
