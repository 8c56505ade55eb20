/*
 * Plays the social and side features of a hold'em table: chat, faces, friends, props, the task box
 * and invitations. Taps go in through the player, and the outcome is read from three sides: the
 * nodes on screen, the messages and web calls that the server recorded, and the account that it
 * keeps. Some tests start from the server instead, by sending a friend request or an invitation.
 * Each test has a world of its own, so a count such as one face sent covers the whole test.
 */
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "support/app/Journey.h"
#include "support/games/TexasSeat.h"

namespace {

using base::Json;

// What a player does at a table besides playing.
class TableCompanyJourney : public support::Journey {
 protected:
  TableCompanyJourney() { player.signInAsGuest(); }

  // Waits for the name on the card and not merely for a card, so the taps that follow cannot land
  // on one that shows somebody else.
  void openCardOf(const sandbox::Account& other) {
    player.tap(me.viewOf(other.uid).name() + ".tap");
    player.waitUntil([&] { return player.reads("card.name") == other.name; });
  }

  void waitForPopupsToClose() {
    player.waitUntil([] { return !qv().popups.isTopLevelPop(); });
  }

  support::TexasSeat me{phone, player};
};

TEST_F(TableCompanyJourney, ChatAndFacesComeBackFromTheServer) {
  me.join();
  player.tap("room.chat");
  const std::string phrase = "Hello everyone!";
  // Nothing is typed yet: the empty message brings a tip, and the chat stays open for the phrase
  // tapped next.
  player.tap("chat.send");
  player.waitForTip(poker::text("CHAT", "INPUT_EMPTAY"));
  player.tap("chat.phrase.1");
  player.waitFor("effect.chat");
  EXPECT_EQ(player.reads("effect.chat"), phrase);

  player.tap("room.chat");
  player.type("chat.input", "  สวัสดี ");
  // A double tap must send the text once; a second copy would show up in the history below.
  player.doubleTap("chat.send");
  player.tap("room.chat");
  player.tap("chat.historyTab");
  // The typed blanks survive: one space joins the two messages and two come from the text, which
  // makes three, and the trailing one is kept as well.
  EXPECT_EQ(player.reads("chat.history"), phrase + "   สวัสดี ");
  EXPECT_FALSE(player.sees("chat.input"));
  player.tapAt({900, 400});

  player.tap("room.face");
  player.doubleTap("face.20");
  player.waitFor("effect.face");
  // The count matters as much as the content, since the double tap may send a single face.
  const auto faces = server.game.received<protocol::Face>();
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].info, "20");
}

TEST_F(TableCompanyJourney, ThePlayerBefriendsANeighbourDropsThemAndThrowsABomb) {
  me.join();
  const sandbox::Account& neighbour = me.bot(0).account;
  openCardOf(neighbour);
  player.tap("card.addFriend");
  player.waitFor("effect.mail");
  // The next card is opened by a tap on the seat, which a popup still on top would keep from it.
  waitForPopupsToClose();

  openCardOf(neighbour);
  player.tap("card.removeFriend");
  player.waitForTip(poker::text("FRIEND", "REMOVE_FRIEND_SUCCESS"));
  EXPECT_FALSE(player.sees("card.removeFriend"));

  player.tap("card.prop.6");
  player.waitFor("effect.prop");
  const auto props = server.game.received<protocol::SendProp>();
  // Stops the test here on a wrong count, because the lines below index the first element.
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0].duid, neighbour.uid);
  EXPECT_EQ(props[0].id, 6);
  EXPECT_EQ(props[0].money, sandbox::kPropFee);
}

TEST_F(TableCompanyJourney, ThePlayerAcceptsANeighboursRequest) {
  me.join();
  const sandbox::Account& neighbour = me.bot(0).account;
  const std::string uid = std::to_string(neighbour.uid);
  // The request is put on the account before it is announced, so that it is already there when the
  // player agrees.
  account().extra.set("friendRequests", {{uid, 1}});
  me.table().broadcast(protocol::AddFriend{neighbour.uid, account().uid});

  player.tap("request.agree");
  player.waitUntil([&] { return account().extra["friends"].has(uid); });
  EXPECT_TRUE(player.tips().empty());
}

TEST_F(TableCompanyJourney, APlayedHandOpensTheBoxAndPaysAtTheSeat) {
  me.join();
  player.waitFor("box.closed");
  me.play("texas.fold");
  player.waitFor("box.open", support::TexasSeat::kLongHand);

  player.tap("room.box");
  player.waitFor("task.claim");
  // Read after the hand has opened the box, so that what the hand won or lost is not mixed into
  // the 500.
  const std::int64_t before = account().money;
  player.tap("task.claim");
  player.wait(0.3s);
  EXPECT_EQ(account().money, before + 500);
  EXPECT_EQ(qv().player.getMoney(), account().money);
  // The server's account, the app's own balance and the plate at the seat must all have the reward
  // before its tip is waited for.
  EXPECT_EQ(me.viewOf(account().uid).plate().shownText(), room::amountText(account().money));
  player.waitForTip("You received 500 chips!");
}

TEST_F(TableCompanyJourney, TheBoxListsNoMoreTasksThanAListScreenReads) {
  // Starts with one task and adds one per round from 1 to kMostRows + 99, which makes kMostRows +
  // 100 in all, well above the limit.
  std::string tasks = "{}";
  for (std::size_t task = 1; task < app::kMostRows + 100; ++task) tasks += ",{}";
  server.web.faults["Task-getAllTask"] = {.body = R"({"ret":0,"info":[)" + tasks + "]}"};
  me.join();
  player.tap("room.box");
  player.waitFor("tasks.row");
  player.wait(1s);
  // Beside the online time's row.
  EXPECT_LE(player.all("tasks.row").size(), app::kMostRows + 1);
}

TEST_F(TableCompanyJourney, AnInvitationLeadsToItsTableAndThePlayerInvitesToTheNextOne) {
  constexpr int kGold = support::TexasSeat::kGold;
  const int first = server.tables.vacant(kGold, 1, account().market())->tid();
  server.game.notify(account().uid, protocol::PhpType::invitation, {{"gameid", kGold}, {"level", 1}, {"tid", first}});
  player.tap("invitation.go");
  player.waitUntil([&] { return server.tables.of(account().uid); });
  EXPECT_EQ(me.table().tid(), first);
  EXPECT_FALSE(player.sees("room.box"));

  player.tap("room.standUp");
  player.tap("room.changeTable");
  // The order of the two halves counts: between tables the first is false, and the table's id is
  // then not read.
  player.waitUntil([&] { return server.tables.of(account().uid) && me.table().tid() != first; });
  player.tapText(poker::text("INVITEPLAY", "INVITE_TABLE"));
  player.wait(0.6s);
  player.tap("invite.all");
  player.tap("invite.send");
  player.waitForTip(poker::text("INVITEPLAY", "SEND_SUCCESS"));
  // The invitation must carry the table the player sits at now, not the one he was invited to.
  EXPECT_EQ(server.web.calls("Goldroom-push").at(0)["tid"].asInt(), me.table().tid());
}

}  // namespace
