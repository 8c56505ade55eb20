#include <gmock/gmock.h>

#include <functional>

#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/hundred/HundredRoomScene.h"
#include "games/hundred/Layout.h"
#include "games/hundred/views/PotDigits.h"
#include "games/hundred/views/StandingPlayers.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/seats/SeatView.h"
#include "sandbox/game/hundred/HundredTable.h"
#include "sandbox/web/shop/Ledger.h"
#include "support/app/Journey.h"
#include "support/cards/Cards.h"
#include "ui/Audio.h"

namespace hundred {
namespace {

using State = sandbox::HundredTable::State;
using room::Vec2;

constexpr base::Seconds kRound = 60s;
constexpr std::int64_t kRich = 5'000'000;
// The heaps turn from 4.4 s after the game over and the chips are home by 9.7 s; the next start comes at 14.5 s.
constexpr base::Seconds kPastTheSettlement = 6s;
// The own result stands 4 s and the jackpot panel about 3 s.
constexpr base::Seconds kPastTheJackpot = 10s;
// Well within the 2.6 s that the jackpot panel would stand by itself.
constexpr base::Seconds kAtOnce = 0.5s;

class HundredJourney : public support::Journey {
 protected:
  explicit HundredJourney(const support::WorldOptions& options = {}) : Journey(options) { player.signInAsGuest(); }

