/*
 * Checks what is kept on disk: settings in a SqliteStore, files and folders made through
 * DiskFiles, and resources looked up by PhysfsResources in an ordered list of roots. Tests put
 * files in place through the fixture's files, run the code, and then look at the result by
 * reading, listing or stat.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>

#include "platform/desktop/PhysfsResources.h"
#include "platform/desktop/SqliteStore.h"
#include "support/doubles/TempFiles.h"
#include "support/doubles/Zip.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

class StorageTest : public testing::Test {
 protected:
  support::TempFiles files;
};

TEST_F(StorageTest, SettingsSurviveAKill) {
  const std::string awkwardKey = "'; DROP TABLE settings; --";
  // Three Thai letters of 3 bytes, a zero and 0xff make 11 bytes. The length is given because a
  // plain C string would end at the zero.
  const std::string awkwardValue("ไทย\0\xff", 11);
  const auto writeAndDie = [&] {
    SqliteStore store(files.path("settings.db"));
    store.put(awkwardKey, "replaced");
    store.put(awkwardKey, awkwardValue);
    store.put("empty", {});
    store.put("gone", "1");
    store.erase("gone");
    // SIGKILL cannot be caught, so the store's destructor never runs and the values must already
    // be in the files.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

  // Stays open during the loop below, because SQLite removes the -wal file when the last
  // connection closes.
  const SqliteStore store(files.path("settings.db"));
  EXPECT_EQ(store.get(awkwardKey), awkwardValue);
  for (const char* file : {"settings.db", "settings.db-wal"}) {
    struct stat status {};
    ASSERT_EQ(stat(files.path(file).c_str(), &status), 0) << file;
    EXPECT_EQ(status.st_mode & 0777, 0600) << file << " may be read by the user alone";
  }
  // An empty value is kept apart from a missing one.
  EXPECT_EQ(store.get("empty"), "");
  EXPECT_EQ(store.get("gone"), std::nullopt);
}

TEST_F(StorageTest, ABrokenSettingsFileIsSetAside) {
  const std::string junk(4096, 'x');
  files.write(files.path("settings.db"), junk);
  SqliteStore store(files.path("settings.db"));
  EXPECT_TRUE(store.put("VOLUME", "50"));
  EXPECT_EQ(files.read(files.path("settings.db.broken")), junk);
  // A missing parent folder is not made; the constructor throws.
  EXPECT_THROW(SqliteStore(files.path("no/such/folder.db")), std::runtime_error);
}

TEST_F(StorageTest, AWriteLeavesTheWholeFileOrNothing) {
  EXPECT_TRUE(files.write(files.path("a/b/file"), "a longer content"));
  // Shorter than the 16 bytes before it, so a leftover of the old content would show.
  EXPECT_TRUE(files.write(files.path("a/b/file"), "new"));
  EXPECT_EQ(files.read(files.path("a/b/file")), "new");

  EXPECT_FALSE(files.write(files.path("a/b"), "over a folder"));
  // Only b is there: the failed write left no other file beside it.
  EXPECT_THAT(files.list(files.path("a")), ElementsAre(Field(&FileEntry::name, "b")));
  EXPECT_EQ(files.read(files.path("a/b")), std::nullopt);

  // Takes the folder with its content, since b/file is still in it.
  EXPECT_TRUE(files.rmdir(files.path("a/")));
  EXPECT_FALSE(files.isDirExist(files.path("a")));
}

TEST_F(StorageTest, MakingAFolderResolvesItsPathFirst) {
  EXPECT_TRUE(files.mkdir(files.path("w/a/../b/")));
  // Had the path been walked step by step, w/a would be here as well.
  EXPECT_THAT(files.list(files.path("w")), ElementsAre(Field(&FileEntry::name, "b")));
  EXPECT_FALSE(files.mkdir("../parlor-never-made/"));
}

TEST_F(StorageTest, FoldersAreMadeForTheUserAlone) {
  const auto modeOf = [](const std::string& path) {
    struct stat status {};
    // A missing path gives 0, which cannot pass for 0700.
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
  };
  const DiskFiles data(files.path("share/parlor/th"));
  EXPECT_TRUE(files.mkdir(data.writablePath() + "cache/headpics/"));
  EXPECT_EQ(makeFolders(files.path("upd/1")), std::error_code());
  for (const char* folder : {"share", "share/parlor", "share/parlor/th", "share/parlor/th/cache",
                             "share/parlor/th/cache/headpics", "upd", "upd/1"}) {
    EXPECT_EQ(modeOf(files.path(folder)), 0700u) << folder;
  }
  files.write(files.path("file"), "");
  EXPECT_NE(makeFolders(files.path("file/folder")), std::error_code());
}

TEST_F(StorageTest, TheFirstRootThatHoldsAResourceWins) {
  const auto patch = files.path("patch.zip"), market = files.path("th"), common = files.path("common");
  // The patch holds only a, the market a and b, the common folder a, b and c, so with all three in
  // order each name is won by a different root.
  files.write(patch, support::zipOf({{"image/a.png", "patched"}}));
  files.write(files.path("junk.zip"), "no archive");
  for (const auto* name : {"a", "b"}) files.write(market + "/image/" + name + ".png", "market");
  for (const auto* name : {"a", "b", "c"}) files.write(common + "/image/" + name + ".png", "common");

  PhysfsResources resources({market, common});
  EXPECT_EQ(resources.read("image/a.png"), "market");

  // Returns the roots that could not be used; the others still take effect.
  EXPECT_THAT(resources.setSearchOrder({files.path("junk.zip"), patch, market, common}),
              ElementsAre(files.path("junk.zip")));
  EXPECT_EQ(resources.read("image/a.png"), "patched");
  EXPECT_EQ(resources.read("image/b.png"), "market");
  EXPECT_EQ(resources.read("image/c.png"), "common");
  // Names from several roots are merged, and a.png appears once though three roots hold it.
  EXPECT_THAT(resources.list("image"), ElementsAre("a.png", "b.png", "c.png"));
  for (const auto* path : {"image", "image/d.png", "../junk.zip"})
    EXPECT_EQ(resources.read(path), std::nullopt) << path;

  // Replaces the earlier order and does not add to it.
  resources.setSearchOrder({common});
  EXPECT_EQ(resources.read("image/a.png"), "common");
}

}  // namespace
}  // namespace platform
