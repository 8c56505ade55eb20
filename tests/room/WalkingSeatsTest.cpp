#include "room/BareTable.h"

namespace room {
namespace {

using namespace protocol;
using testing::ElementsAre;

// Seven seats whose views keep their seats and walk round the table, the own seat always to place 3.
class WalkingSeats : public BareTable {
 protected:
  static constexpr int kSeats = 7, kOwnPlace = 3;

  WalkingSeats() {
    seating_ = {.rotation = {.seats = kSeats, .firstPlace = Place{0}, .ownPlace = Place{kOwnPlace}},
                .views = SeatViews::walking};
  }

  static Place turned(int seat, int own) { return Place{(seat - own + kOwnPlace + kSeats) % kSeats}; }

  // Every view stands where its seat is drawn, and says so by its name.
  static void expectSettledFor(int own) {
    for (int seat = 0; seat < kSeats; ++seat) {
      const View& view = *seats().viewAt(seat);
      const Place place = own < 0 ? Place{seat} : turned(seat, own);
      EXPECT_EQ(view.place(), place) << "seat " << seat << ", own seat " << own;
      EXPECT_EQ(view.position(), view.positionAt(place)) << "seat " << seat << ", own seat " << own;
      EXPECT_EQ(view.name(), base::fill("seat.%s", number(place)));
    }
  }

  static SeatedPlayer own(int seat) { return {.uid = self(), .seatId = seat, .info = {.nickName = "Me", .gid = 1}}; }
};

TEST_F(WalkingSeats, AWatcherSitsDownAndEverySeatWalksTheShorterWayRound) {
  enterTable();
  player.wait(1s);
  expectSettledFor(-1);
  EXPECT_EQ(player.reads("seat.0.name"), "Sari");

  arrives(SitReply{.seatId = 5, .money = 5000});
  // Two steps of 0.3 s: the own view is on its way until the second ends.
  player.wait(0.5s);
  EXPECT_THAT(seats().arrivals, testing::IsEmpty());
  player.wait(0.2s);
  EXPECT_THAT(seats().arrivals, ElementsAre(Place{kOwnPlace}));
  expectSettledFor(5);
  EXPECT_EQ(seats().view(Place{kOwnPlace}).uid(), self());
  EXPECT_EQ(player.reads("seat.5.name"), "Sari");
  EXPECT_EQ(seats().viewOf(self())->position().y, 200) << "the own player sits lower";

  arrives(SelfStood{.money = 4200});
  player.wait(1s);
  expectSettledFor(-1);
  EXPECT_EQ(seats().viewAt(5)->uid(), 0);
  EXPECT_FALSE(seats().find(self()));
}

TEST_F(WalkingSeats, MovingToAnotherSeatKeepsOneRecordAndTurnsTheTableAgain) {
  enterTable();
  arrives(SitReply{.seatId = 5, .money = 5000});
  arrives(SitReply{.seatId = 2, .money = 5000});
  player.wait(1.5s);

  expectSettledFor(2);
  EXPECT_THAT(seats().getAllUids(), ElementsAre(kSari, kBudi, self()));
  EXPECT_EQ(seats().find(self())->seatId, 2);
  EXPECT_EQ(seats().viewAt(5)->uid(), 0);
  EXPECT_EQ(seats().view(Place{kOwnPlace}).uid(), self());
}

TEST_F(WalkingSeats, EveryOwnSeatTurnsTheTableAtOnceOrOnFoot) {
  enterTable();
  for (int seat = 0; seat < kSeats; ++seat) {
    seats().restore({own(seat)}, Motion::instant);
    expectSettledFor(seat);
    seats().restore({}, Motion::animated);
    player.wait(1.5s);
    expectSettledFor(-1);
    seats().restore({own(seat)});
    player.wait(1.5s);
    expectSettledFor(seat);
  }
}

// The dealer's seat stands at place 0 and never walks; the seven others turn round it.
class PinnedSeat : public BareTable {
 protected:
  PinnedSeat() {
    seating_ = {.rotation = {.seats = 8,
                             .firstPlace = Place{1},
                             .ownPlace = Place{4},
                             .homePlace = Place{1},
                             .pinnedPlace = Place{0}},
                .views = SeatViews::walking};
  }

  static std::vector<int> places() {
    std::vector<int> places;
    for (int seat = 0; seat < 8; ++seat) places.push_back(number(seats().viewAt(seat)->place()));
    return places;
  }
};

TEST_F(PinnedSeat, TheDealerStaysAtTheTopWhileTheOthersWalk) {
  enterTable();
  View& top = seats().view(Place{0});
  seats().pin(Seat{3}, Motion::instant);
  EXPECT_THAT(places(), ElementsAre(1, 2, 3, 0, 4, 5, 6, 7));

  arrives(SitReply{.seatId = 6, .money = 5000});
  player.wait(0.1s);
  EXPECT_EQ(top.position(), top.positionAt(Place{0}));
  player.wait(1s);
  EXPECT_THAT(places(), ElementsAre(6, 7, 1, 0, 2, 3, 4, 5));
  EXPECT_EQ(&seats().view(Place{0}), &top);
  EXPECT_THAT(seats().arrivals, ElementsAre(Place{4}));

  // The own player takes the bank: the own view is the one at the top, and the others walk home.
  seats().pin(Seat{6}, Motion::animated);
  player.wait(1s);
  EXPECT_THAT(places(), ElementsAre(1, 2, 3, 4, 5, 6, 0, 7));
  EXPECT_EQ(top.uid(), self());
  EXPECT_EQ(seats().viewAt(0)->uid(), kSari);
}

// Where the dealer's seat moves from hand to hand, its empty place asks for any seat; the others for their own. While
// the house deals from it, it is no seat to take.
TEST_F(PinnedSeat, TheEmptyDealersPlaceAsksForAnySeat) {
  seating_.sitRequest = SitRequest::thatSeatOrAnyFromPinned;
  enterTable();
  seats().pin(Seat{3}, Motion::instant);
  EXPECT_FALSE(player.sees("seat.0.tap"));
  seats().setHouseAtPinned(false);
  player.tap("seat.0.tap");
  player.tap("seat.3.tap");
  player.wait(0.1s);
  std::vector<int> asked;
  for (const SitDown& request : server.game.received<SitDown>()) asked.push_back(request.seatId);
  EXPECT_THAT(asked, ElementsAre(kNoSeat, 2));
}

}  // namespace
}  // namespace room
