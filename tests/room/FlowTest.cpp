/*
 * Checks how a room's packets and seat changes reach the code that handles them. PacketRoutes
 * chooses handlers by message type, and flows added to a controller are served in the order in
 * which they were added. Handlers append to a shared log, so one comparison proves both delivery
 * and order. The last test follows a turn clock, a flow whose ring has to be drawn again when the
 * table turns under it.
 */
#include "room/flows/Flow.h"

#include "protocol/messages/Room.h"
#include "room/BareTable.h"
#include "room/flows/TurnClock.h"
#include "room/views/SeatCircleProgress.h"

namespace room {
namespace {

using namespace protocol;
using testing::ElementsAre;

struct Steps {
  void start(const ExitReply&) { log += "exit "; }
  void stop(const ServerStop& stop) { log += "stop" + std::to_string(stop.ret) + " "; }
  std::string log;
};

TEST(PacketRoutes, EveryHandlerOfATypeTakesItsPacketInTurnAndWatchersSeeAll) {
  Steps steps;
  PacketRoutes routes;
  routes.watch([&](const Packet& packet) { steps.log += "saw" + std::to_string(packet.cmd) + " "; });
  routes.to(steps, &Steps::start, &Steps::stop);
  routes.on([&](const ServerStop&) { steps.log += "again "; });
  routes.swallow<RefreshMoney>();

  // The second argument is the cmd that the watcher logs; the handlers are found by the message
  // type.
  EXPECT_TRUE(routes.route(Packet(ServerStop{.ret = 2}, 7)));
  EXPECT_TRUE(routes.route(Packet(ExitReply{}, 8)));
  // A swallowed type counts as handled although no handler writes anything. The two packets after
  // it have no route and give false, yet the watcher still sees them.
  EXPECT_TRUE(routes.route(Packet(RefreshMoney{}, 9)));
  EXPECT_FALSE(routes.route(Packet(SatDown{}, 10)));
  EXPECT_FALSE(routes.route(Packet(11)));
  EXPECT_EQ(steps.log, "saw7 stop2 again saw8 exit saw9 saw10 saw11 ");
}

// A flow that writes down what it hears.
struct Recorder : Flow {
  Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void addRoutes(PacketRoutes& routes) override {
    routes.on([this](const ServerStop&) { log.push_back(name + " stop"); });
  }
  void onSatDown(int uid, SeatView&) override { log.push_back(name + " sat " + std::to_string(uid)); }
  void onStoodUp(int uid) override { log.push_back(name + " stood " + std::to_string(uid)); }
  std::vector<std::string>& log;
  std::string name;
};

struct RoomFlows : BareTable {
  // Declared before the recorders, which keep a reference to it: members are built in this order
  // and destroyed in reverse.
  std::vector<std::string> log;
  Recorder hand{log, "hand"}, dealer{log, "dealer"};
  std::optional<TurnClock> clock;
};

TEST_F(RoomFlows, FlowsTakeTheirPacketsFromTheSharedHandlersAndHearOfSeatsBeforeTheGame) {
  enterTable();
  table().controller.addFlow(hand);
  table().controller.addFlow(dealer);

  arrives(ServerStop{});
  player.wait(5s);
  EXPECT_EQ(qv().app.name, "BareRoomScene");
  // Sari leaves seat 0 before the watcher takes it; seating someone on a held seat would stand its
  // player up as well.
  arrives(StoodUp{.uid = kSari});
  arrives(SatDown{.uid = kWatcher, .seatId = 0});
  EXPECT_THAT(log, ElementsAre("hand stop", "dealer stop", "hand stood 501", "dealer stood 501", "hand sat 503",
                               "dealer sat 503"));
  EXPECT_THAT(table().controller.stood, ElementsAre(kSari));
}

// Budi's turn of ten seconds is four seconds old when the player sits down, and the table turns.
TEST_F(RoomFlows, TheTurnRingIsDrawnAgainWhenTheTableTurns) {
  // After 4 of 10 seconds, remaining starts a new ring over the 6 left, so 3 seconds later it is
  // at 50. Whole starts again over 10 and reaches 30; partly carries on from 40 to 70. After 11
  // seconds the turn's time is over and no mode draws a ring.
  struct Case {
    TurnClock::Redrawn redrawn;
    base::Seconds before;
    bool ended;
    float progress;  // three seconds after the player sat down; negative for no ring
  };
  for (const auto& [redrawn, before, ended, progress] :
       {Case{TurnClock::Redrawn::remaining, 4s, false, 50}, Case{TurnClock::Redrawn::whole, 4s, false, 30},
        Case{TurnClock::Redrawn::whole, 11s, false, -1}, Case{TurnClock::Redrawn::remaining, 4s, true, -1},
        Case{TurnClock::Redrawn::partly, 4s, false, 70}, Case{TurnClock::Redrawn::partly, 11s, false, -1}}) {
    enterTable();
    table().controller.addFlow(clock.emplace(seats(), redrawn));
    clock->start(kBudi, 10s);
    player.wait(before);
    if (ended) clock->endTurnOf(kBudi);
    sitDown();
    player.wait(3s);
    const SeatCircleProgress& ring = seats().viewOf(kBudi)->ring();
    EXPECT_EQ(ring.isCounting(), progress >= 0) << before.count();
    if (progress >= 0) {
      EXPECT_NEAR(ring.progress(), progress, 2) << before.count();
    }
    // Running out of time removes the ring but not the player from the clock; only the explicit
    // end of the turn sets the uid to 0.
    EXPECT_EQ(clock->uid(), ended ? 0 : kBudi);
    player.wait(20s);
  }
}

}  // namespace
}  // namespace room
