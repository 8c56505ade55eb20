/*
 * Drives the reward popup as a signed-in player would see it. Each test calls celebrate and then
 * checks the labels drawn, the number of callbacks or the route that opened. Two shortcuts serve
 * the tests: amounts turns the visible labels into one string, and follow closes a popup through
 * its button so that its target is acted on.
 */
#include "app/SignedIn.h"
#include "app/views/GetRewardPopup.h"

namespace app {
namespace {

using base::Json;

class CelebrationTest : public SignedIn {
 protected:
  // Hidden labels are skipped and each shown one leaves a trailing space, so a single comparison
  // proves both what is visible and what is not.
  std::string amounts() {
    std::string shown;
    for (const std::string kind : {"money", "points", "gold", "vipMoney"}) {
      if (player.sees("reward." + kind)) shown += kind + player.reads("reward." + kind) + " ";
    }
    return shown;
  }

  void follow(Json target) {
    celebrate({.money = 1, .target = std::move(target)});
    player.tap("reward.ok");
  }
};

TEST_F(CelebrationTest, ShowsWhatWasGrantedAndChangesNoBalance) {
  // Gold is counted in hundredths, so 250 reads +2.5. The vipMoney label gives way to points and
  // is not enough alone to show anything, and a negative amount is left out.
  const std::pair<Celebration, std::string> cases[] = {
      {{.money = 12000, .points = 5, .gold = 250, .vipMoney = 9}, "money+12000 points+5 gold+2.5 "},
      {{.money = 100, .points = 5, .vipMoney = 9}, "money+100 points+5 "},
      {{.money = 100, .vipMoney = 9}, "money+100 vipMoney+9 "},
      {{.money = -3, .gold = 100}, "gold+1 "},
      {{.vipMoney = 9}, ""},
  };
  for (const auto& [reward, shown] : cases) {
    celebrate(reward);
    EXPECT_EQ(amounts(), shown);
  }
  EXPECT_EQ(qv().player.getMoney(), 0);
}

TEST_F(CelebrationTest, CallsBackOnceHoweverItCloses) {
  const std::function<void()> ways[] = {[&] { player.tap("reward.ok"); }, [&] { player.wait(10.1s); },
                                        [] { celebrate({.money = 2}); }, [] { enter(kHallScene); }};
  int calls = 0, expected = 0;
  for (const auto& close : ways) {
    celebrate({.money = 1, .callback = [&] { ++calls; }});
    player.wait(1s);
    EXPECT_EQ(calls, expected);
    close();
    EXPECT_EQ(calls, ++expected);
  }
  // Outlasts the ten-second limit once more, so a timer left over from an earlier popup would show
  // up as an extra call.
  player.wait(11s);
  EXPECT_EQ(calls, expected);
}

TEST_F(CelebrationTest, TheButtonLeadsToTheTarget) {
  std::vector<std::string> opened;
  qv().bus.addListener(events::EVT_ENTER_ROOM, qv().lifetime,
                       [&](const events::EnterRoom& room) { opened.push_back(base::fill("room %s", *room.roomId)); });
  qv().routes.openAddressPrize.set(
      [&](const app::AddressPrize& prize) { opened.push_back(base::fill("%s %s", prize.method, prize.goodsId)); });
  qv().routes.openPhoneCardPrize.set([&](PhoneCardPrize prize) {
    opened.push_back(base::fill("%s %s %s %s", prize.name, prize.goodsId, prize.operators.encode(), prize.way));
  });

  follow({{"to", "room"}, {"gameid", "600"}});
  follow({{"to", "room"}, {"gameid", 10600}});
  follow({{"to", "room"}, {"gameid", "none"}});
  follow({{"to", "elsewhere"}});
  follow({{"to", "poinshopAddress"}, {"method", "gold"}, {"pointshopId", 12}});
  follow({{"to", "poinshopMsisdn"}, {"pointshopId", 7}, {"goodName", "Card"}, {"telco", Json::array({2})}, {"way", 2}});
  // Without goods there is nothing to order.
  follow({{"to", "poinshopAddress"}, {"method", "gold"}});
  player.waitForTip(poker::text("POINTSMALL", "CODEFAIL"));

  EXPECT_EQ(opened, (std::vector<std::string>{"room 600", "room 10000", "gold 12", "Card 7 [2] 2"}));
  // An unknown target must still close its popup.
  EXPECT_FALSE(qv().popups.isTopLevelPop());
}

}  // namespace
}  // namespace app
