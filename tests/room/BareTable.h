/*
 * Builds a minimal room on top of a signed-in session, so that tests can drive the shared seats,
 * controller and scene without a game's own rules. The constructor registers the room and
 * connects, enterTable() opens it and fills two seats, and arrives() puts server messages on the
 * bus. Hooks the room calls are recorded in arrivals, stood and rulesOpened for tests to read.
 */
#pragma once

#include "app/SignedIn.h"
#include "room/RoomController.h"
#include "room/RoomScene.h"
#include "room/seats/Seats.h"
#include "room/table/ChipPile.h"

namespace room {

// A player at a table of four that has the frame and no game. The test plays the server.
class BareTable : public app::SignedIn {
 protected:
  static constexpr int kSari = 501, kBudi = 502, kWatcher = 503;
  static constexpr int kRoundEnd = 0x4004;

  struct View : SeatView {
    explicit View(Place place) : SeatView(place, {.nameAt = Vec2{0, -95}}, {.diameter = 140}) {
      // In a constructor this calls View's own positionAt, even for a class derived from it. Place
      // 3 gives x 550, with y 200 for the own player and 360 for others.
      setPosition(positionAt(place));
    }
    // The own player sits lower than the others would at the same place.
    Vec2 positionAt(Place place) const override { return {number(place) * 150.f + 100, isOwn() ? 200.f : 360.f}; }
  };

  struct TableSeats : SeatsOf<View> {
    using SeatsOf::SeatsOf;
    void onOwnSeatArrived(SeatView& view) override { arrivals.push_back(view.place()); }
    std::vector<Place> arrivals;
  };

  struct Controller : RoomController {
    Controller(RoomScene& scene, Seats& seats, Family family)
        : RoomController(
              scene, seats,
              {.roundEnd = kRoundEnd, .roomUpdate = app::events::GAPLE_ROOM_UPDATE, .family = std::move(family)}) {}
    void onStoodUp(int uid) override { stood.push_back(uid); }
    using RoomController::acceptLogin;
    using RoomController::addFlow;
    std::vector<int> stood;
  };

  struct Scene : RoomScene {
    Scene(const Family& family, const SeatsOptions& seating)
        : RoomScene({.name = "BareRoomScene",
                     .sheets = {ChipPile::kSheet},
                     .background = "image/common/night.png",
                     .chatPhrases = "GAPLECHAT",
                     .music = "sounds/common/roombackground.ogg"}),
          seats(add(), seating),
          controller(*this, seats, family) {}
    void openRulePop() override { ++rulesOpened; }
    // Must stay above controller: members are built in this order, and the controller takes a
    // reference to the seats.
    TableSeats seats;
    Controller controller;
    int rulesOpened = 0;
  };

  // The commands are a Gaple table's unless a test plays another's.
  explicit BareTable(const protocol::CommandTable& commands = protocol::GAPLE_SOCKET_PROTOCOL()) {
    server.game.faults.ignored = {protocol::CLI_DICE_LOGIN_ROOM, protocol::CLI_DICE_SITDOWN,
                                  protocol::CLI_POKDENG_CHG_TABLE};
    qv().player.setImgUrl(server.imgUrl());
    qv().games.add(
        {.id = kGame, .hasGoldVariant = true, .roomName = "BareRoomScene", .commands = &commands, .makeRoom = [this] {
           // Runs when the room is opened and reads both members then, so seating_ must be changed
           // before enterTable().
           return std::make_unique<Scene>(family_, seating_);
         }});
    connect();
  }

  // Sari sits at seat 0, Budi at seat 1, and the player watches.
  void enterTable(Family family = families::table(), int gameId = kGame) {
    family_ = std::move(family);
    qv().app.enterRoom(gameId, 12);
    // The step comes before seats(), which needs the new scene to be the running one.
    phone.step();
    seats().restore({{.uid = kSari, .seatId = 0, .amount = 12500, .info = {.nickName = "Sari", .gid = 1}},
                     {.uid = kBudi, .seatId = 1, .amount = 900, .info = {.nickName = "Budi", .gid = 1}}});
  }

  // Seats the own player at seat 2 by the reply alone, with no request sent.
  void sitDown() { arrives(protocol::SitReply{.seatId = 2, .money = 5000}); }

  void arrives(auto message) {
    // Goes straight to the bus as a decoded packet, so no table's layout is involved.
    qv().bus.pushEvent(app::GameSocket::EVT_PACKET_RECEIVED, protocol::Packet(std::move(message)));
    phone.step();
  }

  // Throws std::bad_cast if another scene is running.
  static Scene& table() { return dynamic_cast<Scene&>(*qv().director.runningScene()); }
  static TableSeats& seats() { return table().seats; }
  static int self() { return qv().player.getUid(); }

  SeatsOptions seating_{.rotation = {.seats = 4, .ownPlace = Place{3}}};

 private:
  Family family_ = families::table();
};

}  // namespace room
