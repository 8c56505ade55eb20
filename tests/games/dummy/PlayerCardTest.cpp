/*
 * Opens the dummy player card on a prepared server reply and reads back its texts and pictures.
 * The fixture sets the current game to 500, and openWith files the record under a game id, so a
 * test can also supply a record that belongs to another game. Later checks in a test read the card
 * opened last. Besides the record, the tests cover removing a friend and the order of the props.
 */
#include <gmock/gmock.h>

#include "app/SignedIn.h"
#include "engine/Sprite.h"
#include "games/dummy/popups/PlayerCard.h"
#include "games/dummy/popups/Popups.h"

namespace dummy {
namespace {

using base::Json;
using testing::ElementsAre;

class DummyCardTest : public app::SignedIn {
 protected:
  DummyCardTest() { qv().app.gameId = 500; }

  // The reply has to be in place before the card opens and asks for it. The popups of an earlier
  // call are removed first, so that lookups by name find the new card and not the old one.
  void openWith(Json record, int gameId = 500, int friendship = 0) {
    server.web.faults["User-info"] = {.reply = Json{{"name", "Nok"},
                                                    {"exp", 9},
                                                    {"friend", friendship},
                                                    {"poker", Json{{std::to_string(gameId), std::move(record)}}}}};
    qv().popups.removeAllPopup();
    openPlayerCard(7);
    player.wait(0.6s);
  }

  // The cast is to a reference, so a node that is not a sprite throws and fails the test instead
  // of giving an empty name.
  std::string pictureOf(std::string_view name) {
    return dynamic_cast<engine::Sprite&>(player.waitFor(name)).picture().name();
  }
};

TEST_F(DummyCardTest, TheRecordShowsGamesWinRateAndTheBiggestWin) {
  struct Case {
    Json record;
    const char *games, *rate;
  };
  // The rate is wins over games, rounded: 1 of 4 is 25% and 2 of 3 is 67%. With no games both
  // texts stay blank, which avoids a division by zero. In the third case the sum would pass the
  // largest 64-bit number, so it stops there. The last one has its wins as text, which must count
  // as a number.
  for (const auto& [record, games, rate] :
       {Case{{{"win", 0}, {"lose", 0}}, "", ""}, Case{{{"win", 1}, {"lose", 3}}, "4", "25%"},
        Case{{{"win", std::int64_t{9'223'372'036'854'775'806}}, {"lose", 244}}, "9223372036854775807", "100%"},
        Case{{{"win", "2"}, {"lose", 1}, {"maxwin", 15'500}}, "3", "67%"}}) {
    openWith(record);
    EXPECT_EQ(player.reads("card.games"), games) << record.encode();
    EXPECT_EQ(player.reads("card.winRate"), rate) << record.encode();
  }
  // These read the last case's card, whose biggest win is 15'500.
  EXPECT_EQ(player.reads("card.mostWon"), "15.5k");
  EXPECT_EQ(player.reads("card.name"), "Nok");
  EXPECT_EQ(player.reads("card.level"), "LV.1");
  EXPECT_TRUE(player.sees("card.addFriend"));
}

TEST_F(DummyCardTest, TheStreakCardAndTheKnocksShowWhatThePlayerHasDone) {
  struct Case {
    int streak;
    const char *card, *badge;
  };
  // The cases sit on the edges: the card turns gold at 1 and black at 6, while 5 is still gold. A
  // streak of 1 gets no count.
  for (const auto& [streak, card, badge] :
       {Case{0, "gray", ""}, Case{1, "gold", ""}, Case{5, "gold", "x5"}, Case{6, "black", "x6"}}) {
    openWith({{"ly", streak}, {"k", 1}, {"ok", "1"}, {"sk", 0}});
    EXPECT_EQ(pictureOf("card.streak"), base::fill("image/dummyroom/userinfo_%scard.png", card)) << streak;
    EXPECT_EQ(player.sees("card.streakCount") ? player.reads("card.streakCount") : "", badge) << streak;
  }
  // A knock that was made shows the picture ending in 1, whether the reply holds a number or text.
  // One that is 0, or missing as "pk" is here, shows the one ending in 2.
  EXPECT_EQ(pictureOf("card.knock.k"), "image/dummyroom/userinfo_knock1.png");
  EXPECT_EQ(pictureOf("card.knock.pk"), "image/dummyroom/userinfo_knock_special2.png");
  EXPECT_EQ(pictureOf("card.knock.ok"), "image/dummyroom/userinfo_knock_once1.png");
  EXPECT_EQ(pictureOf("card.knock.sk"), "image/dummyroom/userinfo_knock_super2.png");
}

TEST_F(DummyCardTest, WithoutARecordOfThisGameNothingOfItShows) {
  // The record is filed under game 700 while the current game is 500. The texts stay blank, and
  // the streak and knock pictures are not there at all.
  openWith({{"win", 3}, {"ly", 4}, {"k", 1}}, 700);
  EXPECT_EQ(player.reads("card.games"), "");
  EXPECT_EQ(player.reads("card.mostWon"), "");
  EXPECT_FALSE(player.sees("card.streak"));
  EXPECT_FALSE(player.sees("card.knock.k"));
}

TEST_F(DummyCardTest, AFriendRemovedAsTheCardClosesIsStillGoneFromTheFriendList) {
  int deleted = 0;
  qv().bus.addListener(app::events::EVT_DELETE_FRIEND, qv().lifetime, [&] { ++deleted; });
  openWith({}, 500, 1);
  // The delay lets the popups close before the answer arrives. The tip and the event must
  // therefore not depend on the card still being open.
  server.web.faults["Friend-updateFriendStatus"] = {.reply = Json::object(), .delay = 1s};
  player.tap("card.removeFriend");
  player.closePopups();
  player.waitForTip(poker::text("FRIEND", "REMOVE_FRIEND_SUCCESS"));
  EXPECT_EQ(deleted, 1);
}

TEST_F(DummyCardTest, ItsFivePropsAreOneTwoFourFiveAndSixFromTheLeft) {
  openWith({});
  std::vector<std::pair<float, std::string>> props;
  for (const engine::Node* prop :
       player.all([](const engine::Node& node) { return node.name().starts_with("card.prop."); })) {
    props.emplace_back(prop->worldBox().center().x, prop->name());
  }
  // Pairs sort by their first member, the x position, so the names come out from left to right
  // whatever order the search found them in.
  std::ranges::sort(props);
  std::vector<std::string> names;
  for (const auto& prop : props) names.push_back(prop.second);
  EXPECT_THAT(names, ElementsAre("card.prop.1", "card.prop.2", "card.prop.4", "card.prop.5", "card.prop.6"));
}

}  // namespace
}  // namespace dummy
