/*
 * Runs the shared betting code on a bare table by feeding it server messages, once with fixed
 * seats and once with walking ones. The fixture takes the game's part: it hands itself to the flow
 * as the betting table and writes down the orders it gets. The flow works on the hand, the seats,
 * the felt and the clock, so a test checks those beside the recorded lists.
 */
#include "room/BareTable.h"
#include "room/TableBalance.h"
#include "room/betting/BettingFlow.h"
#include "room/betting/FeltChips.h"
#include "room/betting/PreAction.h"
#include "room/flows/TurnClock.h"

namespace room::betting {
namespace {

using namespace protocol::betting;
using testing::ElementsAre;

// The kit on a table of no game: nine fixed seats that are refilled, as cards are played, or seven that walk, as
// tiles are.
enum class Variant { cards, tiles };

// The constructor only chooses the seats; a test must call startHand() first, which enters the
// table and builds the felt, the clock and the flow. Until then felt_ is null and both optionals
// are empty.
class BettingKit : public BareTable, public testing::WithParamInterface<Variant>, public BettingTable {
 protected:
  BettingKit() : BareTable(protocol::TEXAS_SOCKET_PROTOCOL()) {
    seating_ = GetParam() == Variant::cards
                   ? SeatsOptions{.rotation = {.seats = 9, .ownPlace = Place{5}}}
                   : SeatsOptions{.rotation = {.seats = 7, .firstPlace = Place{0}, .ownPlace = Place{3}},
                                  .views = SeatViews::walking};
  }

  // Sari, Budi and the player, at seat 2, are dealt in.
  void startHand() {
    enterTable();
    sitDown();
    player.wait(1s);
    felt_ = &table().add<FeltChips>(
        {}, FeltLayout{.name = "kit",
                       .firstPlace = seating_.rotation.firstPlace,
                       .places = seating_.rotation.seats,
                       .pots = 3,
                       .seat = [](Place place) { return BareTable::seats().view(place).position(); },
                       .bet =
                           [](Place place) {
                             return Vec2{number(place) * 150.f + 100, 450};
                           },
                       .banker =
                           [](Place place) {
                             return Vec2{number(place) * 150.f + 100, 500};
                           },
                       .pot =
                           [](std::size_t pot) {
                             return Vec2{400 + pot * 200.f, 600};
                           },
                       .bankerArt = "image/common/night.png"});
    // The clock comes before the flow, which is handed *clock_; dereferencing the empty optional
    // would be undefined.
    clock_.emplace(BareTable::seats(), TurnClock::Redrawn::whole);
    flow_.emplace(hand_, BareTable::seats(), *felt_, *clock_, *this);
    table().controller.addFlow(*clock_);
    table().controller.addFlow(*flow_);
    for (const int uid : {kSari, kBudi, self()}) hand_.players[uid] = Status::playing;
  }

  // Bets are named by place, not by seat: with seven walking seats and own seat 2 at place 3, seat
  // 0 is at place 1 and its bet is kit.bet.1.
  static std::string betOf(int seat) {
    return base::fill("kit.bet.%s", number(BareTable::seats().rotation().placeOf(Seat{seat})));
  }

  void showActionBar(const Turn& turn) override { bars.push_back("bar " + std::to_string(turn.call)); }
  void hideActionBar() override {
    // A hide is noted only after some other entry and not twice in a row, so the expected lists
    // don't depend on how often the flow hides the bar.
    if (!bars.empty() && bars.back() != "-bar") bars.push_back("-bar");
  }
  void showPreActions(std::int64_t toCall, std::int64_t stack) override {
    bars.push_back("ready " + std::to_string(toCall) + " of " + std::to_string(stack));
  }
  void hidePreActions() override {}
  const PreAction& readyAnswer() const override { return ready; }
  void showStatus(int uid, Status status) override { statuses.emplace_back(uid, status); }
  void onTurnStarted(int uid) override { turns.push_back(uid); }

