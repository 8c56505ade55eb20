#include <gmock/gmock.h>

#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/dice/DiceRoomScene.h"
#include "games/dice/views/ChipBar.h"
#include "room/TableBalance.h"
#include "room/anim/Banner.h"
#include "room/anim/ChatBubbleAnim.h"
#include "room/seats/AmountPlate.h"
#include "sandbox/game/dice/DiceTable.h"
#include "support/app/Journey.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace dice {
namespace {

using State = sandbox::DiceTable::State;
using rules::dice::Roll;

constexpr base::Seconds kRound = 60s;

class DiceJourney : public support::Journey {
 protected:
  DiceJourney() { player.signInAsGuest(); }

  void join(int gameId, int level = 1) {
    qv().socket.requestTable(gameId, level);
    player.waitFor("dice.chip.1");
    player.waitUntil([&] { return server.tables.of(account().uid) != nullptr; });
  }
  sandbox::DiceTable& table() { return dynamic_cast<sandbox::DiceTable&>(*server.tables.of(account().uid)); }
  DiceRoomScene& room() { return dynamic_cast<DiceRoomScene&>(*qv().director.runningScene()); }
  void waitForState(State state) {
    player.waitUntil([&] { return table().state() == state; }, kRound);
  }
  void waitForBetting() {
    waitForState(State::betting);
    player.waitUntil([&] { return room().controller().model().isBettingOpen(); });
  }
  // Taps an area and waits for the server's answer to reach the screen.
  void bet(rules::dice::Bet bet) {
    const std::size_t before = table().stakesOf(account().uid).size() + room().controller().model().bets().size();
    player.tap(base::fill("dice.area.%s", bet.tag()));
    player.waitUntil(
        [&] { return table().stakesOf(account().uid).size() + room().controller().model().bets().size() > before; });
    player.wait(0.2s);
  }
  std::string stakeShown(rules::dice::Bet bet) {
    const std::string name = base::fill("dice.stake.%s", bet.tag());
    return player.sees(name) ? player.reads(name) : "";
  }
  // The own stakes on the areas and the balance are the server's.
  void expectTheServersStakes() {
    const auto stakes = table().stakesOf(account().uid);
    for (const rules::dice::Area& area : rules::dice::areasOf(room().variant().rules)) {
      const auto found = std::ranges::find_if(
          stakes, [&](const auto& stake) { return stake.type == area.bet.type && stake.param == area.bet.param; });
      EXPECT_EQ(stakeShown(area.bet), found == stakes.end() ? "" : room::amountText(found->money)) << area.name;
    }
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
  }
  void waitForTheSettlement() {
    waitForState(State::waiting);
    player.waitUntil([&] { return room().chips().chipCount() == 0; }, kRound);
    player.wait(0.5s);
  }

  void winTwice() {
    for (int round = 0; round < 2; ++round) {
      waitForBetting();
      table().loadDice({5, 5, 1});
      bet(kEleven);
      waitForTheSettlement();
    }
  }

