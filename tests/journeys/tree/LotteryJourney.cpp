/*
 * Takes lottery tickets from purchase through the draw to the claim, and checks the popup against
 * the sandbox server's account and received calls. Tickets are drawn by day: a test buys, sets
 * that day's numbers with `setLotteryDraw`, and moves the clock with `nextDay` before it opens the
 * popup again. The draw has to be set first, because `today()` follows the clock. Some tests
 * replace parts of a server reply through `server.web.faults` to reach amounts that normal play
 * would not.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/Const.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "features/tree/LotteryPopup.h"
#include "sandbox/web/Lottery.h"
#include "support/app/Journey.h"

namespace {

using base::Json;
using sandbox::Reply;

class LotteryJourney : public support::Journey {
 protected:
  LotteryJourney() : Journey({.market = "th"}) {
    // Set before signing in, since a config loaded earlier would not carry the empty `pop` list.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  void open() {
    qv().routes.openLottery();
    // The button's text is empty or a single space until the price arrives, so both count as not
    // loaded.
    player.waitUntil(
        [this] { return !player.reads("lottery.buyChips").empty() && player.reads("lottery.buyChips") != " "; });
    player.wait(1s);
  }
  // The number on the ticket, from its six digits.
  std::string ticket() {
    std::string number;
    for (auto* node : player.all([](const engine::Node& node) { return node.name().starts_with("lottery.digit."); })) {
      // The digit is the last character of the node's name, so a name that ends in 7 adds a 7. The
      // order is that in which `player.all` lists the nodes.
      number += node->name().back();
    }
    return number;
  }
  void buyWith(std::string_view button) {
    player.tap(button);
    player.waitFor("CommonPopup");
    player.tap("popup.ok");
    // Time for the reply to arrive and for the next ticket's number to be shown; a test that reads
    // `ticket()` after a purchase relies on it.
    player.wait(1.5s);
  }
  std::string today() { return sandbox::lotteryDay(server.unixTime()); }
  // Moves the server's clock by the 86,400 seconds of a day. A popup already open is not reopened
  // here, so the tests do that themselves.
  void nextDay() { server.options.startTime += 86'400; }
};

TEST_F(LotteryJourney, ATicketBoughtWithChipsCarriesTheShownNumberAndRollsThePool) {
  open();
  // The pool is padded to nine places. The purchase below costs 1,000 chips and adds 100 to the
  // pool, giving 001000100.
  EXPECT_EQ(player.reads("lottery.pool"), "001000000");
  EXPECT_EQ(player.reads("lottery.prize.0.0"), "1000000");
  EXPECT_EQ(player.reads("lottery.day"), base::fill(poker::text("LOTTERY", "TIME"), today()));
  EXPECT_TRUE(player.sees("lottery.promotion"));
  // The prize rows name their currency in Thai, each on one line.
  EXPECT_EQ(player.reads("lottery.prizeTitle.0"), "รางวัล: ชิป");
  EXPECT_EQ(player.reads("lottery.prizeTitle.1"), "รางวัล: คะแนน");
  const std::string number = ticket();
  ASSERT_EQ(number.size(), 6u);
  const std::int64_t chips = account().money;
  player.tap("lottery.buyChips");
  player.waitFor("popup.text");
  EXPECT_EQ(player.reads("popup.text"), "ยืนยันซื้อสลากใบนี้ในราคา 1,000 ชิป ไหมคะ");
  player.tap("popup.ok");
  player.wait(1.5s);
  const Json bought = server.web.calls("Activity-buyLotteryTicket").back();
  // Type 1 pays with chips; the purchase with points further down sends type 2.
  EXPECT_EQ(bought, (Json{{"number", number}, {"type", 1}}));
  EXPECT_EQ(account().money, chips - 1'000);
  EXPECT_EQ(qv().player.getMoney(), chips - 1'000);
  EXPECT_EQ(player.reads("lottery.pool"), "001000100");
  EXPECT_THAT(player.tips(), testing::Contains(poker::text("LOTTERY", "BUY_TIPS1")));

  const std::int64_t points = account().point;
  buyWith("lottery.buyPoints");
  EXPECT_EQ(server.web.calls("Activity-buyLotteryTicket").back()["type"].asInt(), 2);
  EXPECT_EQ(qv().player.getPoints(), points - 10);
}

TEST_F(LotteryJourney, ShortOfChipsTheLotteryClosesShortOfPointsItStays) {
  account().point = 5;
  open();
  // Five points are fewer than the ticket's price of 10. The client's copy is set as well as the
  // account's.
  qv().player.setPoints(5);
  player.tap("lottery.buyPoints");
  player.waitFor("CommonPopup");
  EXPECT_TRUE(player.seesText(poker::text("LOTTERY", "POINTS")));
  EXPECT_TRUE(player.sees("LotteryPopup"));
  player.closePopups();
  open();
  // Only the client's amount drops to 10, against a price of 1,000, so the refusal has to come
  // from the client. The empty list of purchase calls at the end confirms it for chips and points
  // alike.
  qv().player.setMoney(10);
  player.tap("lottery.buyChips");
  player.waitFor("CommonPopup");
  player.wait(0.5s);
  EXPECT_FALSE(player.sees("LotteryPopup"));
  player.tap("popup.ok");
  player.waitFor("MallPopup");
  EXPECT_TRUE(server.web.calls("Activity-buyLotteryTicket").empty());
}

TEST_F(LotteryJourney, AfterTheDrawAWinningTicketIsClaimedOnce) {
  open();
  const std::string won = ticket();
  buyWith("lottery.buyChips");
  const std::string lost = ticket();
  buyWith("lottery.buyChips");
  player.tap("lottery.tab.2");
  player.waitFor("lottery.ticketRow");
  EXPECT_EQ(player.all("lottery.ticketRow").size(), 2u);
  EXPECT_EQ(player.reads("lottery.status"), poker::text("LOTTERY", "STATUS3"));
  // The first prize is the first ticket's number; the other's last two digits are set apart from the draw's.
  const int lostTail = std::stoi(lost.substr(4)), wonNumber = std::stoi(won);
  // The three-digit prizes are set to 1000, which no three digits can match. `aftertwo` is one
  // more than the other ticket's ending, and 99 wraps to 0. The near prizes stay 500 and 700 away
  // from the winner, wrapping at a million: 999,800 gives 300 and 500.
  sandbox::setLotteryDraw(server, today(),
                          {{"first", wonNumber},
                           {"beforethree1", 1000},
                           {"beforethree2", 1000},
                           {"afterthree1", 1000},
                           {"afterthree2", 1000},
                           {"aftertwo", (lostTail + 1) % 100},
                           {"near1", (wonNumber + 500) % 1'000'000},
                           {"near2", (wonNumber + 700) % 1'000'000}});
  nextDay();
  player.closePopups();
  open();
  // A ticket of the new day makes the day of the draw the older one, so the winner is folded into
  // a bar.
  buyWith("lottery.buyChips");
  // The newest day shows in full, the day before as a bar that opens wherever it is tapped.
  player.tap("lottery.tab.2");
  player.waitFor("lottery.dayBar");
  EXPECT_EQ(player.all("lottery.ticketRow").size(), 1u);
  EXPECT_FALSE(player.sees("lottery.claim"));
  player.tap("lottery.dayBar.open");
  player.waitFor("lottery.claim");
  // One ticket of the new day and two of the day before.
  EXPECT_EQ(player.all("lottery.ticketRow").size(), 3u);
  // Read after the third purchase, so that the difference is the first prize alone.
  const std::int64_t chips = account().money;
  player.tap("lottery.claim");
  player.waitFor("GetRewardPopup");
  EXPECT_EQ(account().money, chips + 1'000'000);
  EXPECT_EQ(qv().player.getMoney(), chips + 1'000'000);
  player.closePopups();
  open();
  player.tap("lottery.tab.2");
  player.tap("lottery.dayArrow");
  // The list is opened again from scratch: three rows with three statuses and no claim button show
  // that the server keeps the prize as claimed.
  player.waitUntil([this] { return player.all("lottery.ticketRow").size() == 3; });
  EXPECT_FALSE(player.sees("lottery.claim"));
  EXPECT_THAT(player.all("lottery.status").size(), 3u);
  // The results name the draw.
  player.tap("lottery.tab.3");
  player.waitFor("lottery.resultRow");
  EXPECT_EQ(player.all("lottery.resultRow").size(), 1u);
  EXPECT_EQ(player.waitFor("lottery.result.first").children().size(), 6u);
  player.tap("lottery.lastResult");
  player.wait(0.5s);
  EXPECT_EQ(player.all("lottery.resultRow").size(), 5u);
}

TEST_F(LotteryJourney, APoolOfMoreThanNinePlacesIsDrawnWhole) {
  // Eleven digits, two more than the padded width; none may be cut off.
  server.web.faults["Activity-lotteryTicket"].info = {{"prizePool", 12'345'678'901LL}};
  open();
  EXPECT_EQ(player.reads("lottery.pool"), "12345678901");
}

TEST_F(LotteryJourney, APoolShareBeyondTheRangeLeavesThePoolAtItsTop) {
  server.web.faults["Activity-buyLotteryTicket"].info = {
      {"addPrizePool", std::numeric_limits<std::int64_t>::max() - 1}};
  open();
  buyWith("lottery.buyChips");
  player.waitUntil([this] { return player.reads("lottery.pool") == "9223372036854775807"; });
}

TEST_F(LotteryJourney, TheHallsIconOpensTheLotteryAndIsMarkedWhileAWonTicketWaits) {
  EXPECT_FALSE(player.sees("badge.lottery"));
  player.tap("hall.lottery");
  player.waitUntil([this] { return player.reads("lottery.buyChips").size() > 1; });
  player.wait(1s);
  const std::string won = ticket();
  buyWith("lottery.buyChips");
  sandbox::setLotteryDraw(server, today(), {{"first", std::stoi(won)}});
  nextDay();
  // The badge is looked for after a new start and sign-in, with the draw already over.
  phone.restart();
  player.signInAsGuest();
  EXPECT_TRUE(player.sees("badge.lottery"));
  player.tap("hall.lottery");
  player.waitFor("lottery.claim");
  // Seeing the tickets is enough to clear the mark; the prize has not been claimed yet.
  EXPECT_FALSE(player.sees("badge.lottery"));
}

TEST_F(LotteryJourney, AWonTicketOlderThanTheDaysThatTheTicketsShowMarksNothing) {
  open();
  const std::string won = ticket();
  buyWith("lottery.buyChips");
  sandbox::setLotteryDraw(server, today(), {{"first", std::stoi(won)}});
  // Two later days of tickets that win nothing push the won one out of the list, which shows two days.
  for (int day = 0; day < 2; ++day) {
    nextDay();
    player.closePopups();
    open();
    const int number = std::stoi(ticket());
    buyWith("lottery.buyChips");
    // No prize can match the day's ticket: `first` is 500 away, the near prizes 501 and 499, all
    // wrapping at a million, and 1000 and 100 lie outside three and two digits. For 999,600,
    // `first` is 100.
    sandbox::setLotteryDraw(server, today(),
                            {{"first", (number + 500) % 1'000'000},
                             {"near1", (number + 501) % 1'000'000},
                             {"near2", (number + 499) % 1'000'000},
                             {"beforethree1", 1000},
                             {"beforethree2", 1000},
                             {"afterthree1", 1000},
                             {"afterthree2", 1000},
                             {"aftertwo", 100}});
  }
  nextDay();
  phone.restart();
  player.signInAsGuest();
  EXPECT_FALSE(player.sees("badge.lottery"));
}

TEST_F(LotteryJourney, TheRedPointOpensTheOwnTicketsOnce) {
  qv().consts.lotteryNew = 1;
  // Opened by its route, because `open()` waits for the buy button's text while this opening leads
  // to the own tickets.
  qv().routes.openLottery();
  player.waitFor("lottery.myPage");
  player.wait(1s);
  EXPECT_TRUE(player.sees("lottery.noRecord"));
  // The opening uses up the red point, so the next one lands on the buying page again.
  EXPECT_EQ(qv().consts.lotteryNew, 0);
  player.closePopups();
  open();
  EXPECT_TRUE(player.sees("lottery.buyPage"));
}

}  // namespace