  Hand hand_;
  FeltChips* felt_ = nullptr;
  std::optional<TurnClock> clock_;
  std::optional<BettingFlow> flow_;
  PreAction ready;
  std::vector<std::string> bars;
  std::vector<std::pair<int, Status>> statuses;
  std::vector<int> turns;
};

TEST_P(BettingKit, AStreetOfBetsLandsOnTheFeltAndIsSweptIntoThePot) {
  startHand();
  arrives(Turn{.uid = kSari, .seatId = 0, .time = 15, .call = 0, .raiseMin = 100, .raiseMax = 5000, .maxBet = 0});
  arrives(Acted{.uid = kSari, .seatId = 0, .ptype = kRaise, .betMoney = 200, .curry = 12300, .betAll = 200});
  EXPECT_EQ(player.reads(betOf(0)), "200");
  EXPECT_EQ(player.reads("seat." + std::to_string(number(seats().viewOf(kSari)->place())) + ".amount"), "12.3k");

  arrives(Turn{.uid = self(), .seatId = 2, .time = 15, .call = 200, .raiseMin = 400, .raiseMax = 5000, .maxBet = 200});
  // Budi acts while the turn is the player's; the fold counts for him without ending that turn.
  arrives(Acted{.uid = kBudi, .seatId = 1, .ptype = kFold, .curry = 900});
  EXPECT_TRUE(hand_.isTurnOf(self())) << "a fold out of turn leaves the own turn";
  arrives(ActionReply{.ptype = kCall, .betMoney = 200, .curry = 4800, .betAll = 200});
  EXPECT_EQ(player.reads(betOf(2)), "200");
  // curry is the stack after the bet: 5000 - 200 = 4800.
  EXPECT_EQ(tableBalance(), 4800);
  // During Sari's turn the player is offered answers in advance, against a call of 0. The own turn
  // brings up the bar for 200, and the reply takes it down.
  EXPECT_THAT(bars, ElementsAre("ready 0 of 5000", "-bar", "bar 200", "-bar"));
  EXPECT_THAT(turns, ElementsAre(kSari, self()));
  EXPECT_THAT(statuses, ElementsAre(std::pair{kSari, Status::playing}, std::pair{kBudi, Status::folded},
                                    std::pair{self(), Status::playing}));
  EXPECT_TRUE(seats().find(kBudi)->waiting);

  // 200 from each of two players make 400. Pots are named from 1, and the sweep also empties the
  // hand's bets.
  arrives(RoundEnd{.pots = {400}});
  player.wait(1.5s);
  EXPECT_EQ(player.reads("kit.pot.1"), "400");
  EXPECT_FALSE(player.sees(betOf(0)));
  EXPECT_TRUE(hand_.bets.empty());
}

TEST_P(BettingKit, AnAnswerLaidReadyIsSentAndARefusalBringsTheBarBack) {
  startHand();
  ready.setAmountToCall(0);
  ready.toggle(PreAction::Choice::callAny);
  arrives(Turn{.uid = self(), .seatId = 2, .time = 15, .call = 300, .raiseMin = 600, .raiseMax = 5000, .maxBet = 300});
  player.wait(0.1s);
  EXPECT_EQ(std::ranges::count(server.game.log(), protocol::texas::CLI_TEXAS_ACTION, &protocol::Packet::cmd), 1);
  // No bar may appear, since the prepared answer went out by itself. Only the refusal puts the
  // question to the player, with the 300 of that same turn.
  EXPECT_THAT(bars, testing::IsEmpty());

  arrives(ActionReply{.ret = ActionReply::kRefused});
  EXPECT_THAT(bars, ElementsAre("bar 300"));
  player.waitForTip(poker::text("TEXAS", "BET_FAIL"));
}

INSTANTIATE_TEST_SUITE_P(, BettingKit, testing::Values(Variant::cards, Variant::tiles),
                         [](const auto& info) { return info.param == Variant::cards ? "Cards" : "Tiles"; });

}  // namespace
}  // namespace room::betting
