/*
 * Checks the loudspeaker, with which a player sends a line to everyone, and the bar in the hall
 * that shows such lines. One fixture gives the account a number of loudspeakers and sends through
 * the real input; the other lets the sandbox's bots talk and only listens.
 */
#include <set>

#include "app/Services.h"
#include "support/app/Journey.h"

namespace {

using base::Json;

class LoudspeakerJourney : public support::Journey {
 protected:
  void openWith(int loudspeakers) {
    player.signInAsGuest();
    // Property "1000" is the count of loudspeakers. The account exists only after the sign-in, and
    // the count must be there before the panel opens.
    account().extra.set("props", {{"1000", loudspeakers}});
    player.tap("speaker.bar");
    player.wait(0.3s);
  }

  void send(std::string_view text) {
    player.type("speaker.input", text);
    player.tap("speaker.send");
  }
};

TEST_F(LoudspeakerJourney, ALineCostsOneLoudspeakerAndComesBackToEveryone) {
  openWith(1);
  EXPECT_EQ(player.reads("speaker.count"), "1");
  send("   ");
  player.waitForTip(poker::text("SPEAKER", "INPUT_NOT_EMPTY"));

  // 7 characters and 43 make 50, the most a line keeps, so "too long" is cut off. The %s and the
  // outer spaces must come through unchanged.
  const std::string kept = " 100%s " + std::string(43, 'a');
  send(kept + "too long");
  player.waitForTip(poker::text("SPEAKER", "SEND_SUCCESS"));
  EXPECT_EQ(player.reads("speaker.line"), account().name + ": " + kept);

  player.tap("speaker.bar");
  player.waitFor("speaker.sender");
  EXPECT_TRUE(player.seesText("【" + account().name + "】: " + kept));
  EXPECT_EQ(player.reads("speaker.count"), "0");
  send("again");
  player.waitForTip(poker::text("SPEAKER", "NO_LABA"));
  // The blank line and the one without a loudspeaker were stopped before they reached the server.
  EXPECT_EQ(server.web.calls("Broadcast-send").size(), 1u);
}

TEST_F(LoudspeakerJourney, AFailedSendKeepsTheTextForAnotherTry) {
  server.web.faults["Broadcast-sendLog"] = {.reply = Json::decode(R"([7, [], {"name": [], "uid": "x"}])")};
  openWith(2);
  server.web.faults["Broadcast-send"] = {.reply = sandbox::Reply::refusal(1)};
  send("Hello");
  player.waitForTip(poker::text("SPEAKER", "SEND_FAIL"));
  server.web.faults["Broadcast-send"] = {.error = 28};
  // Nothing is typed again: this sends the text that the refusal left in the input.
  player.tap("speaker.send");
  player.waitForTip(poker::text("HTTP", "TIMEOUT"));
  EXPECT_FALSE(qv().loading.isVisible());

  server.web.faults["Broadcast-send"] = {.delay = 1s};
  // The second tap falls within the reply's delay of one second and must not send again. Of two
  // loudspeakers one is left, so the failed tries cost nothing either.
  player.doubleTap("speaker.send", 0.3s);
  player.waitForTip(poker::text("SPEAKER", "SEND_SUCCESS"));
  EXPECT_EQ(account().extra["props"]["1000"].asInt(), 1);
}

// Without a second player the sandbox's bots keep the bar going, as other players would on a live server.
class LivelyHallJourney : public support::Journey, public testing::WithParamInterface<const char*> {
 protected:
  LivelyHallJourney() : Journey({.market = GetParam(), .hallLife = true}) {}
};

TEST_P(LivelyHallJourney, TheNewsBarCarriesOtherPlayersLinesAndTheSystemsBigWins) {
  player.signInAsGuest();
  const std::string system = poker::text("BROADCAST", "SYSTEM_NOTICE") + ":";
  std::set<std::string> said, told;
  // Lines are sorted by whether they start with the system's prefix, until there is one of each
  // kind.
  player.waitUntil(
      [&] {
        if (player.sees("speaker.line")) {
          const std::string line = player.reads("speaker.line");
          (line.starts_with(system) ? told : said).insert(line);
        }
        return !said.empty() && !told.empty();
      },
      900s);
  // This player sent nothing, so no line may carry the account's name.
  EXPECT_THAT(said, testing::Each(testing::Not(testing::StartsWith(account().name))));
}

INSTANTIATE_TEST_SUITE_P(, LivelyHallJourney, testing::Values("en", "th", "id"));

}  // namespace
