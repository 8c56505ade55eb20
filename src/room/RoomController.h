#pragma once

#include <optional>

#include "core/Event.h"
#include "core/SchedulerPool.h"
#include "protocol/messages/Room.h"
#include "room/PacketPump.h"
#include "room/Refusals.h"
#include "room/TableTalk.h"
#include "room/flows/Flow.h"

namespace room {

class RoomScene;
class Seats;
class SeatView;
struct SeatedPlayer;

// What a seat shows: the player's whole balance, or the stack carried to a betting table.
enum class SeatAmount { balance, stack };

struct ControllerOptions {
  int roundEnd = 0;           // the command that ends a round
  std::vector<int> alsoKept;  // see PacketPump
  bool keepsLastRoundEnd = false;
  poker::Event<> roomUpdate;  // the game's event for a reloaded user record
  Family family = families::table();
  SeatAmount amount = SeatAmount::balance;
  bool asksSlotConfig = false;  // after every login reply
  bool tellsIdleStand = true;   // says why when the server stands an idle player up
  // How often the pump runs; none: once a frame. A table whose players bet many times a second needs it often, or it
  // falls behind.
  base::Seconds pumpStep{};
};

// The base of every game's controller. It paces the table's packets, offers each to the game's routes, and itself
// handles those that mean the same at every table: sitting, standing and leaving, chat, faces, props, gifts, friend
// requests, balances, the table change and the server's stop. A game composes its controller of flows. It ends with
// its scene.
class RoomController : public base::Lifetime {
 public:
  virtual ~RoomController() = default;

 protected:
  // Both must outlive it. A scene holds them in this order: layers, seats, controller.
  RoomController(RoomScene& scene, Seats& seats, ControllerOptions options);

  // The game adds the flow's routes. Its flows hear of the seats that change before it does. It must outlive the
  // controller.
  void addFlow(Flow& flow);

  // A player has taken a seat, and waits behind its veil. For the own player the table has turned and every view has
  // been filled again, so the game must redraw what it shows on them.
  virtual void onSatDown(int /*uid*/, SeatView& /*view*/) {}
  // A seated player has stood up or left, and their view is empty.
  virtual void onStoodUp(int /*uid*/) {}
  // The user record has been reloaded.
  virtual void userinfoUpdate();

  // The start of every login reply: lifts the mask and empties the seats. On a refusal it says why, leaves for the
  // hall a moment later and gives false; otherwise the game goes on with Seats::restore.
  bool acceptLogin(int ret, int level);
  // For a game that handles a packet itself and still wants the usual effect.
  void processShared(const protocol::Packet& packet);

  // The room's timers.
  poker::SchedulerPool sceneSchedulerPool{*this};
  // The game's and its flows' handlers, which see each packet before the shared ones. A packet that one of them takes
  // goes no further. They are added while the controller is built.
  PacketRoutes routes;

 private:
  void onEnterFrame_();
  void pumpOnce();
  void onSitReply(const protocol::SitReply& reply);
  void onOtherSat(const protocol::SatDown& sat);
  void onSelfStood(const protocol::SelfStood& stood);
  void onOtherStood(const protocol::StoodUp& stood);
  void onPlayerLeft(const protocol::PlayerLeft& left);
  void onExitReply(const protocol::ExitReply& reply);
  void onServerStop(const protocol::ServerStop& stop);
  void onChangeTableReply(const protocol::ChangeTableReply& reply);
  void onPropThrown(const protocol::PropThrown& prop);
  bool refreshBalance(const protocol::Packet& packet);
  void sit(SeatedPlayer player);
  void stand(int uid);
  void standSelf(std::int64_t balance, int reason, bool inChips = false);
  void leaveWithTip(std::string text);
  void enterHall();

  RoomScene& scene_;
  Seats& seats_;
  ControllerOptions options_;
  PacketPump pump_;
  std::optional<base::Seconds> lastPump_;
  TableTalk talk_;
  std::vector<Flow*> flows_;
};

}  // namespace room
