/*
 * Buys lottery tickets and lucky numbers and photographs the tabs that list tickets, results,
 * prizes and winners. Both tests move the sandbox server's clock through `startTime` and then
 * reopen the popup, so that it loads the state of the later time.
 */
#include "app/Routes.h"
#include "app/Services.h"
#include "sandbox/web/LuckyNumbers.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class LotteryTour : public support::Tour {
 protected:
  LotteryTour() {
    // Set before the sign-in, so that the hall gets an empty list of popups and none covers the
    // pictures.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  void openLottery() {
    qv().routes.openLottery();
    // The button counts as ready once its text is longer than one character; an empty text or a
    // single sign means the price has not arrived.
    player.waitUntil([this] { return player.reads("lottery.buyChips").size() > 1; });
    player.wait(1.5s);
  }
  void buyTicket() {
    player.tap("lottery.buyChips");
    player.waitFor("popup.ok");
    player.tap("popup.ok");
    player.wait(1.5s);
  }
};

TEST_P(LotteryTour, Lottery) {
  openLottery();
  shoot("lottery");
  buyTicket();
  buyTicket();
  // One day in seconds. The first two tickets then belong to an earlier day than the third.
  server.options.startTime += 86'400;
  player.closePopups();
  openLottery();
  buyTicket();
  player.tap("lottery.tab.2");
  player.waitFor("lottery.ticketRow");
  player.wait(0.5s);
  shoot("lottery_tickets");
  player.tap("lottery.tab.3");
  player.waitFor("lottery.resultRow");
  player.wait(0.5s);
  shoot("lottery_results");
  player.tap("lottery.lastResult");
  player.wait(0.5s);
  shoot("lottery_results_all");
}

TEST_P(LotteryTour, LuckyNumbers) {
  qv().routes.openLuckyNumbers({});
  player.waitUntil([this] { return player.reads("lucky.buy.1").size() > 1; });
  player.wait(1.5s);
  shoot("lucky");
  player.tap("lucky.buy.2");
  player.wait(3s);
  player.tap("lucky.tab.2");
  player.waitFor("lucky.numberRow");
  player.wait(0.5s);
  shoot("lucky_numbers");
  player.tap("lucky.tab.3");
  player.waitFor("lucky.prizeRow");
  player.wait(0.5s);
  shoot("lucky_prizes");
  player.closePopups();
  // Takes the first number stored for the account, so the purchase above must have reached the
  // server.
  const std::string own = account().extra["luckyNumbers"].members().begin()->second[0]["number"].asString();
  sandbox::chooseLuckyWinners(server, server.unixTime(), 2, Json::array({own}));
  // The server's clock adds the elapsed time to `startTime`, so that time is taken off here. With
  // 200 seconds gone, the start is the draw + 60 - 200, and the clock reads one minute after the
  // draw.
  server.options.startTime =
      sandbox::luckyDrawTime(server.unixTime()) + 60 - static_cast<std::int64_t>(server.timers.now().count());
  qv().routes.openLuckyNumbers({});
  player.waitUntil([this] { return player.reads("lucky.buy.1").size() > 1; });
  player.wait(1.5s);
  shoot("lucky_bought");
  player.tap("lucky.tab.3");
  player.waitFor("lucky.winnerRow");
  player.wait(1s);
  shoot("lucky_winners");
}

TOUR_EVERY_MARKET(LotteryTour);

}  // namespace
