/*
 * Works the agent desk through the screen and checks what reaches the sandbox server. Each test
 * sets the account's stored values or a server fault first, taps and types, waits for the tip that
 * ends the step, then compares the recorded calls. Those calls are matched in order and in full,
 * so a surplus request fails a test as surely as a wrong one.
 */
#include "MallsJourney.h"
#include "ui/Panel.h"

namespace malls_test {
namespace {

using AgentDeskJourney = MallsJourney;

Json update(const char* wa, const char* bbm, int online) {
  return {{"field", Json{{"wa", wa}, {"bbm", bbm}, {"online", online}}}, {"type", "money"}};
}

TEST_F(AgentDeskJourney, TheCardNeedsBothIdsAndOneMeansOffline) {
  tapAndSettle("hall.agent");
  player.type("agent.wa", "1234567");
  player.tap("agent.ok");
  expectTip("MALL", "PROXY_INPUT_TIP");

  // The two fields arrive changed: the seventh digit of 1234567 is dropped and the spaces around
  // pin are trimmed.
  player.type("agent.bbm", " pin ");
  player.tap("agent.ok");
  expectTip("FEEDBACK", "SUBMITSUCCESS");
  player.tap("switch.off");
  player.tap("agent.ok");
  expectTip("FEEDBACK", "SUBMITSUCCESS");
  player.closePopups();

  // Nothing is typed after reopening, so the third call shows that the card comes back as last
  // saved, offline included.
  tapAndSettle("hall.agent");
  server.web.faults["Agency-update"].reply = refusal(1);
  player.tap("agent.ok");
  expectTip("COMMON", "REQUEST_DATA_FAIL");
  EXPECT_THAT(server.web.calls("Agency-update"),
              ElementsAre(update("123456", "pin", 1), update("123456", "pin", 0), update("123456", "pin", 0)));
}

TEST_F(AgentDeskJourney, AnAgentWhoKeepsTheCardOnlineIsListedOnce) {
  tapAndSettle("hall.agent");
  player.type("agent.wa", "0812");
  player.type("agent.bbm", "pin");
  player.tap("switch.off");
  player.tap("agent.ok");
  expectTip("FEEDBACK", "SUBMITSUCCESS");
  player.closePopups();

  auto& page = ui::show<ui::Panel>(ui::PanelOptions{.size = {1280, 720}});
  qv().routes.addVipTopUp(page.add({.at = {-387, -247}}));
  player.wait(0.5s);
  EXPECT_EQ(player.all("agent." + std::to_string(account().uid)).size(), 1u);
}

TEST_F(AgentDeskJourney, ALoudspeakerIsSpentOnce) {
  account().extra.set("props", {{"1000", 100}});
  tapAndSettle("hall.agent");
  player.tap("agent.speakerTab");
  // The account holds 100, but the counter stops at 99.
  EXPECT_EQ(player.reads("agent.count"), "99");
  player.tap("agent.send");
  expectTip("CHAT", "INPUT_EMPTAY");

  account().extra.set("props", {{"1000", 1}});
  // The delay keeps the first request under way while the second tap lands.
  server.web.faults["Broadcast-send"] = {.delay = 0.5s, .times = 1};
  player.type("agent.message", "Top up now");
  player.doubleTap("agent.send");
  expectTip("SPEAKER", "SEND_SUCCESS");
  EXPECT_THAT(server.web.calls("Broadcast-send"), ElementsAre(Json{{"text", "Top up"}}));
  EXPECT_EQ(player.reads("agent.count"), "0");

  player.tap("agent.send");
  expectTip("SPEAKER", "SEND_FAIL");
}

struct ThaiAgentDeskJourney : MallsJourney {
  ThaiAgentDeskJourney() : MallsJourney({.market = "th"}) {}
};

TEST_F(ThaiAgentDeskJourney, TheOneIdTravelsAsWa) {
  // The stored bbm must not travel along: the update carries an empty one.
  account().extra.set("agent", {{"wa", "somsri"}, {"bbm", "old"}});
  tapAndSettle("hall.agent");
  EXPECT_EQ(player.reads("agent.line"), "somsri");
  tapAndSettle("agent.ok");
  EXPECT_THAT(server.web.calls("Agency-update"), ElementsAre(update("somsri", "", 0)));
}

}  // namespace
}  // namespace malls_test
