/*
 * Drives Updater frame by frame through whole version updates, against a fake host and a real
 * folder. publish hosts a version file and its assets, settle plays a launch with no listener, and
 * check starts an update and waits for the first event that is not mere progress. Requests add up
 * over a test, so fetches tells whether a later update asked for a file again.
 */
#include "update/Updater.h"

#include "base/Digest.h"
#include "base/Json.h"
#include "support/doubles/Zip.h"
#include "update/UpdateFixture.h"

namespace update {
namespace {

using Code = UpdaterEvent::Code;
using Assets = std::map<std::string, std::string>;

class VersionUpdater : public UpdateFixture {
 protected:
  VersionUpdater() {
    files.write(package + "version.json", versionFile("1.0.9", {{"a.png", "packaged a"}}));
    // The line break is not part of the address: fetches counts exact URLs, so it has to be
    // trimmed before paths are added.
    hosted["head"] = kHost + "files\r\n";
  }

  static std::string versionFile(const char* game, const Assets& assets, const char* engine = "1.0.0") {
    base::Json asserts;
    // Each path maps to the digest and the size of its bytes.
    for (const auto& [path, bytes] : assets) asserts.set(path, base::Json::array({base::md5Hex(bytes), bytes.size()}));
    return base::Json{{"EngineVersion", engine},
                      {"GameVersion", game},
                      {"asserts", asserts},
                      {"packages", base::Json::array({"texts"})}}
        .encode();
  }

  void publish(const char* game, const Assets& assets) {
    hosted["files/version.json"] = versionFile(game, assets);
    for (const auto& [path, bytes] : assets) hosted["files/" + path] = bytes;
  }

  void frame() {
    clock.advance(0.02s);
    http.poll();
    updater.update();
    // Taken after update, so that requests sent in this very frame count too.
    mostInFlight = std::max(mostInFlight, http.pendingCount());
  }

  void settle() {
    updater.init("LoginScene", kHost + "head", {});
    frame();
  }

  UpdaterEvent await() {
    for (int frames = 0; frames < 1000 && !last; ++frames) frame();
    // Taking the event out lets the next await wait for a new one. If 1000 frames bring none,
    // value throws and the test fails.
    return std::exchange(last, std::nullopt).value();
  }

  UpdaterEvent check() {
    updater.init("LoginScene", kHost + "head", [this](const UpdaterEvent& event) {
      if (event.code != Code::Progress) last = event;
    });
    return await();
  }

  long fetches(const std::string& path) const {
    return std::ranges::count(http.requests(), kHost + "files/" + path, &platform::HttpRequest::url);
  }

  Connection connection = Connection::Wifi;
  std::vector<std::string> scenes;
  std::optional<UpdaterEvent> last;
  std::size_t mostInFlight = 0;
  // Declared last, because its callbacks use the members above.
  Updater updater{{files,
                   resources,
                   http,
                   {package},
                   [this] { return connection; },
                   [this](const std::string& scene) { scenes.push_back(scene); },
                   [] {},
                   [](const std::string&) {}}};
};

TEST_F(VersionUpdater, FetchesOnlyWhatChangedAndKeepsEarlierUpdates) {
  Assets assets{{"a.png", "packaged a"},
                {"texts" + Updater::archiveSuffix(), support::zipOf({{"lang.json", "new texts"}})},
                {"plain.zip", "x"},
                {"resumed.png", "half-way"}};
  // Twelve files, b to m, each of three bytes.
  for (char name = 'b'; name < 'n'; ++name) assets[std::string("deep/") + name] = std::string(3, name);
  publish("1.0.10", assets);
  files.write(files.path("UTmp/resumed.png"), "half-way");
  // An answer now takes 15 frames, so requests overlap. With 13 files to fetch, the twelve and the
  // texts archive, the limit of five at a time is reached.
  latency = 0.3s;

  settle();
  EXPECT_THAT(scenes, testing::ElementsAre("LoginScene"));
  EXPECT_EQ(check().code, Code::Finished);
  EXPECT_EQ(served("lang.json"), "new texts");
  EXPECT_EQ(served("resumed.png"), "half-way");
  // a.png is the same in the package, and resumed.png already lies complete in UTmp.
  EXPECT_EQ(fetches("a.png") + fetches("plain.zip") + fetches("resumed.png"), 0);
  EXPECT_EQ(mostInFlight, 5u);

  assets["a.png"] = "newer a";
  publish("1.1.0", assets);
  settle();
  EXPECT_EQ(check().code, Code::Finished);
  EXPECT_EQ(served("a.png") + served("deep/b"), "newer abbb");
  // Still one after two updates: the second kept what the first had fetched.
  EXPECT_EQ(fetches("deep/b"), 1);

  // A package newer than the downloaded 1.1.0 takes over again at the next launch.
  files.write(package + "version.json", versionFile("1.2.0", {}));
  settle();
  EXPECT_EQ(served("a.png"), "packaged a");
}

TEST_F(VersionUpdater, AsksBeforeUsingMobileData) {
  publish("1.1.0", {{"a.png", "12345"}});
  connection = Connection::Mobile;
  settle();
  const auto question = check();
  ASSERT_EQ(question.code, Code::NotOnWifi);
  // The size of "12345" in bytes, known before anything is fetched.
  EXPECT_EQ(question.total, 5);
  EXPECT_EQ(fetches("a.png"), 0);
  question.proceed();
  EXPECT_EQ(await().code, Code::Finished);
}

TEST_F(VersionUpdater, NeverSavesWrongBytesAndGivesUp) {
  publish("1.1.0", {{"a.png", "good"}, {"b.png", "good"}, {"c.png", "good"}});
  // "evil" is as long as "good", so only the digest can tell them apart.
  for (const char* name : {"files/a.png", "files/b.png", "files/c.png"}) hosted[name] = "evil";
  settle();
  const auto end = check();
  EXPECT_EQ(end.code, Code::Failed);
  EXPECT_EQ(end.detail, -1);
  EXPECT_FALSE(files.isFileExist(files.path("UTmp/a.png")));
  EXPECT_EQ(served("a.png"), "packaged a");
}

TEST_F(VersionUpdater, ReportsWhyItCannotUpdate) {
  settle();
  EXPECT_EQ(check().detail, 404);
  // The last case lists no files at all: an engine above the package's 1.0.0 is enough to call for
  // a new app.
  const std::pair<std::string, Code> cases[] = {{"<html>", Code::Failed},
                                                {versionFile("1.1.0", {{"../out", "x"}}), Code::Failed},
                                                {versionFile("1.1.0", {}, "1.0.1"), Code::NeedsNewApp}};
  for (const auto& [body, code] : cases) {
    hosted["files/version.json"] = body;
    EXPECT_EQ(check().code, code) << body;
  }
  EXPECT_EQ(fetches("../out"), 0);
  connection = Connection::None;
  EXPECT_EQ(check().code, Code::Offline);
}

}  // namespace
}  // namespace update
