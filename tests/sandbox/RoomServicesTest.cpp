/*
 * Plays the hall services through Json calls from two clients against one sandbox server: task
 * rewards, timed rewards, friendships and table invitations. A service is asked by name with
 * call(), and its answer is judged by the ret code, by the info it carries and by the account
 * behind it. GoogleTest builds the fixture anew for each test, so no balance or friendship carries
 * over. The tests move the simulated clock with advance(), which takes a point in time and not a
 * duration.
 */
#include <gtest/gtest.h>

#include "sandbox/Client.h"

namespace sandbox {
namespace {

using base::Json;

class RoomServicesTest : public testing::Test {
 protected:
  static int ret(const Json& reply) { return reply["ret"].asInt(-1); }
  static int setStatus(Client& own, const Client& other, int status) {
    return ret(own.call("Friend-updateFriendStatus", {{"fid", other.uid}, {"status", status}}));
  }

  Sandbox server{testOptions()};
  Client sari{server, "sari"}, budi{server, "budi"};
};

TEST_F(RoomServicesTest, ATaskPaysOnceADayAndOnlyWhenDone) {
  const auto claim = [&] { return ret(sari.call("Task-reward", {{"tid", 1}})); };
  const std::int64_t before = sari.account.money;
  // The two moments lie 86,400 seconds apart, one full day, so the task can be earned a second
  // time and the total comes to 2 * 500.
  for (const auto day : {1s, 86'401s}) {
    server.advance(day);
    EXPECT_NE(claim(), 0);
    for (const auto& listener : server.tables.roundListeners) listener(sari.account, 700, -100);
    EXPECT_EQ(sari.call("Task-unclaimed")["info"]["unclaimed"].asInt(), 1);
    EXPECT_EQ(claim(), 0);
    EXPECT_NE(claim(), 0);
  }
  EXPECT_EQ(sari.account.money, before + 2 * 500);
}

TEST_F(RoomServicesTest, AClaimedTaskPaysExactlyWhatItsRowShows) {
  for (int round = 0; round < 9; ++round) {
    for (const auto& listener : server.tables.roundListeners) listener(sari.account, 700, 100);
  }
  const Json rows = sari.call("Task-getAllTask")["info"];
  ASSERT_FALSE(rows.empty());
  for (const Json& row : rows.items()) {
    SCOPED_TRACE(row.encode());
    // The row shows the points when there are any, and the chips otherwise.
    const bool showsPoints = row["point"].asInt64() > 0;
    // Read afresh for each row, because the claim before it has already changed a balance.
    const std::int64_t money = sari.account.money, points = sari.account.point;
    EXPECT_EQ(ret(sari.call("Task-reward", {{"tid", row["id"]}})), 0);
    EXPECT_EQ(sari.account.money - money, showsPoints ? 0 : row["money"].asInt64());
    EXPECT_EQ(sari.account.point - points, showsPoints ? row["point"].asInt64() : 0);
  }
}

TEST_F(RoomServicesTest, EachTimeRewardIsPaidOnceAfterItsWait) {
  EXPECT_NE(ret(sari.call("Timebox-reward")), 0);
  Json box = sari.call("Timebox-seconds")["info"];
  int rewards = 0;
  // The reply to a paid reward already describes the following one, so the wait is asked for
  // separately just once; next is 0 when none is left.
  for (; box["next"].asInt() > 0; ++rewards) {
    const std::int64_t expected = sari.account.money + box["next"].asInt();
    // One second short of the wait must still be refused; the second added below completes it.
    server.advance(server.timers.now() + base::Seconds(box["seconds"].asInt() - 1));
    EXPECT_NE(ret(sari.call("Timebox-reward")), 0);
    server.advance(server.timers.now() + 1s);
    box = sari.call("Timebox-reward")["info"];
    EXPECT_EQ(sari.account.money, expected);
  }
  EXPECT_EQ(rewards, 5);
}

TEST_F(RoomServicesTest, AFriendshipTakesBothPlayers) {
  const auto areFriends = [&] { return budi.call("User-info", {{"other_uid", sari.uid}})["info"]["friend"].asBool(); };
  EXPECT_EQ(setStatus(sari, budi, 0), 0);
  EXPECT_EQ(setStatus(sari, budi, 0), 4);
  // Sari sent the request, so she cannot accept it herself: status 1 has to come from Budi.
  EXPECT_NE(setStatus(sari, budi, 1), 0);
  EXPECT_FALSE(areFriends());
  EXPECT_EQ(setStatus(budi, sari, 1), 0);
  EXPECT_TRUE(areFriends());
  EXPECT_EQ(setStatus(budi, sari, 0), 3);
  EXPECT_EQ(setStatus(sari, budi, 3), 0);
  EXPECT_FALSE(areFriends());
}

TEST_F(RoomServicesTest, AnInvitationReachesAnotherAccountAndNamesTheTable) {
  const int tid = sari.join(10400);
  EXPECT_EQ(sari.call("Goldroom-getPushPeople")["info"][0]["uid"].asInt(), budi.uid);
  EXPECT_NE(ret(sari.call("Goldroom-push", {{"tid", tid + 1}, {"fids", Json::array({budi.uid})}})), 0);
  // An id like -5 in the list does not spoil the push. Budi ends with exactly one message, so the
  // refused push above sent him nothing.
  EXPECT_EQ(ret(sari.call("Goldroom-push", {{"tid", tid}, {"fids", Json::array({budi.uid, -5})}})), 0);

  const auto messages = budi.all<protocol::ServerMessage>();
  ASSERT_EQ(messages.size(), 1u);
  const Json invitation = Json::decode(messages[0].msg);
  EXPECT_EQ(invitation["tid"].asInt(), tid);
  EXPECT_EQ(invitation["gameid"].asInt(), 10400);
  EXPECT_EQ(invitation["name"].asString(), sari.account.name);
}

}  // namespace
}  // namespace sandbox