  static constexpr rules::dice::Bet kSmall{14, 1}, kBig{14, 2}, kFive{15, 5}, kEleven{12, 0};
};

TEST_F(DiceJourney, BetsShowAsTheServerTakesThemAndSettleToItsBalance) {
  join(600);
  for (const Roll roll : {Roll{1, 2, 3}, Roll{5, 5, 1}}) {
    waitForBetting();
    table().loadDice(roll);
    player.tap("dice.chip.2");
    bet(kSmall);
    bet(kFive);
    bet(kFive);
    player.tap("dice.chip.1");
    bet(kEleven);
    expectTheServersStakes();
    EXPECT_GT(room().chips().chipCount(), 0u);
    waitForTheSettlement();
    EXPECT_EQ(room().cup().shown(), roll);
    EXPECT_EQ(room::tableBalance(), account().money);
    EXPECT_EQ(stakeShown(kSmall), "");
  }
}

TEST_F(DiceJourney, TheRepeatPlacesTheLastRoundsBetsOnceAndOnlyThen) {
  join(600);
  waitForBetting();
  EXPECT_FALSE(dynamic_cast<ui::UIButton&>(player.waitFor("dice.repeat")).isEnabled());
  bet(kSmall);
  bet(kEleven);
  waitForTheSettlement();
  waitForBetting();
  player.tap("dice.repeat");
  player.waitUntil([&] { return table().stakesOf(account().uid).size() == 2; });
  player.wait(0.3s);
  expectTheServersStakes();
  EXPECT_EQ(server.game.received<protocol::dice::Rebet>().size(), 1u);
}

TEST_F(DiceJourney, ARefreshedBalanceShowsInTheChipBarWhichOpensTheShop) {
  join(600);
  server.game.send(account().uid, protocol::RefreshMoney{.money = 77'000, .gold = account().gold});
  player.waitUntil([&] { return player.reads("dice.balance") == room::amountText(77'000); });
  // The balance is also the way to the shop.
  player.tap("dice.moneyBox");
  player.waitFor("shop.goods");
}

TEST_F(DiceJourney, AGoldTableLeavesTheChipsAlone) {
  account().gold = 50'000;
  join(10600);
  const std::int64_t chips = qv().player.getMoney();
  waitForBetting();
  bet(kSmall);
  expectTheServersStakes();
  waitForTheSettlement();
  EXPECT_EQ(qv().player.getMoney(), chips);
  EXPECT_EQ(account().money, chips);
  EXPECT_EQ(room::tableBalance(), account().gold);
}

TEST_F(DiceJourney, BackFromTheBackgroundTheTableIsTheRoundThatRuns) {
  join(600);
  waitForBetting();
  bet(kSmall);
  phone.goToBackground();
  phone.returnAfter(30s);
  waitForBetting();
  player.wait(0.5s);
  expectTheServersStakes();
  EXPECT_EQ(room().controller().model().ownStake(), 0);
  EXPECT_EQ(room::tableBalance(), account().money);
}

TEST_F(DiceJourney, ALostConnectionInAnyStateComesBackToTheServersTable) {
  join(600);
  for (const State state : {State::shaking, State::betting, State::waiting}) {
    waitForState(state);
    if (state == State::betting) {
      waitForBetting();
      bet(kFive);
    }
    server.game.dropAll();
    player.waitFor("dice.chip.1");
    player.wait(3s);
    expectTheServersStakes();
    EXPECT_EQ(room().controller().model().isBettingOpen(), table().state() == State::betting);
  }
}

TEST_F(DiceJourney, ATipPaysTheBankerTheThirdChipAndTheHistoryListsEveryRoll) {
  join(600);
  waitForBetting();
  const std::int64_t before = account().money;
  player.tap("dice.banker.tip");
  player.waitUntil([&] { return account().money < before; });
  EXPECT_EQ(before - account().money, table().level().chips.at(2));
  player.waitUntil([&] { return room::tableBalance() == account().money; });
  waitForTheSettlement();
  waitForBetting();
  player.tap("dice.history");
  player.waitFor("dice.history.1");
  // Every roll has its row, the newest first and marked.
  const std::size_t rolls = room().history().rolls().size();
  EXPECT_GE(rolls, table().history().size());
  EXPECT_TRUE(player.sees(base::fill("dice.history.%s", rolls)));
  EXPECT_FALSE(player.sees(base::fill("dice.history.%s", rolls + 1)));
  EXPECT_EQ(player.all("dice.history.new").size(), 1u);
}

TEST_F(DiceJourney, AWinShowsTheOwnResultAndALossAfterALossSaysSo) {
  join(600);
  waitForBetting();
  table().loadDice({5, 5, 1});
  bet(kEleven);
  waitForState(State::waiting);
  player.waitFor("room.result", 20s);
  EXPECT_EQ(player.reads("room.result.amount").front(), '+');
  for (int round = 0; round < 2; ++round) {
    waitForBetting();
    table().loadDice({6, 6, 6});
    bet(kSmall);
    waitForTheSettlement();
  }
  player.waitFor("room.result.amount");
  EXPECT_EQ(player.reads("room.result.amount").front(), '-');
}

// The own result reads the round's total in full: a round that breaks even is a loss of 0, without a sign.
TEST_F(DiceJourney, TheOwnResultShowsTheRoundsTotalInFullAndNothingWonAsZero) {
  const struct {
    const char* name;
    int chip;
    std::vector<rules::dice::Bet> bets;
    Roll roll;
    const char* shown;
  } rounds[] = {{"small and big, one won", 1, {kSmall, kBig}, {1, 2, 3}, "0"},  // the third level's chips: 2k to 20k
                {"a large loss", 4, {kSmall}, {6, 5, 6}, "-20000"},
                {"a large win", 4, {kSmall}, {1, 2, 3}, "+20000"}};
  account().money = 5'000'000;
  join(600, 3);
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.name);
    waitForBetting();
    table().loadDice(round.roll);
    player.tap(base::fill("dice.chip.%s", round.chip));
    for (const rules::dice::Bet placed : round.bets) bet(placed);
    player.waitFor("room.result.amount", kRound);
    EXPECT_EQ(player.reads("room.result.amount"), round.shown);
  }
}

TEST_F(DiceJourney, TheCupShakesOpensAfterTheEndBannerAndIsGoneBetweenRounds) {
  join(600);
  waitForState(State::waiting);
  waitForState(State::shaking);
  phone.ports.audio.forgetPlayed();
  EXPECT_FALSE(room().cup().isCupShown());
  waitForBetting();
  EXPECT_TRUE(room().cup().isCupShown());
  table().loadDice({5, 5, 1});
  bet(kEleven);
  waitForState(State::waiting);
  // The end banner and the cup's light come first: the areas light and pay only once the lid has lifted.
  player.wait(4.5s);
  EXPECT_FALSE(player.sees(base::fill("dice.rate.%s", kEleven.tag())));
  player.wait(1s);
  EXPECT_TRUE(player.sees(base::fill("dice.rate.%s", kEleven.tag())));
  waitForTheSettlement();
  EXPECT_FALSE(room().cup().isCupShown());
  for (const std::string_view sound : {Audio::BOX_SHAKE, Audio::HILO_DING, Audio::OPEN_BOX})
    EXPECT_EQ(std::ranges::count(phone.ports.audio.played(), sound), 1) << sound;
  // A player who comes in while the round waits sees no cup.
  server.game.dropAll();
  player.waitFor("dice.chip.1");
  player.wait(1s);
  EXPECT_EQ(room().cup().isCupShown(), table().state() != State::waiting);
}

TEST_F(DiceJourney, TheSmallClosedCupLeavesTheOwnStakeBelowItReadable) {
  join(600);
  const auto expectClear = [&] {
    const engine::Rect cup = player.waitFor("dice.cup.lid").worldBox();
    const engine::Rect stake = player.waitFor(base::fill("dice.stake.%s", kEleven.tag())).worldBox();
    EXPECT_FALSE(cup.intersects(stake));
  };
  waitForBetting();
  bet(kEleven);
  // The cup has shrunk to its place once the betting banner has gone.
  player.wait(room::Banner::kShown);
  expectClear();
  // A player who comes back during the betting sees the small cup at once.
  server.game.dropAll();
  player.waitFor("dice.chip.1");
  player.wait(1s);
  ASSERT_EQ(table().state(), State::betting);
  expectClear();
}

TEST_F(DiceJourney, TwoWinsInARowLightTheOwnFire) {
  join(600);
  winTwice();
  EXPECT_EQ(room().controller().streaks().of(account().uid), 2);
  const room::PlacedSeat& own = *room().seats().viewOf(account().uid);
  player.waitUntil([&] { return own.isFireShown(); });
  EXPECT_EQ(own.fireLevel(), 2);
  // A round without a bet takes one off, and one more for a player the settlement lists without bets.
  waitForState(State::shaking);
  waitForTheSettlement();
  EXPECT_LT(room().controller().streaks().of(account().uid), 2);
  EXPECT_FALSE(own.isFireShown());
}

// The streaks are the app's: a new start of the app knows none of them.
TEST_F(DiceJourney, AStreakDoesNotOutliveTheApp) {
  join(600);
  winTwice();
  const int uid = account().uid;
  ASSERT_EQ(room().controller().streaks().of(uid), 2);
  phone.restart();
  player.signInAsGuest();
  join(600);
  EXPECT_FALSE(room().controller().streaks().has(uid));
}

// With no chip on the table the round ends at its roll: a seated player whom the settlement lists without bets takes
// the no-bet step alone, and no amount rises.
TEST_F(DiceJourney, ARoundWithNoChipOnTheTableTakesOneStepOffTheStreak) {
  join(600);
  winTwice();
  ASSERT_EQ(room().controller().streaks().of(account().uid), 2);
  // The bots' bets never reach the screen.
  server.game.faults.lost = {protocol::SVR_DICE_OTHER_BET};
  waitForState(State::shaking);
  waitForState(State::waiting);
  player.waitFor("dice.waiting", kRound);
  EXPECT_EQ(room().chips().chipCount(), 0u);
  EXPECT_EQ(room().controller().streaks().of(account().uid), 1);
  EXPECT_THAT(player.all("effect.amount"), testing::IsEmpty());
  EXPECT_FALSE(player.sees("room.result"));
}

// The seats drawn again after a login show no fire, so the next settlement kisses every streak of three or more
// again, even one of a table that nobody bet on.
TEST_F(DiceJourney, AfterALoginASettlementOfAnEmptyTableKissesAStreakOfThreeAgain) {
  join(600);
  winTwice();
  winTwice();
  ASSERT_EQ(room().controller().streaks().of(account().uid), 4);
  server.game.dropAll();
  player.waitUntil([&] {
    const room::PlacedSeat* own = room().seats().viewOf(account().uid);
    return own && own->fireLevel() == 0;
  });
  server.game.faults.lost = {protocol::SVR_DICE_OTHER_BET};
  waitForState(State::shaking);
  const room::PlacedSeat& own = *room().seats().viewOf(account().uid);
  player.waitUntil([&] { return own.fireLevel() != 0; }, kRound);
  EXPECT_EQ(own.fireLevel(), 3);
  EXPECT_EQ(room().chips().chipCount(), 0u);
  EXPECT_TRUE(player.sees("effect.prop"));
}

// The next round or a login may cut such a round short before its settlement, as after a backlog: it still takes the
// no-bet step alone, where the listed step of a settled round would take the streak down a second level.
TEST_F(DiceJourney, ARoundWithNoChipThatTheNextRoundCutsShortTakesOneStepOffTheStreak) {
  join(600);
  winTwice();
  ASSERT_EQ(room().controller().streaks().of(account().uid), 2);
  waitForBetting();
  constexpr Roll kRoll{1, 2, 3};
  table().loadDice(kRoll);
  server.game.faults.lost = {protocol::SVR_DICE_OTHER_BET};
  // The cup shows the roll; its settlement is seconds away when the next round starts.
  player.waitUntil([&] { return room().cup().shown() == kRoll; }, kRound);
  server.game.send(account().uid, protocol::dice::Start{});
  player.waitUntil([&] { return room().controller().streaks().of(account().uid) != 2; });
  EXPECT_EQ(room().controller().streaks().of(account().uid), 1);
  EXPECT_THAT(player.all("effect.amount"), testing::IsEmpty());
  EXPECT_FALSE(player.sees("room.result"));
}

// Once the settlement has begun, the chips fly home and the table empties before the amounts and balances: a round cut
// short then is still settled as a round with bets.
TEST_F(DiceJourney, ASettlingRoundThatTheNextRoundCutsShortStillCountsItsBets) {
  join(600);
  waitForBetting();
  table().loadDice({5, 5, 1});
  bet(kEleven);
  waitForState(State::waiting);
  player.waitUntil([&] { return room().chips().chipCount() == 0; }, kRound);
  server.game.send(account().uid, protocol::dice::Start{});
  player.waitUntil([&] { return room().controller().streaks().has(account().uid); });
  EXPECT_EQ(room().controller().streaks().of(account().uid), 1);
  EXPECT_EQ(player.reads("dice.balance"), room::amountText(account().money));
}

// Fish-prawn-crab's settlement of an empty table ends at once: nothing rises and no seat's balance changes.
TEST_F(DiceJourney, AFishPrawnCrabRoundWithNoChipOnTheTableEndsAtOnce) {
  join(200);
  server.game.faults.lost = {protocol::SVR_DICE_OTHER_BET};
  waitForState(State::shaking);
  const std::vector<room::SeatedPlayer> before = room().seats().players();
  ASSERT_GE(before.size(), 2u);
  waitForState(State::waiting);
  bool risen = false;
  player.waitUntil(
      [&] {
        risen = risen || !player.all("effect.amount").empty() ||
                std::ranges::any_of(room().seats().views(),
                                    [](const auto* seat) { return seat->find(seat->name() + ".result") != nullptr; });
        return table().state() == State::shaking;
      },
      kRound);
  EXPECT_EQ(room().chips().chipCount(), 0u);
  EXPECT_FALSE(risen);
  for (const room::SeatedPlayer& seated : before) {
    if (const room::SeatedPlayer* now = room().seats().find(seated.uid)) {
      EXPECT_EQ(now->amount, seated.amount) << "seat " << seated.seatId;
    }
  }
}

// Fish-prawn-crab settles on the seats: each listed player who bet sees his amount rise on his seat's plate, yellow for
// a gain and white for a loss, and another player's win flashes his seat; one who sat the round out shows nothing.
// Six-figure amounts at every seat keep apart, the close seats at the top right too.
TEST_F(DiceJourney, FishPrawnCrabsLongAmountsDoNotRunIntoEachOther) {
  join(200);
  waitForBetting();
  bet({4, 0});  // a table with no chip would settle without amounts
  server.game.faults.lost = {protocol::SVR_DICE_GAME_END, protocol::SVR_DICE_START};
  waitForState(State::waiting);
  protocol::dice::GameEnd end{.p1 = 2, .p2 = 4, .p3 = 6};
  std::vector<int> settled;
  for (const sandbox::Player* seated : table().seated()) {
    if (seated->uid() == account().uid || !room().seats().viewOf(seated->uid())) continue;
    settled.push_back(seated->uid());
    end.user.push_back({.uid = seated->uid(), .allmoney = 9'000, .betInfo = {{.type = 1, .chip = 99'500}}});
  }
  ASSERT_GE(settled.size(), 5u);
  server.game.faults.lost = {protocol::SVR_DICE_START};
  server.game.send(account().uid, end);
  const auto boxOf = [&](int uid) {
    const room::PlacedSeat& seat = *room().seats().viewOf(uid);
    const room::Node* result = seat.find(seat.name() + ".result");
    return result ? std::optional(result->worldBox()) : std::nullopt;
  };
  player.waitUntil([&] { return std::ranges::all_of(settled, [&](int uid) { return boxOf(uid).has_value(); }); },
                   kRound);
  for (std::size_t a = 0; a < settled.size(); ++a) {
    for (std::size_t b = a + 1; b < settled.size(); ++b) {
      EXPECT_FALSE(boxOf(settled[a])->intersects(*boxOf(settled[b])))
          << "places " << number(room().seats().viewOf(settled[a])->place()) << " and "
          << number(room().seats().viewOf(settled[b])->place());
    }
  }
}

TEST_F(DiceJourney, FishPrawnCrabRisesEachSettledAmountOnItsSeatsPlate) {
  join(200);
  waitForBetting();
  player.tap("dice.chip.1");
  bet({4, 0});
  const std::int64_t stake = table().stakesOf(account().uid).at(0).money;
  std::vector<int> others;
  for (const sandbox::Player* seated : table().seated()) {
    if (seated->uid() != account().uid && room().seats().viewOf(seated->uid())) others.push_back(seated->uid());
  }
  ASSERT_GE(others.size(), 3u);
  // The settlement is ours, so that a winner, a loser and one who sat it out are known; no next round cuts it short.
  server.game.faults.lost = {protocol::SVR_DICE_GAME_END, protocol::SVR_DICE_START};
  waitForState(State::waiting);
  protocol::dice::GameEnd end{.p1 = 2, .p2 = 4, .p3 = 6};
  end.user.push_back(
      {.uid = account().uid, .allmoney = account().money, .betInfo = {{.type = 4, .chip = stake, .win = 2 * stake}}});
  end.user.push_back({.uid = others[0], .allmoney = 9'000, .betInfo = {{.type = 2, .chip = 50, .win = 100}}});
  end.user.push_back({.uid = others[1], .allmoney = 9'000, .betInfo = {{.type = 1, .chip = 200}}});
  end.user.push_back({.uid = others[2], .allmoney = 9'000});
  server.game.faults.lost = {protocol::SVR_DICE_START};
  server.game.send(account().uid, end);

  const auto resultOf = [&](int uid) {
    const room::PlacedSeat& seat = *room().seats().viewOf(uid);
    return dynamic_cast<const room::Label*>(seat.find(seat.name() + ".result"));
  };
  const auto flashes = [&](int uid) {
    const room::PlacedSeat& seat = *room().seats().viewOf(uid);
    return seat.find(seat.name() + ".winner") != nullptr;
  };
  player.waitUntil([&] { return resultOf(account().uid) != nullptr; }, kRound);
  const room::PlacedSeat& own = *room().seats().viewOf(account().uid);
  const room::Label& ownResult = *resultOf(account().uid);
  EXPECT_FLOAT_EQ(ownResult.worldBox().center().x, own.plate().worldBox().center().x);
  EXPECT_GE(ownResult.position().y, own.plate().position().y - own.plate().height() / 2 + 80);
  EXPECT_EQ(ownResult.text(), "+" + std::to_string(stake));
  EXPECT_EQ(ownResult.style().color, (room::Color{255, 255, 0}));
  EXPECT_EQ(ownResult.style().size, 48);
  ASSERT_NE(resultOf(others[0]), nullptr);
  EXPECT_EQ(resultOf(others[0])->text(), "+50");
  ASSERT_NE(resultOf(others[1]), nullptr);
  EXPECT_EQ(resultOf(others[1])->text(), "-200");
  EXPECT_EQ(resultOf(others[1])->style().color, (room::Color{250, 250, 250}));
  EXPECT_EQ(resultOf(others[2]), nullptr);
  EXPECT_TRUE(flashes(others[0]));
  EXPECT_FALSE(flashes(others[1]) || flashes(account().uid));
  EXPECT_THAT(player.all("effect.amount"), testing::IsEmpty());
  // Each amount rises within the screen and goes; the flash plays its two frames twice.
  const engine::Rect screen = engine::screen();
  for (const int uid : {account().uid, others[0], others[1]}) {
    const engine::Rect box = resultOf(uid)->worldBox();
    EXPECT_TRUE(box.top() + 30 <= screen.top() && box.left() >= screen.left() && box.right() <= screen.right())
        << "place " << number(room().seats().viewOf(uid)->place());
  }
  player.wait(1.9s);
  EXPECT_EQ(resultOf(account().uid), nullptr);
  EXPECT_TRUE(flashes(others[0]));
  player.wait(0.2s);
  EXPECT_FALSE(flashes(others[0]));
}

// Hi-Lo's settled amounts rise over the other players' seats: a gain with its plus in the win digits, anything else, 0
// too, with its minus in the loss digits, shortened as a seat's money is and in gold at a gold table. One who sat the
// round out shows nothing, and the own result stays in its overlay.
TEST_F(DiceJourney, HiLoRisesTheOtherPlayersSettledAmountsInWinAndLossDigits) {
  struct Amount {
    std::int64_t chip, win;
    std::string text, digits;
  };
  account().gold = 50'000;
  for (const auto& [gameId, amounts] : {std::pair{600, std::vector<Amount>{{50, 100, "+50", "win"},
                                                                           {200, 0, "-200", "lose"},
                                                                           {100, 100, "-0", "lose"},
                                                                           {1'000, 16'000, "+15k", "win"}}},
                                        {10600, {{100, 250, "+1.5", "win"}, {25'000, 0, "-250", "lose"}}}}) {
    SCOPED_TRACE(gameId);
    join(gameId);
    waitForBetting();
    bet(kSmall);
    const std::int64_t stake = table().stakesOf(account().uid).at(0).money;
    std::vector<int> others;
    for (const sandbox::Player* seated : table().seated()) {
      if (seated->uid() != account().uid && room().seats().viewOf(seated->uid())) others.push_back(seated->uid());
    }
    ASSERT_GT(others.size(), amounts.size());
    // The settlement is ours; no next round cuts it short.
    server.game.faults.lost = {protocol::SVR_DICE_GAME_END, protocol::SVR_DICE_START};
    waitForState(State::waiting);
    protocol::dice::GameEnd end{.p1 = 1, .p2 = 2, .p3 = 3};
    end.user.push_back({.uid = account().uid,
                        .allmoney = room::tableBalance() + 2 * stake,
                        .betInfo = {{.type = kSmall.type, .point = kSmall.param, .chip = stake, .win = 2 * stake}}});
    for (std::size_t n = 0; n < amounts.size(); ++n) {
      end.user.push_back(
          {.uid = others[n],
           .allmoney = 900'000,
           .betInfo = {{.type = kSmall.type, .point = kSmall.param, .chip = amounts[n].chip, .win = amounts[n].win}}});
    }
    const int satOut = others[amounts.size()];
    end.user.push_back({.uid = satOut, .allmoney = 900'000});
    server.game.faults.lost = {protocol::SVR_DICE_START};
    server.game.send(account().uid, end);

    player.waitFor("effect.amount", kRound);
    const auto amountOver = [&](int uid) -> const engine::Node* {
      const Vec2 seat = room().seats().viewOf(uid)->pointAt();
      for (const engine::Node* amount : player.all("effect.amount")) {
        const Vec2 at = amount->worldBox().center();
        if (std::abs(at.x - seat.x) < 1 && at.y > seat.y - 120 && at.y < seat.y + 80) return amount;
      }
      return nullptr;
    };
    for (std::size_t n = 0; n < amounts.size(); ++n) {
      const engine::Node* amount = amountOver(others[n]);
      ASSERT_NE(amount, nullptr) << amounts[n].text;
      EXPECT_EQ(amount->shownText(), amounts[n].text);
      std::vector<std::string> glyphs;
      for (const auto& glyph : amount->children())
        glyphs.push_back(dynamic_cast<const engine::Sprite&>(*glyph).picture().name());
      EXPECT_THAT(glyphs, testing::Each(testing::StartsWith("image/gaple/" + amounts[n].digits + "_")))
          << amounts[n].text;
    }
    EXPECT_EQ(amountOver(satOut), nullptr);
    EXPECT_EQ(amountOver(account().uid), nullptr);
    EXPECT_EQ(player.all("effect.amount").size(), amounts.size());
    server.game.faults.lost = {};
    player.pressBack();
    player.waitUntil([] { return !dynamic_cast<DiceRoomScene*>(qv().director.runningScene()); });
  }
}

TEST_F(DiceJourney, EachTableIsReachedFromItsLobbyInTheHallAndItsHistoryClosesAgain) {
  player.tap("rooms.dice");
  player.tap("lobby.quick");
  player.waitFor("dice.chip.1");
  EXPECT_EQ(room().variant().gameId, 600);
  player.tap("room.menu");
  player.tap("menu.back");
  player.tap("lobby.back");
  player.tap("rooms.yxx");
  player.tap("lobby.level.1");
  player.waitFor("dice.chip.1");
  EXPECT_EQ(room().variant().gameId, 200);
  const engine::Vec2 home = player.waitFor("dice.history").position();
  player.tap("dice.history");
  player.waitFor("dice.history.1");
  player.wait(0.5s);
  player.tapAt({100, 360});
  player.waitUntil([&] { return !player.sees("dice.history.1"); });
  player.wait(0.5s);
  EXPECT_EQ(player.waitFor("dice.history").position(), home);
}

TEST_F(DiceJourney, FishPrawnCrabBetsOnAClickAndPaysTheAnimalsRolled) {
  join(200);
  waitForBetting();
  // Its free seats stay in sight of a seated player.
  EXPECT_TRUE(room().seats().isSelfSeated());
  EXPECT_EQ(std::ranges::count_if(room().seats().views(), [](const auto* seat) { return seat->isVisible(); }), 9);
  table().loadDice({2, 4, 6});
  player.tap("dice.chip.1");
  bet({4, 0});
  bet({23, 0});
  expectTheServersStakes();
  waitForTheSettlement();
  EXPECT_EQ(room::tableBalance(), account().money);
}

// Fish-prawn-crab tells its table chips apart by the room chip they equal, so each button wears the face of its own
// chips on the table, whatever its value; Hi-Lo's go by the value.
TEST_F(DiceJourney, EachChipButtonWearsTheFaceOfItsChipsOnTheTable) {
  const auto face = [&](int button) {
    return dynamic_cast<const engine::Sprite&>(player.waitFor(base::fill("dice.chip.%s", button))).picture().name();
  };
  join(200, 2);
  for (int button = 1; button <= 4; ++button)
    EXPECT_EQ(face(button), base::fill("image/diceyxxroom/chip_button_%s.png", button)) << button;
  // A numbered face carries no value, so a 3000 chip's button says it in its label.
  const std::vector<std::int64_t> chips{1'000, 3'000, 5'000, 10'000};
  player.all<ChipBar>().at(0)->setChips(chips);
  EXPECT_EQ(player.reads("dice.chip.2"), "3k");
}

// Every seat's bubble opens towards the middle of the table and stays on the screen, at both tables and screen shapes.
// At a full table every seat's amount stays on the screen, and on Hi-Lo's top row a VIP's badge, which stands over the
// avatar, keeps clear of the top edge. Fish-prawn-crab's top row stands 51 below it, and its badges reach the edge.
TEST_F(DiceJourney, AFullTablesAmountsAndBadgesStayOnTheScreen) {
  constexpr float kMargin = 4;
  for (const auto& [gameId, badgesClearTheTop] : {std::pair{600, true}, {200, false}}) {
    SCOPED_TRACE(gameId);
    join(gameId);
    for (int seat = 0; seat < 9; ++seat) {
      if (!table().playerAt(seat)) table().addBot(seat);
    }
    player.wait(1s);
    const engine::Rect screen = engine::screen();
    int seated = 0;
    for (const room::SeatView* view : player.all<room::SeatView>()) {
      if (view->uid() <= 0) continue;
      ++seated;
      const int place = number(view->place());
      const engine::Rect plate = view->plate().worldBox();
      EXPECT_TRUE(plate.left() >= screen.left() && plate.right() <= screen.right()) << "place " << place;
      const bool topRow = place == 1 || place == 2 || place == 8 || place == 9;
      if (!topRow || !badgesClearTheTop) continue;
      const engine::Node* badge = view->find(view->name() + ".vip");
      ASSERT_NE(badge, nullptr) << "place " << place;
      EXPECT_LE(badge->worldBox().top(), screen.top() - kMargin) << "place " << place;
    }
    EXPECT_EQ(seated, 9);
    player.pressBack();
    player.waitUntil([] { return !dynamic_cast<DiceRoomScene*>(qv().director.runningScene()); });
  }
}

TEST_F(DiceJourney, EverySeatsChatBubbleOpensTowardsTheTableOnTheScreen) {
  for (const int gameId : {600, 200}) {
    SCOPED_TRACE(gameId);
    join(gameId);
    player.waitUntil([&] { return table().seated().size() >= 3; }, kRound);
    for (const sandbox::Player* seated : table().seated()) {
      const room::PlacedSeat* seat = room().seats().viewOf(seated->uid());
      if (!seat) continue;
      server.game.send(account().uid, protocol::Chat{seated->uid(), "Hello"});
      player.waitUntil([&] { return !player.all<room::ChatBubbleAnim>().empty(); });
      const engine::Rect box = player.all<room::ChatBubbleAnim>().back()->worldBox();
      const engine::Rect screen = engine::screen();
      // Fish-prawn-crab's top row lets its bubbles touch the top edge.
      constexpr float kEdge = 2;
      EXPECT_TRUE(box.left() >= screen.left() && box.right() <= screen.right() && box.top() <= screen.top() + kEdge)
          << "place " << number(seat->place());
      const bool onTheRight = seat->pointAt().x > screen.center().x;
      EXPECT_EQ(box.center().x < seat->pointAt().x, onTheRight) << "place " << number(seat->place());
      player.wait(6s);
    }
    player.pressBack();
    player.waitUntil([] { return !dynamic_cast<DiceRoomScene*>(qv().director.runningScene()); });
  }
}

}  // namespace
}  // namespace dice
