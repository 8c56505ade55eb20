/*
 * Sends requests straight to the web host of a sandbox server and compares the decoded replies
 * with the accounts behind them. Requests are either built by hand or sent by a Client, which
 * signs in as a device and then calls commands with the token it was given. The fixture makes a
 * new Sandbox for each test, so accounts, faults and recorded calls start afresh. The two restart
 * tests build their own sandboxes over the fixture's folder, and the first must be gone before the
 * second opens the same data.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Client.h"
#include "base/Digest.h"
#include "base/Gzip.h"
#include "sandbox/ReadFile.h"
#include "sandbox/game/Levels.h"
#include "sandbox/web/MoneyTree.h"
#include "sandbox/web/Patches.h"

namespace sandbox {
namespace {

using base::Json;

class WebHostTest : public testing::Test {
 protected:
  // Most tests never create the folder; remove_all takes a missing one as nothing to do.
  ~WebHostTest() override { std::filesystem::remove_all(folder); }

  // Drops the HTTP status: a refusal is read from `ret` in the body. Tests that need the status
  // use get().
  Json post(const Request& request) { return Json::decode(sandbox.web.handle(request).body); }
  Response get(const std::string& url) { return sandbox.web.handle(Request::to(url)); }

  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the name, so each must leave the folder removed.
  const std::string folder = testing::TempDir() + "parlor-sandbox-" + std::to_string(getpid());
  Sandbox sandbox{testOptions()};
};

TEST_F(WebHostTest, ADeviceGetsOneAccountAndOneWelcomeGift) {
  // The first login is complete before the second begins, as each declarator is evaluated in full
  // before the next.
  const Json first = post(signedLogin("phone"))["info"], second = post(signedLogin("phone"))["info"];
  EXPECT_EQ(first["user"]["isCreate"].asInt(), 1);
  EXPECT_GT(first["registerReward"]["addMoney"].asInt(), 0);
  EXPECT_EQ(second["user"]["uid"], first["user"]["uid"]);
  EXPECT_EQ(second["user"]["money"], first["user"]["money"]);
  EXPECT_FALSE(second.has("registerReward"));
  EXPECT_NE(post(signedLogin("tablet"))["info"]["user"]["uid"], first["user"]["uid"]);
}

TEST_F(WebHostTest, LoginChecksTheSignatureAndTheSocialToken) {
  Request tampered = signedLogin("phone");
  // Changed after signing, so the signature no longer fits the form.
  tampered.form["imei"] = "other";
  EXPECT_EQ(post(tampered)["ret"].asInt(), 2);
  EXPECT_EQ(post(signedLogin("stale", kSocialLogin))["ret"].asInt(), 7);
  // Must come before the valid login below, which does create an account: it shows that the two
  // refused ones left none.
  EXPECT_TRUE(sandbox.accounts.players().empty());
  EXPECT_THAT(post(signedLogin("sim.42", kSocialLogin))["info"]["user"]["icon"].asString(),
              testing::StartsWith("http://"));
}

TEST_F(WebHostTest, CommandsNeedTheNewestTokenAndTellNoSecrets) {
  // Both sign in as the same device, so they share an account, and the second login makes the
  // first one's token outdated.
  Client older(sandbox, "phone"), newer(sandbox, "phone");
  EXPECT_EQ(older.call("User-info")["ret"].asInt(), WebHost::kBadToken);
  EXPECT_EQ(post({"/api.php", {{"cmd", "User-info"}}})["ret"].asInt(), WebHost::kBadToken);
  EXPECT_EQ(newer.call("No-such")["ret"].asInt(), WebHost::kUnknownCommand);
  const Json fields{{"other_uid", newer.uid}, {"field", Json::array({"gift", "tokenDigest", "identity"})}};
  // Compares the whole object, so a secret field that came along with `gift` would fail the test.
  EXPECT_EQ(newer.call("User-infoByField", fields)["info"], (Json{{"gift", 0}}));
}

TEST_F(WebHostTest, GzipsForThoseWhoAsk) {
  const Response response = sandbox.web.handle({.path = "/first.php", .acceptsGzip = true});
  EXPECT_TRUE(response.gzipped);
  EXPECT_EQ(Json::decode(base::gunzip(response.body).value())["info"]["login"].asString(),
            "http://127.0.0.1:8080/login.php");
}

TEST_F(WebHostTest, QuickStartNeverPicksALevelThatRefusesTheBalance) {
  sandbox.tables.listedGames.insert({10300, 10400, 10500, 10600, 10800, 11000, 11300});
  const Json rooms = Client(sandbox, "phone").call("Room-getAllRoomList")["info"];
  // Also keeps the loop below from passing on an empty list.
  ASSERT_EQ(rooms["list"].size(), 17u);
  // Rows are plain arrays; the map gives each column's place counted from one, hence the
  // subtraction.
  const auto cell = [&](const Json& row, const char* column) { return row[rooms["map"][column].asInt() - 1]; };
  for (const auto& [gameId, rows] : rooms["list"].members()) {
    // The upper end of the ranges so far. Each range must start where the last one ended, and its
    // end belongs to it: with ranges 0 to 5000 and 5000 to -1, the first level must accept 5000
    // and the second 5001.
    std::int64_t covered = 0;
    for (const Json& row : rows.items()) {
      const Level level = levelsOf(std::stoi(gameId)).at(cell(row, "level").asInt() - 1);
      EXPECT_EQ(cell(row, "quick_range")[0].asInt64(), covered);
      if (covered > 0) {
        EXPECT_EQ(level.refusalFor(covered + 1), 0);
      }
      covered = cell(row, "quick_range")[1].asInt64();
      // An end of -1 means no upper limit, which the largest possible balance stands in for.
      EXPECT_EQ(level.refusalFor(covered < 0 ? INT64_MAX : covered), 0);
    }
    // The last range has to be open, or the richest players would match no level. A game without
    // rows fails here too, with 0.
    EXPECT_EQ(covered, -1);
  }
}

TEST_F(WebHostTest, InvitationsSpeakTheAccountsMarket) {
  Client guest(sandbox, "phone");
  std::set<std::string> shares, trees;
  for (const int tens : {0, 1, 2}) {
    // Replaces only the tens digit, by which the texts are expected to differ: 1234 becomes 1204,
    // 1214 and 1224.
    guest.account.gid = guest.account.gid / 100 * 100 + tens * 10 + guest.account.gid % 10;
    const std::string share = guest.call("Share-invite", {{"type", "hall"}})["info"]["desc"].asString();
    const std::string tree = guest.call("Share-invite", {{"type", "tree"}})["info"]["desc"].asString();
    EXPECT_THAT(share, testing::HasSubstr(guest.account.name));
    EXPECT_THAT(tree, testing::HasSubstr(treeInviteCode(guest.account)));
    shares.insert(share);
    trees.insert(tree);
  }
  EXPECT_EQ(shares.size(), 3u);
  EXPECT_EQ(trees.size(), 3u);
}

TEST_F(WebHostTest, AFaultLastsAsOftenAsItSaysAndSparesTheHandler) {
  Client client(sandbox, "phone");
  const auto before = client.account.money;
  // Answers one call in the handler's place. The second call reaches the handler and is paid; the
  // third is refused although the fault is used up.
  sandbox.web.faults["Grade-reward"] = {.reply = Reply::refusal(9), .times = 1};
  EXPECT_EQ(client.call("Grade-reward")["ret"].asInt(), 9);
  EXPECT_EQ(client.account.money, before);
  const auto reward = client.call("Grade-reward")["info"]["addMoney"].asInt64();
  EXPECT_NE(client.call("Grade-reward")["ret"].asInt(), 0);
  EXPECT_EQ(client.last<protocol::RefreshMoney>().money, before + reward);
  // Calls that a fault answered are recorded as well.
  EXPECT_EQ(sandbox.web.calls("Grade-reward").size(), 3u);

  // Without a reply of its own, a fault lets the handler answer and only overlays the given
  // fields, so `login` is still there.
  sandbox.web.faults["/first.php"] = {.info = {{"ad", "Closed today"}}};
  const Json info = post({"/first.php"})["info"];
  EXPECT_EQ(info["ad"].asString(), "Closed today");
  EXPECT_TRUE(info.has("login"));
}

TEST_F(WebHostTest, ServesPicturesAndPatchesAndNothingElseOfTheDisk) {
  std::filesystem::create_directories(folder + "/common/sandbox");
  std::ofstream(folder + "/common/sandbox/a.png") << "picture";
  // Lies one level above the pictures, just where the `..` paths below would lead.
  std::ofstream(folder + "/common/config.json") << "private";
  sandbox.options.resDir = folder;
  EXPECT_EQ(get("http://host/img/a.png?v=2").body, "picture");
  // The version is refused only because no patch has been published yet, so publishPatch() has to
  // follow this loop.
  for (const char* path : {"/img/../config.json", "/img/%2e%2e/config.json", "/img/", "/hotfix/2.0.6", "http://host"}) {
    EXPECT_EQ(get(path).status, 404) << path;
  }
  publishPatch(sandbox.web, "2.0.6", "2.0.6.1", {{"res/", "a.png", "new"}});
  EXPECT_THAT(get("/hotfix/2.0.6").body, testing::HasSubstr(base::md5Hex("new")));
  EXPECT_EQ(get("/hotfix/" + base::md5Hex("new")).body, "new");
}

TEST_F(WebHostTest, OnlyASignedUploadBecomesItsOwnersAvatarAndItOutlivesARestart) {
  Options options = testOptions();
  options.dataDir = folder;
  options.uploadKey = "key";
  // Starts like a PNG file, which sets it apart from the refused "<html>" below.
  const std::string picture = "\x89PNG of a cat";
  std::string url;
  {
    Sandbox first(options);
    Client owner(first, "my-phone"), other(first, "another-phone");
    // Signs as the uploader would: for uid 7 and the right key, the digest is taken of "7|5key".
    const auto upload = [&](int uid, const std::string& key, const std::string& bytes) {
      const std::string id = std::to_string(uid);
      const Request request{"/upload.php",
                            {{"uid", id}, {"time", "5"}, {"sig", base::md5Hex(id + "|5" + key)}, {"type", "1"}},
                            {{"upload", bytes}}};
      return Json::decode(first.web.handle(request).body);
    };
    // Each refusal has one cause: a wrong key, a well signed uid that is neither client's, and
    // bytes that are no picture.
    EXPECT_EQ(upload(owner.uid, "guess", picture)["ret"].asInt(), 1);
    EXPECT_EQ(upload(7, "key", picture)["ret"].asInt(), 2);
    EXPECT_EQ(upload(owner.uid, "key", "<html>")["ret"].asInt(), 3);
    url = upload(owner.uid, "key", picture)["url"].asString();

    const Json change{{"field", Json{{"icon", url}}}};
    // The picture is already stored by now, so the refusal is about whose it is.
    EXPECT_EQ(other.call("User-update", change)["ret"].asInt(), 2);
    EXPECT_EQ(owner.call("User-update", change)["info"]["icon"].asString(), url);
  }
  EXPECT_EQ(Sandbox(options).web.handle(Request::to("/img/" + url)).body, picture);
}

TEST_F(WebHostTest, AccountsSurviveARestartWithoutTheirSecretsOnDisk) {
  Options options = testOptions();
  options.dataDir = folder;
  Json stored;
  std::string token;
  {
    Sandbox first(options);
    Client client(first, "my-phone");
    // The last number does not fit into 32 bits, so narrowing it on the way to the disk would
    // show.
    client.account.poker[700] = {3, 4, 5'000'000'000};
    first.accounts.shared.set("jackpot", 9);
    client.call("Grade-reward");
    // Copied while the first sandbox still lives, since the client's account belongs to it.
    stored = client.account.toStored();
    token = client.login["token"].asString();
  }
  const std::string file = readFile(folder + "/sandbox.sqlite").value();
  EXPECT_THAT(file, testing::Not(testing::AnyOf(testing::HasSubstr(token), testing::HasSubstr("my-phone"))));

  Sandbox second(options);
  // Has to precede the new login below, which replaces the token.
  ASSERT_NE(second.accounts.findByToken(token), nullptr);
  EXPECT_EQ(second.accounts.newest().toStored(), stored);
  EXPECT_EQ(second.accounts.shared["jackpot"].asInt(), 9);
  EXPECT_NE(Client(second, "my-phone").login["token"].asString(), token);
  // One more than the stored uid also proves that the login of "my-phone" above made no second
  // account.
  EXPECT_EQ(Client(second, "other").uid, stored["uid"].asInt() + 1);
}

}  // namespace
}  // namespace sandbox