  void join(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player.waitFor("hundred.chip.1");
    player.waitUntil([&] { return server.tables.of(account().uid) != nullptr; });
  }
  sandbox::HundredTable& table() { return dynamic_cast<sandbox::HundredTable&>(*server.tables.of(account().uid)); }
  HundredRoomScene& room() { return dynamic_cast<HundredRoomScene&>(*qv().director.runningScene()); }
  const TableModel& model() { return room().controller().model(); }
  void waitForBetting() {
    player.waitUntil([&] { return table().state() == State::betting && model().canBet(); }, kRound);
  }
  void waitForGameOver() {
    player.waitUntil([&] { return table().state() == State::waiting && !model().canBet(); }, kRound);
  }
  void waitForTheSettlement() {
    waitForGameOver();
    player.waitUntil([&] { return room().chips().chipCount() == 0 && !room().heaps().isTurned(0); }, kRound);
    player.wait(0.5s);
  }
  // Taps a region and waits for the server's answer to reach the screen.
  void bet(int regionId) {
    const std::int64_t before = sum(table().stakesOf(account().uid));
    const std::int64_t shown = model().ownBets();
    player.tap(base::fill("hundred.region.%s", regionId));
    player.waitUntil([&] { return sum(table().stakesOf(account().uid)) > before && model().ownBets() > shown; });
  }
  void sit() {
    for (int seat = 1; seat <= 7; ++seat) {
      if (table().playerAt(seat)) continue;
      player.tap(base::fill("seat.%s", seat));
      break;
    }
    player.waitUntil([&] { return room().seats().viewOf(account().uid) != nullptr; });
  }
  sandbox::Player& me() { return *table().player(account().uid); }
  // A bet on region 2, which wins the next round with three threes and pays the jackpot.
  void betOnTheJackpot() {
    waitForBetting();
    table().setPot(1'000'000);
    table().stackNextDeal(support::cardBytes("2d 4c 9h 3d 3c 3h 5d 6c 8h 7s 9c Jd Ks 2h 4s"));
    bet(2);
  }
  static std::int64_t sum(const std::array<std::int64_t, 4>& amounts) {
    return amounts[0] + amounts[1] + amounts[2] + amounts[3];
  }
  std::string shown(std::string_view part, int regionId) {
    const std::string name = base::fill("hundred.%s.%s", part, regionId);
    return player.sees(name) ? player.reads(name) : "";
  }
  static std::string asShown(std::int64_t amount) { return amount > 0 ? room::amountText(amount) : ""; }
  // The own stakes on the regions and the balance are the server's.
  void expectTheServersStakes() {
    const auto stakes = table().stakesOf(account().uid);
    for (int region = 1; region <= 4; ++region) EXPECT_EQ(shown("own", region), asShown(stakes[region - 1])) << region;
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
  }
};

TEST_F(HundredJourney, StakesCrowdSumsHeapsAndBalancesOnScreenAreTheServersRoundAfterRound) {
  account().money = kRich;
  join(1300);
  for (int round = 0; round < 3; ++round) {
    waitForBetting();
    player.tap("hundred.chip.2");
    bet(1);
    bet(1);
    player.tap("hundred.chip.1");
    bet(round + 2);
    expectTheServersStakes();
    waitForGameOver();
    // Every bet the server took before the game over has reached the screen, the crowd's sums too.
    const auto totals = table().lastTotals();
    for (int region = 1; region <= 4; ++region) {
      EXPECT_EQ(model().totalOn(region), totals[region - 1]) << region;
      EXPECT_EQ(shown("total", region), asShown(totals[region - 1])) << region;
    }
    player.waitUntil([&] { return room().heaps().isTurned(4); }, kRound);
    for (int region = 1; region <= 4; ++region) EXPECT_TRUE(player.sees(base::fill("hundred.label.%s", region)));
    EXPECT_TRUE(player.sees("hundred.label.0"));
    waitForTheSettlement();
    EXPECT_EQ(room::tableBalance(), account().money);
    EXPECT_EQ(model().ownBalance(), account().money);
    EXPECT_EQ(shown("own", 1), "");
    // The past games, suit by suit, as the server recorded them.
    ASSERT_EQ(model().history().size(), table().history().size());
    for (std::size_t game = 0; game < model().history().size(); ++game) {
      const auto& mine = model().history()[game];
      const auto& theirs = table().history()[game];
      EXPECT_EQ(std::tie(mine.spade, mine.heart, mine.club, mine.diamond),
                std::tie(theirs.spade, theirs.heart, theirs.club, theirs.diamond));
    }
  }
}

TEST_F(HundredJourney, TheChipsAboveWhatThePlayerMayStillBetAreMaskedAndNothingIsSentPastThem) {
  account().money = 5'000;  // a fifth of it may be bet: 1,000
  join(1300);
  waitForBetting();
  EXPECT_EQ(model().chipChoice(), (rules::ChipChoice{3, 3, true}));
  EXPECT_TRUE(player.sees("hundred.chip.4"));
  player.tap("hundred.chip.2");
  bet(2);
  EXPECT_EQ(model().chipChoice().selected, 2);  // chosen by hand, and still fits
  player.tap("hundred.chip.3");
  EXPECT_EQ(model().chipChoice().selected, 2);  // 900 left: the 1,000 chip is masked
  for (int tap = 0; tap < 9; ++tap) bet(3);
  EXPECT_EQ(model().chipChoice().allowed, 0);
  const auto sent = server.game.received<protocol::hundred::Bet>().size();
  player.tap("hundred.region.4");
  player.wait(0.5s);
  EXPECT_EQ(server.game.received<protocol::hundred::Bet>().size(), sent);
  expectTheServersStakes();
}

TEST_F(HundredJourney, AGoldTableLeavesTheChipsAlone) {
  account().gold = kRich;
  join(11300);
  const std::int64_t chips = qv().player.getMoney();
  waitForBetting();
  player.tap("hundred.chip.1");
  bet(2);
  EXPECT_EQ(table().stakesOf(account().uid)[1], 100);  // one gold, in hundredths
  expectTheServersStakes();
  waitForTheSettlement();
  EXPECT_EQ(qv().player.getMoney(), chips);
  EXPECT_EQ(account().money, chips);
  EXPECT_EQ(room::tableBalance(), account().gold);
}

TEST_F(HundredJourney, BackFromTheBackgroundTheTableIsTheRoundThatRuns) {
  account().money = kRich;
  join(1300);
  waitForBetting();
  bet(1);
  phone.goToBackground();
  phone.returnAfter(40s);
  player.waitUntil([&] { return model().ownBets() == 0; });
  waitForBetting();
  player.wait(0.5s);
  expectTheServersStakes();
  EXPECT_EQ(model().ownBets(), 0);
  EXPECT_EQ(room().chips().chipCount() > 0, sum(table().regionTotals()) > 0);
  EXPECT_FALSE(player.sees("hundred.overlay"));
}

TEST_F(HundredJourney, ALostConnectionInEitherStateComesBackToTheServersTable) {
  account().money = kRich;
  join(1300);
  for (const State state : {State::betting, State::waiting}) {
    if (state == State::betting) {
      waitForBetting();
      bet(2);
      bet(2);
    } else {
      waitForGameOver();
    }
    server.game.dropAll();
    player.waitUntil([&] { return server.tables.of(account().uid) != nullptr; });
    player.wait(3s);
    expectTheServersStakes();
    EXPECT_EQ(model().canBet(), table().state() == State::betting);
    if (table().state() == State::betting) {
      // The restored stakes count: one more bet shows the whole stake on the region.
      bet(2);
      expectTheServersStakes();
    }
  }
}

TEST_F(HundredJourney, ThePlayerQueuesForTheBankBanksAndQuits) {
  account().money = kRich;
  join(1300);
  player.tap("hundred.bank");
  player.waitFor("queue.action");
  player.wait(0.6s);
  player.tap("queue.action");
  player.waitUntil([&] { return std::ranges::count(table().queue(), account().uid) == 1; });
  player.pressBack();
  player.waitUntil([&] { return table().bankerUid() == account().uid && model().isOwnBanker(account().uid); }, kRound);
  player.waitUntil([&] { return player.sees("seat.8"); });  // the banker's seat at the top
  EXPECT_FALSE(player.sees("hundred.chip.1"));
  waitForBetting();
  const auto sent = server.game.received<protocol::hundred::Bet>().size();
  player.tap("hundred.region.1");
  player.wait(0.3s);
  EXPECT_EQ(server.game.received<protocol::hundred::Bet>().size(), sent);
  waitForTheSettlement();
  EXPECT_EQ(room::tableBalance(), account().money);
  waitForBetting();
  player.tap("hundred.bank");
  player.waitUntil([&] { return table().bankerUid() == sandbox::HundredTable::kHouse; }, kRound);
  player.waitUntil([&] { return !model().isOwnBanker(account().uid); });
  player.waitFor("hundred.chip.1");
  EXPECT_FALSE(player.sees("seat.8"));
}

// A seated player's wins in a row light the seat's fire from the second on; a loss puts it out.
TEST_F(HundredJourney, ASeatedWinnersStreakLightsTheSeatsFireAndALossPutsItOut) {
  account().money = kRich;
  join(1300);
  sit();
  // Region 1 holds nine points against the banker's none, or none against nine.
  const auto won = support::cardBytes("2d 3c 5h 4d 5c Ks 2c 3d 5s 2h 3s 5d 6d 4h Kc");
  const auto lost = support::cardBytes("4d 5c Ks 2d 3c 5h 2c 3d 5s 2h 3s 5d 6d 4h Kc");
  const std::pair<std::vector<int>, int> rounds[] = {{won, 1}, {won, 2}, {lost, 0}};
  for (const auto& [deal, streak] : rounds) {
    waitForBetting();
    table().stackNextDeal(deal);
    bet(1);
    waitForTheSettlement();
    player.wait(room::PlacedSeat::kFireAfter);
    const room::PlacedSeat& seat = *room().seats().viewOf(account().uid);
    EXPECT_EQ(seat.fireLevel(), streak);
    EXPECT_EQ(seat.isFireShown(), streak >= rules::WinStreaks::kShownFrom) << streak;
  }
}

// The panel shows the newest game first, the last 21 of them, and before any game one row of four wins.
TEST_F(HundredJourney, TheHistoryPanelShowsTheLastTwentyOneGamesNewestFirst) {
  account().money = kRich;
  join(1300);
  ASSERT_TRUE(model().history().empty());
  player.tap("hundred.history");
  player.waitFor("hundred.history.1.1");
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(player.reads(base::fill("hundred.history.1.%s", suit)), "W");
  EXPECT_FALSE(player.sees("hundred.history.2.1"));
  player.closePopups();
  for (int game = 0; game < 22; ++game) {
    waitForBetting();
    waitForTheSettlement();
  }
  ASSERT_EQ(model().history().size(), 22u);
  player.tap("hundred.history");
  player.waitFor("hundred.history.21.1");
  EXPECT_FALSE(player.sees("hundred.history.22.1"));
  const auto& newest = table().history().back();
  const int won[] = {newest.spade, newest.heart, newest.club, newest.diamond};
  for (int suit = 1; suit <= 4; ++suit) {
    EXPECT_EQ(player.reads(base::fill("hundred.history.1.%s", suit)), won[suit - 1] == 1 ? "W" : "L") << suit;
  }
}

// With every seat emptied during the betting the game over lists nobody seated: the standing bettor is still paid,
// sees the result and waits for the next round.
TEST_F(HundredJourney, AGameOverWithNobodySeatedStillSettlesTheStandingBettor) {
  account().money = kRich;
  join(1300);
  waitForBetting();
  bet(1);
  for (sandbox::Player* seated : table().seated()) table().standUp(*seated, protocol::stand_reason::kAsked);
  player.waitUntil([&] { return room().seats().viewOf(account().uid) == nullptr && table().seated().empty(); });
  waitForGameOver();
  player.waitFor("hundred.overlay", kRound);
  player.waitUntil([&] { return room().chips().chipCount() == 0; });
  EXPECT_EQ(table().state(), State::waiting);  // settled by the game over, not cleared by the next start
  EXPECT_EQ(room::tableBalance(), account().money);
  player.waitUntil([&] { return player.sees("room.wait") || table().state() == State::betting; }, kRound);
  EXPECT_EQ(table().state(), State::waiting);
}

// After a bet refused for the limit, taps say so while the betting lasts and nothing afterwards; the wait for the
// next round shows as after any other.
TEST_F(HundredJourney, TheBetLimitIsToldOnlyWhileBettingIsOpen) {
  account().money = kRich;
  join(1300);
  waitForBetting();
  table().send(me(), protocol::hundred::BetReply{.ret = protocol::hundred::BetReply::kLimitReached});
  player.waitUntil([&] { return model().isLimitReached(); });
  player.tap("hundred.region.1");
  player.waitForTip(poker::text("HILO", "BET_LIMIT"));
  waitForGameOver();
  player.waitUntil([&] { return player.sees("room.wait") || table().state() == State::betting; }, kRound);
  ASSERT_EQ(table().state(), State::waiting);  // the same wait, before the next start
  const std::size_t told = player.tips().size();
  player.tap("hundred.region.1");
  player.wait(0.5s);
  EXPECT_EQ(player.tips().size(), told);
}

// Leaving while the own result stands ends the round there: its closing opens no jackpot and no wait in the hall.
TEST_F(HundredJourney, LeavingWhileTheOwnResultStandsEndsTheRoundThere) {
  account().money = kRich;
  join(1300);
  betOnTheJackpot();
  player.waitFor("hundred.overlay", kRound);
  phone.ports.audio.forgetPlayed();
  player.pressBack();
  player.waitForPlace(app::kHallScene);
  player.wait(kPastTheJackpot);
  EXPECT_FALSE(player.sees("hundred.jackpot"));
  EXPECT_THAT(phone.ports.audio.played(), testing::Not(testing::Contains(std::string(Audio::HUNDRED_POT_PRIZE))));
  player.waitUntil([&] { return qv().player.getMoney() == account().money; });
}

// A start or a login that comes while the last round is still settled ends that round at once: the new round's bets,
// pot and balance stay, and no result of the old one shows over them.
TEST_F(HundredJourney, AStartOrALoginDuringTheSettlementEndsItAndTheNewRoundStays) {
  namespace messages = protocol::hundred;
  account().money = kRich;
  join(1300);
  const auto start = [&](std::int64_t balance) {
    table().send(me(), messages::Start{
                           .tableStatus = 2, .leftTime = 15, .totalPot = 4'321, .totalLimit = -1, .selfLimit = kRich});
    table().send(me(), messages::BetReply{.money = balance, .regionId = 2, .betAmount = 100, .regionTotalBet = 100});
  };
  const auto login = [&](std::int64_t balance) {
    messages::LoginReply reply{.level = 1,
                               .money = balance,
                               .tableStatus = 1,
                               .leftTime = 10,
                               .totalPot = 4'321,
                               .totalLimit = -1,
                               .selfLimit = kRich};
    reply.sitPlayers = {{.uid = 0, .seatId = 0}};
    reply.regions = {{.regionId = 2, .betAmount = 100, .regionTotalBet = 100}};
    table().send(me(), reply);
  };
  for (const auto& early : {std::function<void(std::int64_t)>(start), std::function<void(std::int64_t)>(login)}) {
    waitForBetting();
    bet(1);
    waitForGameOver();
    player.waitUntil([&] { return room().heaps().isTurned(0); }, kRound);
    const std::int64_t balance = account().money - 100;
    early(balance);
    player.wait(kPastTheSettlement);
    ASSERT_EQ(table().state(), State::waiting);  // before the server's own start
    EXPECT_FALSE(player.sees("hundred.overlay"));
    EXPECT_FALSE(room().heaps().isTurned(0));
    EXPECT_GT(room().chips().chipCount(), 0u);
    EXPECT_EQ(shown("own", 2), "100");
    EXPECT_EQ(model().pot(), 4'321);
    EXPECT_EQ(room::tableBalance(), balance);
  }
}

// Every seated player's result rises over his seat: a gain in the win digits, a round sat out as -0 in the loss digits.
// The own results stand under the heaps in the same digits.
TEST_F(HundredJourney, TheResultsOfARoundStandInWinAndLossDigits) {
  account().money = kRich;
  join(1300);
  waitForBetting();
  bet(1);
  const std::vector<sandbox::Player*> seated = table().seated();
  ASSERT_GE(seated.size(), 2u);
  namespace messages = protocol::hundred;
  messages::GameOver over{.users = {{.uid = seated[0]->account.uid, .money = 5'000, .deltaMoney = 0},
                                    {.uid = seated[1]->account.uid, .money = 8'000, .deltaMoney = 1'500}},
                          .isNoSeatPlayer = 1,
                          .own = messages::Outcome{.uid = account().uid,
                                                   .money = account().money + 2'200,
                                                   .deltaRegion = {2'500, -300, 0, 0},
                                                   .deltaMoney = 2'200}};
  const auto cards = support::cardBytes("2d 4c 5h 3s 6h 9c 2c 4d 5s 2h 4s 5c 6d 7h 9s");
  for (int region = 0; region <= 4; ++region) {
    over.dealCardInfo.push_back({.regionId = region,
                                 .isWin = region == 1 ? 1 : 0,
                                 .cards = {cards.begin() + 3 * region, cards.begin() + 3 * region + 3}});
  }
  table().send(me(), over);
  player.waitUntil([&] { return room().heaps().isTurned(4); }, kRound);
  const auto glyphs = [&](std::string_view name) {
    std::string pictures;
    for (const auto& glyph : player.waitFor(name).children()) {
      pictures += dynamic_cast<engine::Sprite&>(*glyph).picture().name() + " ";
    }
    return pictures;
  };
  EXPECT_EQ(player.reads("hundred.result.1"), "+2500");
  EXPECT_THAT(glyphs("hundred.result.1"), testing::StartsWith("image/gaple/win_plus.png image/gaple/win_2.png"));
  EXPECT_EQ(player.reads("hundred.result.2"), "-300");
  EXPECT_THAT(glyphs("hundred.result.2"), testing::StartsWith("image/gaple/lose_minus.png"));
  EXPECT_FALSE(player.sees("hundred.result.3"));
  player.waitFor("effect.amount", kRound);
  std::vector<std::string> risen;
  for (const engine::Node* amount : player.all("effect.amount")) risen.push_back(amount->shownText());
  EXPECT_THAT(risen, testing::UnorderedElementsAre("-0", "+1500"));
}

// The own result reads the round's total in full: a round that breaks even is a loss of 0, without a sign.
TEST_F(HundredJourney, TheOwnResultShowsTheRoundsTotalInFullAndNothingWonAsZero) {
  // The banker's eight points beat region 2's none and lose to region 1's nine, each at odds 1.
  const auto deal = support::cardBytes("2d 3c 3h 4d 5c Ks 2c 3d 5s 2h 3s 5d 6d 4h Kc");
  const struct {
    const char* name;
    int chip;
    std::vector<int> regions;
    const char* shown;
  } rounds[] = {{"one region won and one lost", 1, {1, 2}, "0"},  // chips of 10 to 100,000
                {"a large loss", 4, {2}, "-10000"},
                {"a large win", 4, {1}, "+10000"}};
  account().money = kRich;
  join(1300);
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.name);
    waitForBetting();
    table().stackNextDeal(deal);
    player.tap(base::fill("hundred.chip.%s", round.chip));
    for (const int region : round.regions) bet(region);
    player.waitFor("room.result.amount", kRound);
    EXPECT_EQ(player.reads("room.result.amount"), round.shown);
  }
}

// A round without own bets shows no own result on any region, whatever the round before showed.
TEST_F(HundredJourney, ARoundSatOutShowsNoneOfTheLastRoundsOwnResults) {
  // The banker's eight points beat region 2's none and lose to region 1's nine.
  const auto deal = support::cardBytes("2d 3c 3h 4d 5c Ks 2c 3d 5s 2h 3s 5d 6d 4h Kc");
  account().money = kRich;
  join(1300);
  waitForBetting();
  table().stackNextDeal(deal);
  bet(1);
  bet(2);
  player.waitUntil([&] { return room().heaps().isTurned(4); }, kRound);
  ASSERT_TRUE(player.sees("hundred.result.1"));
  ASSERT_TRUE(player.sees("hundred.result.2"));

  waitForBetting();
  table().stackNextDeal(deal);
  waitForGameOver();
  player.waitUntil([&] { return room().heaps().isTurned(4); }, kRound);
  for (int region = 1; region <= 4; ++region) EXPECT_FALSE(player.sees(base::fill("hundred.result.%s", region)));
}

// Stood up for want of money, the player is offered a pack: the in-room chip offer above the bankrupt line, the
// relief below it, the gold offer at a gold table.
TEST_F(HundredJourney, AStandUpForWantOfMoneyOffersThePackTheRoomSells) {
  account().money = kRich;
  join(1300);
  const auto standUp = [&](std::int64_t balance) {
    sit();
    account().money = balance;
    table().standUp(me(), protocol::stand_reason::kOutOfMoney);
    player.waitUntil([&] { return room().seats().viewOf(account().uid) == nullptr; });
    player.wait(1s);
  };
  standUp(kRich);
  EXPECT_TRUE(qv().popups.find("GuidePayPopup"));
  player.closePopups();
  standUp(300);
  EXPECT_TRUE(qv().popups.find("BankruptPopup"));
  EXPECT_FALSE(qv().popups.find("GuidePayPopup"));
}

// Only a stand-up that the server grants stands the player up: a refusal keeps the seat, the balance and the peace.
TEST_F(HundredJourney, ARefusedStandUpKeepsTheSeatAndTheBalance) {
  account().money = kRich;
  join(1300);
  sit();
  const std::size_t tips = player.tips().size();
  server.game.send(account().uid,
                   protocol::SelfStood{.ret = 1, .reason = protocol::stand_reason::kOutOfMoney, .money = 0});
  player.wait(1s);
  EXPECT_NE(room().seats().viewOf(account().uid), nullptr);
  EXPECT_EQ(room::tableBalance(), kRich);
  EXPECT_EQ(player.tips().size(), tips);
  EXPECT_FALSE(qv().popups.find("GuidePayPopup"));
  EXPECT_FALSE(qv().popups.find("BankruptPopup"));
}

// A record reloaded after a purchase shows on the own seat and figure, with no balance packet after it.
TEST_F(HundredJourney, AReloadedRecordShowsOnTheOwnSeatAndFigure) {
  account().money = kRich;
  join(1300);
  sit();
  waitForBetting();
  account().money = 7'000'000;
  qv().player.requestUserInfo();
  player.waitUntil([] { return room::tableBalance() == 7'000'000; });
  player.wait(0.2s);
  const auto& figure = dynamic_cast<const room::SeatView&>(player.waitFor("hundred.own"));
  EXPECT_EQ(figure.plate().shownText(), room::amountText(7'000'000));
  EXPECT_EQ(room().seats().viewOf(account().uid)->plate().shownText(), room::amountText(7'000'000));
}

// The balances of a round that has ended show when its chips are home, and a purchase while the heaps turn counts on
// top of them rather than being undone by them.
TEST_F(HundredJourney, GoldBoughtWhileTheHeapsTurnStaysInTheBalance) {
  account().gold = kRich;
  join(11300);
  sit();
  waitForBetting();
  bet(1);
  waitForGameOver();
  const std::int64_t settled = account().gold;
  ASSERT_TRUE(sandbox::shop::book(server, "heaps-turning", {account(), *sandbox::shop::findProduct("gold_10")}));
  player.waitUntil([&] { return room::tableBalance() == account().gold; });
  EXPECT_GT(account().gold, settled);
  waitForTheSettlement();
  EXPECT_EQ(room::tableBalance(), account().gold);
  const auto& figure = dynamic_cast<const room::SeatView&>(player.waitFor("hundred.own"));
  EXPECT_EQ(figure.plate().shownText(), room::amountText(account().gold));
  EXPECT_EQ(room().seats().viewOf(account().uid)->plate().shownText(), room::amountText(account().gold));
}

TEST_F(HundredJourney, AStandUpForWantOfGoldOffersGold) {
  account().gold = kRich;
  join(11300);
  sit();
  table().standUp(me(), protocol::stand_reason::kOutOfMoney);
  player.waitUntil([&] { return room().seats().viewOf(account().uid) == nullptr; });
  player.waitUntil([] { return qv().popups.find("GoldBankruptPopup") != nullptr; });
}

// The panel of a paid jackpot names the best winner and goes at a tap beside it, and the room goes on at once. The
// button counts each new amount up from nothing, with commas, and the news names the last best winner with his face.
TEST_F(HundredJourney, TheJackpotCountsUpAndItsNewsShowsTheBestWinner) {
  account().money = kRich;
  join(1300);
  betOnTheJackpot();
  waitForGameOver();
  player.waitFor("hundred.jackpot", kRound);
  player.wait(0.6s);
  const sandbox::Account* best = server.accounts.find(table().lastBestWinUid());
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(player.reads("jackpot.winner"), best->name);
  player.tapAt({20, 20});
  player.waitUntil([&] { return !player.sees("hundred.jackpot") && player.sees("room.wait"); }, kAtOnce);
  player.wait(PotDigits::kStep * 3);
  const std::string counting = player.reads("hundred.pot.amount");
  player.wait(PotDigits::kStep * PotDigits::kSteps);
  EXPECT_EQ(player.reads("hundred.pot.amount"), app::MoneyUtil::splitMoneyForThree(table().pot()));
  EXPECT_NE(counting, player.reads("hundred.pot.amount"));

  player.tap("hundred.pot");
  player.waitFor("pot.bestWinner");
  player.waitUntil([&] { return player.reads("pot.bestWinner") == best->name; });
  player.wait(PotDigits::kStep * PotDigits::kSteps);
  EXPECT_EQ(player.reads("pot.amount"), app::MoneyUtil::splitMoneyForThree(table().pot()));
}

TEST_F(HundredJourney, TheCrowdIconListsThePlayersWithoutASeatAPageOfUidsAtATime) {
  join(1300);
  player.tap("hundred.crowd");
  player.waitFor("standing.count");
  std::size_t standing = 0;
  for (const sandbox::Player* other : table().everyone()) standing += other->isSeated() ? 0 : 1;
  EXPECT_EQ(player.reads("standing.count"), base::toText(standing));
  player.waitUntil([&] { return player.sees("standing.card.1"); });
  EXPECT_EQ(player.all("standing.card." + base::toText(standing)).size(), 1u);
  player.closePopups();

  // Of twenty uids the first page asks for fifteen, one of them unknown; the next starts at the sixteenth.
  std::vector<int> listed{99'000'001};
  for (const sandbox::Player* other : table().everyone()) listed.push_back(other->uid());
  while (listed.size() < 20) listed.push_back(99'000'000 + static_cast<int>(listed.size()));
  const std::size_t asked = server.web.calls("User-infoByFields").size();
  server.game.send(account().uid, protocol::hundred::PlayerList{listed});
  player.waitUntil([&] { return server.web.calls("User-infoByFields").size() == asked + 1; });
  player.waitUntil([&] { return player.sees("standing.card.1"); });
  EXPECT_EQ(player.reads("standing.count"), "20");
  const auto oidsOf = [&](std::size_t call) {
    const auto calls = server.web.calls("User-infoByFields");
    std::vector<int> oids;
    for (const base::Json& uid : calls.at(call)["oids"].items()) oids.push_back(uid.asInt());
    return oids;
  };
  EXPECT_EQ(oidsOf(asked), std::vector<int>(listed.begin(), listed.begin() + 15));
  player.drag("standing.list", player.waitFor("standing.list").position() + Vec2{0, 400});
  player.waitUntil([&] { return server.web.calls("User-infoByFields").size() == asked + 2; });
  EXPECT_EQ(oidsOf(asked + 1), std::vector<int>(listed.begin() + 15, listed.end()));
}

TEST_F(HundredJourney, APageOfTheCrowdShowsNoMorePlayersThanItAskedFor) {
  join(1300);
  std::string records = "{}";
  for (int record = 1; record < 100; ++record) records += ",{}";
  server.web.faults["User-infoByFields"] = {.body = R"({"ret":0,"info":[)" + records + "]}"};
  std::vector<int> listed;
  while (listed.size() < 20) listed.push_back(99'000'000 + static_cast<int>(listed.size()));
  // The server's list of the players without a seat opens them.
  server.game.send(account().uid, protocol::hundred::PlayerList{listed});
  player.waitUntil([&] { return player.sees("standing.card.1"); });
  const auto cards = player.all([](const engine::Node& node) { return node.name().starts_with("standing.card."); });
  EXPECT_EQ(cards.size(), StandingPlayersPopup::kPage);
}

TEST_F(HundredJourney, TheBankQueueSaysWhyItRefusesAndTheHouseTakesATip) {
  account().money = 40'000;  // below the 50,000 the bank needs
  join(1300);
  player.tap("hundred.bank");
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("queue.action"));
  account().money = 60'000;
  qv().player.setMoney(60'000);
  player.tap("hundred.bank");
  player.waitFor("queue.action");
  player.wait(0.6s);
  account().money = 1'000;  // the server finds too little by the time it is asked
  player.tap("queue.action");
  player.waitForTip(poker::text("POKDENG", "LEAK_MONEY_FOR_REQUEST"));
  EXPECT_TRUE(table().queue().empty());
  server.game.send(account().uid, protocol::banker::GrabReply{4});
  player.waitForTip(poker::text("HUNDRED", "DQUEUE_NUM_LIMIT"));
  player.pressBack();

  account().money = kRich;
  waitForBetting();
  const std::int64_t before = account().money;
  player.tap("hundred.banker.tip");
  player.waitUntil([&] { return account().money < before; });
  EXPECT_EQ(before - account().money, table().level().chips.at(2));
  player.waitUntil([&] { return room::tableBalance() == account().money; });
}

// On a 16:9 screen and a wider one: the side seats stand where the table puts them, from its centre, and neither a
// seat nor its amount leaves the screen.
class HundredSeatsJourney : public HundredJourney, public testing::WithParamInterface<platform::PixelSize> {
 protected:
  HundredSeatsJourney() : HundredJourney({.window = GetParam()}) {}
};

TEST_P(HundredSeatsJourney, EverySideSeatAndItsAmountLieOnTheScreen) {
  join(1300);
  for (int seat = 1; seat <= kSideSeats; ++seat) {
    if (!table().playerAt(seat)) table().addBot(seat);
  }
  player.wait(1s);
  constexpr float kFromCentre[kSideSeats] = {506, 572, 588, 572, 590, 572, 508};
  const engine::Rect screen = engine::screen();
  int seated = 0;
  for (const room::SeatView* view : player.all<room::SeatView>()) {
    const int place = number(view->place());
    if (place < 1 || place > kSideSeats || view->uid() <= 0) continue;
    ++seated;
    const Vec2 at = view->pointAt();
    EXPECT_FLOAT_EQ(std::abs(at.x - screen.center().x), kFromCentre[place - 1]) << "seat " << place;
    const float radius = view->look().diameter / 2;
    EXPECT_GE(at.x - radius, screen.left()) << "seat " << place;
    EXPECT_LE(at.x + radius, screen.right()) << "seat " << place;
    const engine::Rect plate = view->plate().worldBox();
    EXPECT_GE(plate.left(), screen.left()) << "amount of seat " << place;
    EXPECT_LE(plate.right(), screen.right()) << "amount of seat " << place;
  }
  EXPECT_EQ(seated, kSideSeats);
}

// A seat's rising amount starts 40 above its centre, centred, unless that would put a part of it off the screen.
TEST_P(HundredSeatsJourney, ASeatsRisingAmountStartsAboveItsCentreAndStaysOnTheScreen) {
  constexpr float kAbove = 40, kRisen = 30, kPixel = 0.5f, kDesignWidth = 1280;
  account().money = kRich;
  join(1300);
  for (int seat = 1; seat <= kSideSeats; ++seat) {
    if (!table().playerAt(seat)) table().addBot(seat);
  }
  waitForBetting();
  bet(1);
  // Every seat wins an amount of the longest kind, which the seats by the screen's edge cannot centre above them.
  namespace messages = protocol::hundred;
  messages::GameOver over{.isNoSeatPlayer = 1,
                          .own = messages::Outcome{.uid = account().uid, .money = account().money, .deltaMoney = -1}};
  for (const sandbox::Player* bot : table().seated()) {
    over.users.push_back({.uid = bot->account.uid, .money = 999'999'999, .deltaMoney = 888'888'888});
  }
  const auto cards = support::cardBytes("2d 4c 5h 3s 6h 9c 2c 4d 5s 2h 4s 5c 6d 7h 9s");
  for (int region = 0; region <= 4; ++region) {
    over.dealCardInfo.push_back(
        {.regionId = region, .cards = {cards.begin() + 3 * region, cards.begin() + 3 * region + 3}});
  }
  table().send(me(), over);
  player.waitFor("effect.amount", kRound);
  const engine::Rect screen = engine::screen();
  int shown = 0, atEdges = 0;
  for (const room::SeatView* view : player.all<room::SeatView>()) {
    const int place = number(view->place());
    if (place < 1 || place > kSideSeats || view->uid() <= 0) continue;
    const Vec2 at = view->pointAt();
    for (const engine::Node* amount : player.all("effect.amount")) {
      const engine::Rect box = amount->worldBox();
      if (box.center().y < at.y + kAbove || box.center().y > at.y + kAbove + kRisen) continue;
      if (std::abs(box.center().x - at.x) > box.size.width) continue;
      ++shown;
      EXPECT_GE(box.left(), screen.left() - kPixel) << "seat " << place;
      EXPECT_LE(box.right(), screen.right() + kPixel) << "seat " << place;
      const bool atAnEdge = box.left() < screen.left() + kPixel || box.right() > screen.right() - kPixel;
      atEdges += atAnEdge;
      if (!atAnEdge) {
        EXPECT_NEAR(box.center().x, at.x, kPixel) << "seat " << place;
      }
    }
  }
  EXPECT_EQ(shown, kSideSeats);
  // On a 16:9 screen the outermost seats stand too near its edges for such an amount.
  if (screen.size.width <= kDesignWidth) {
    EXPECT_GT(atEdges, 0) << "no amount came to the edge";
  }
}

INSTANTIATE_TEST_SUITE_P(, HundredSeatsJourney,
                         testing::Values(platform::PixelSize{1280, 720}, platform::PixelSize{1440, 720}),
                         [](const testing::TestParamInfo<platform::PixelSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

class ThaiHundredJourney : public HundredJourney {
 protected:
  ThaiHundredJourney() : HundredJourney({.market = "th"}) {}
};

TEST_F(ThaiHundredJourney, TheHallsTileSeatsThePlayerAtATableAndLeavingKeepsTheBalance) {
  if (!player.sees("tile.hundred")) player.tap("tile.more");
  player.tap("tile.hundred");
  player.waitFor("hundred.chip.1");
  player.waitUntil([&] { return server.tables.of(account().uid) != nullptr; });
  waitForBetting();
  player.tap("hundred.chip.1");
  bet(2);
  expectTheServersStakes();
  waitForTheSettlement();
  EXPECT_EQ(room::tableBalance(), account().money);
  player.tap("room.menu");
  player.tap("menu.back");
  player.waitForPlace(app::kHallScene);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  EXPECT_EQ(qv().consts.lastGameId, 0);
}

class IndonesianHundredJourney : public HundredJourney {
 protected:
  IndonesianHundredJourney() : HundredJourney({.market = "id"}) {}
};

TEST_F(IndonesianHundredJourney, ABetIsTheChipAsTheRoomListHasIt) {
  account().money = kRich;
  join(1300);
  waitForBetting();
  player.tap("hundred.chip.2");
  bet(3);
  EXPECT_EQ(server.game.received<protocol::hundred::Bet>().back().betAmount, table().level().chips.at(1));
  EXPECT_EQ(table().stakesOf(account().uid)[2], 100);
  expectTheServersStakes();
}

}  // namespace
}  // namespace hundred
