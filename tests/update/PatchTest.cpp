/*
 * Runs patch downloads against a fake host and a real temporary folder, to show that a patch is
 * served whole or not at all. publish puts a list and its files on the host, start plays a launch
 * of the app, runPass plays one download, and state reads back three files that tell which patch
 * is in force. The disk and the host outlive start, while the controller and the native calls are
 * made anew. MortalFiles breaks a pass off at a chosen change, and the next start has to cope with
 * what is left.
 */
#include "base/Digest.h"
#include "base/Text.h"
#include "support/doubles/RecordingNativeCalls.h"
#include "support/doubles/Zip.h"
#include "update/PatchDownload.h"
#include "update/UpdateController.h"
#include "update/UpdateFixture.h"

namespace update {
namespace {

using testing::ElementsAre;

struct Killed {};

// A disk whose process dies at a chosen change. A folder's removal goes file by file, so it can die half-way too.
class MortalFiles : public platform::DiskFiles {
 public:
  using DiskFiles::DiskFiles;

  bool rename(const std::string& from, const std::string& to) override {
    return lives() && DiskFiles::rename(from, to);
  }
  bool remove(const std::string& file) override { return lives() && DiskFiles::remove(file); }
  bool mkdir(const std::string& path) override { return lives() && DiskFiles::mkdir(path); }
  bool rmdir(const std::string& folder) override {
    for (const auto& entry : list(folder))
      entry.isDirectory ? rmdir(folder + entry.name + "/") : remove(folder + entry.name);
    return lives() && DiskFiles::rmdir(folder);
  }

  std::optional<int> changesLeft;

 private:
  // Counts before the change is made, so the fatal one does not happen. With changesLeft at 2, the
  // first change passes, the second throws, and later ones are refused, so that code run while the
  // exception unwinds cannot alter the disk after the death. Without a number there is no limit.
  bool lives() {
    if (!changesLeft) return true;
    if (--*changesLeft == 0) throw Killed();
    return *changesLeft > 0;
  }
};

class Patch : public UpdateFixture {
 protected:
  struct File {
    std::string path, name, bytes, act = "replace";
  };

  void publish(const std::string& ver, const std::vector<File>& stage) {
    std::string entries;
    for (const auto& file : stage) {
      // The digest is both the entry's code and the name that the file is hosted under, so files
      // with equal bytes share one hosted copy.
      const auto code = base::md5Hex(file.bytes);
      hosted[code] = file.bytes;
      entries += base::fill(R"({path="%s",name="%s",code="%s",act="%s"},)", file.path, file.name, code, file.act);
    }
    hosted[version] = base::fill(R"(return {ver="%s",stage={%s},remove={}})", ver, entries);
  }

  // Two of its files have the same bytes.
  void publishFull(const std::string& number) {
    publish(version + "." + number, {{"res/", "a.png", "picture " + number},
                                     {"res/deep/", "b.png", "picture " + number},
                                     {"", "texts.zip", support::zipOf({{"lang.json", "texts " + number}}), "load"}});
  }

  void start(platform::DeviceKind kind = platform::DeviceKind::Android) {
    disk.changesLeft.reset();
    native.emplace(kind);
    native->answer("getGameVersion", version);
    native->answer("getAppVersion", version);
    // resources outlives the controller; unless its order is set back, folders added during an
    // earlier launch would still be searched.
    resources.setSearchOrder({package});
    controller.emplace(UpdateController::Ports{disk, resources, http, *native},
                       UpdateController::Options{"id", version});
    controller->needUpdate();
    controller->checkUpdateFile();
  }

  // Gives nothing when the frames run out first; returning then destroys the download in the
  // middle of its pass.
  std::optional<PatchOutcome> runPass(int frames = 400) {
    std::optional<PatchOutcome> outcome;
    percents.clear();
    PatchDownload download(*controller, kHost, version,
                           {[] {}, [&](double percent) { percents.push_back(percent); }, [] {},
                            [&](PatchOutcome ended) { outcome = ended; }});
    for (; frames > 0 && !outcome; --frames) {
      clock.advance(0.1s);
      http.poll();
    }
    return outcome;
  }

  void install(const std::string& number) {
    publishFull(number);
    start();
    ASSERT_EQ(runPass(), PatchOutcome::Installed);
  }

  std::string state() const { return served("a.png") + ", " + served("deep/b.png") + ", " + served("lang.json"); }
  static std::string whole(const std::string& n) { return base::fill("picture %s, picture %s, texts %s", n, n, n); }
  static inline const std::string kNone = "packaged a, none, packaged texts";

  std::string version = "2.0.6";
  MortalFiles disk{files.writablePath()};
  std::optional<support::RecordingNativeCalls> native;
  std::optional<UpdateController> controller;
  std::vector<double> percents;
};

TEST_F(Patch, IsServedAtOnceAndAfterARestartWithoutAnotherDownload) {
  install("1");
  EXPECT_EQ(state(), whole("1"));
  // The steps count listed files, not bytes or distinct contents: three entries, two of them
  // alike, give thirds.
  EXPECT_THAT(percents, ElementsAre(0, 100.0 / 3, 200.0 / 3));

  start();
  EXPECT_EQ(state(), whole("1"));
  const auto before = http.requests().size();
  EXPECT_EQ(runPass(), PatchOutcome::UpToDate);
  EXPECT_EQ(http.requests().size(), before + 1);
}

TEST_F(Patch, TheDesktopLoadsNoArchivesAtStartUp) {
  install("1");
  start(platform::DeviceKind::Desktop);
  EXPECT_EQ(state(), "picture 1, picture 1, packaged texts");
}

TEST_F(Patch, APatchForAnotherAppVersionIsCleared) {
  // One is newer and one older than 2.0.6, though as plain text 2.0.10 would sort below it.
  for (const char* next : {"2.0.10", "2.0.5"}) {
    version = "2.0.6";
    install("1");
    version = next;
    start();
    EXPECT_EQ(state(), kNone) << next;
  }
}

TEST_F(Patch, DamageDropsItWhileStraysAreMovedOrDeleted) {
  install("1");
  files.rename(files.path("upd/hall/res/deep/b.png"), files.path("upd/hall/res/lost.png"));
  files.write(files.path("upd/hall/res/stray.png"), "stray");
  // No pass runs here, so b.png has to come back from what lies on the disk.
  start();
  EXPECT_EQ(state(), whole("1"));
  EXPECT_EQ(served("stray.png"), "none");

  for (const char* damaged : {"res/a.png", "texts.zip", "ResList"}) {
    files.write(files.path("upd/hall/") + damaged, "altered");
    start();
    EXPECT_EQ(state(), kNone) << damaged;
    EXPECT_EQ(runPass(), PatchOutcome::Installed);
  }
}

TEST_F(Patch, ListsThatDoNotApplyLeaveTheInstalledOneAlone) {
  install("2");
  const std::pair<const char*, PatchOutcome> cases[] = {
      {"2.0.7.1", PatchOutcome::NotOffered}, {"2.0.6.1", PatchOutcome::UpToDate}, {"2.0.5.9", PatchOutcome::UpToDate}};
  for (const auto& [ver, outcome] : cases) {
    publish(ver, {{"res/", "a.png", "other"}});
    EXPECT_EQ(runPass(), outcome) << ver;
    start();
    EXPECT_EQ(state(), whole("2")) << ver;
  }
  publish("2.0.6.3", {{"../../", "escaped", "x"}});
  EXPECT_EQ(runPass(), PatchOutcome::NotOffered);
  EXPECT_FALSE(files.isFileExist(files.path("escaped")));
}

TEST_F(Patch, AFailedOrCancelledPassChangesNothing) {
  install("1");
  publishFull("2");
  EXPECT_EQ(runPass(2), std::nullopt);
  EXPECT_EQ(http.pendingCount(), 0u);

  // Zipping the same content has to give the same bytes again, or this digest would not name the
  // published archive.
  const auto archive = base::md5Hex(support::zipOf({{"lang.json", "texts 2"}}));
  hosted[archive] = "tampered";
  EXPECT_EQ(runPass(), PatchOutcome::Failed);
  hosted.erase(archive);
  EXPECT_EQ(runPass(), PatchOutcome::Failed);
  EXPECT_EQ(state(), whole("1"));
}

TEST_F(Patch, AnArchiveThatIsNoneFailsThePass) {
  // publish takes the code from these very bytes, so the digest matches and it is the content that
  // fails the pass. The good a.png must not be served either.
  publish("2.0.6.1", {{"res/", "a.png", "new"}, {"", "texts.zip", "not an archive", "load"}});
  start();
  EXPECT_EQ(runPass(), PatchOutcome::Failed);
  EXPECT_EQ(state(), kNone);
}

TEST_F(Patch, AKillAtAnyMomentLeavesAWholePatchOrNone) {
  std::set<std::string> states;
  // The kill moves one change later in each round, until a pass gets through alive and ends the
  // loop.
  for (int changes = 1;; ++changes) {
    files.rmdir(files.path("upd"));
    install("1");
    publishFull("2");
    // Set only after install, because its start clears the limit.
    disk.changesLeft = changes;
    try {
      runPass();
      break;
    } catch (const Killed&) {
      start();
      states.insert(state());
    }
  }
  // The set is sorted, and "packaged" comes before "picture". All three states have to turn up,
  // and no mixture of them.
  EXPECT_THAT(states, ElementsAre(kNone, whole("1"), whole("2")));
}

TEST_F(Patch, GamesWithFoldersOfTheirOwnHaveVersions) {
  start();
  EXPECT_EQ(controller->getCurVersion(700), "0");
  EXPECT_EQ(controller->getGameVersion(700), 0);
  // Written after start, so the versions have to be read from the disk when they are asked for.
  files.write(files.path("upd/700/ResList"), R"(return {ver="2.0.6.4",stage={}})");
  files.write(files.path("src/app/module/gaple/version"), "12\n");
  EXPECT_EQ(controller->getCurVersion(700), "2.0.6.4");
  EXPECT_EQ(controller->getGameVersion(700), 12);
}

}  // namespace
}  // namespace update
