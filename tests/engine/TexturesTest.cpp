/*
 * Follows pictures from resource, sheet or file through decoding, caching and upload, and checks
 * who keeps them alive. A Picture or Sheet held by a test or sprite keeps its data, purgeUnused
 * drops what nobody holds, and clear makes even held resources be read again. Decodes on a worker
 * deliver their results in finishDecodes, and only to owners whose lifetime has not ended. The
 * last test exercises the packer of rectangles by itself.
 */
#include "DrawingStage.h"
#include "engine/Sprite.h"
#include "engine/drawing/PictureData.h"
#include "engine/drawing/ShelfPacker.h"
#include "platform/HostilePictures.h"

namespace engine {
namespace {

// Collects the names reported through onMissing, so a test can tell a picture that was refused
// quietly from one that was looked up and not found.
class Pictures : public DrawingStage {
 protected:
  Pictures() {
    services.onMissing = [this](const std::string& what) { missing.push_back(what); };
  }

  // Its one frame, "chip.png", is the bottom right quarter.
  void addSheet(const std::string& name, std::uint32_t color) {
    addResource("sheets/" + name + ".png",
                png({40, 40}, [&](int x, int y) { return x >= 20 && y >= 20 ? color : kBright; }));
    addResource("sheets/" + name + ".sheet",
                R"({"image": ")" + name + R"(.png", "frames": {"chip.png": [20, 20, 20, 20]}})");
  }

  std::vector<std::string> missing;
};

TEST_F(Pictures, TheLatestSheetWinsAndASpriteOutlivesItsSheet) {
  addSheet("hall", kRed);
  addSheet("room", kGreen);
  Sheet hall("sheets/hall.sheet"), room("sheets/room.sheet"), roomAgain("sheets/room.sheet");
  // The same sheet is still held by roomAgain, so its frames go on winning. Only when that is
  // released too does the name fall back to the hall.
  room = {};
  scene().add<Sprite>({.at = {20, 20}}, "#chip.png");
  roomAgain = {};
  scene().add<Sprite>({.at = {60, 20}}, "#chip.png");
  hall = {};
  // The sprites hold their pictures, so they keep showing them after the purge, though the name
  // can no longer be found.
  services.textures.purgeUnused();
  EXPECT_THAT(missing, testing::IsEmpty());
  scene().add<Sprite>({.at = {100, 20}}, "#chip.png");
  shoot();
  EXPECT_THAT(at(20, 20), Is(kGreen));
  EXPECT_THAT(at(60, 20), Is(kRed));
  EXPECT_THAT(at(100, 20), Is(kNothing));
  EXPECT_THAT(missing, testing::ElementsAre("picture #chip.png"));
}

TEST_F(Pictures, ResourcesAreReadAgainOnlyAfterAPurgeOrAPatch) {
  addResource("logo.png", png({10, 10}, kRed));
  Picture held("logo.png");
  addResource("logo.png", png({20, 20}, kRed));
  services.textures.purgeUnused();
  // The resource has changed underneath, but a held picture survives the purge and the name still
  // leads to it.
  EXPECT_EQ(Picture("logo.png"), held);

  services.textures.clear();
  EXPECT_EQ(Picture("logo.png").size(), Size(20, 20));
  addResource("logo.png", png({30, 30}, kRed));
  // The 20 by 20 picture was a temporary that nobody holds, so here a purge is enough for the new
  // bytes to be read.
  services.textures.purgeUnused();
  EXPECT_EQ(Picture("logo.png").size(), Size(30, 30));
}

TEST_F(Pictures, DownloadsReloadAndBadOnesAreRefusedQuietly) {
  const std::string path = files.path("avatar"), good = png({64, 32}, kRed);
  files.write(path, good);
  const Picture shown = services.textures.loadFile(path);
  EXPECT_EQ(shown.size(), Size(64, 32));
  files.write(path, png({8, 8}, kRed));
  EXPECT_EQ(services.textures.loadFile(path).size(), Size(64, 32)) << "held, so not read again";
  EXPECT_EQ(services.textures.reloadFile(path).size(), Size(8, 8));

  for (const std::string& bad :
       {std::string(), std::string("<html>404</html>"), good.substr(0, 60), png({5000, 1}, kRed)}) {
    files.write(path, bad);
    EXPECT_FALSE(services.textures.reloadFile(path));
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Pictures, PicturesFromOutsideAreDecodedAwayAndReachOnlyOwnersThatAreStillThere) {
  // Separate from the stage's own textures, because this one decodes on a worker thread.
  Textures away(resources, files, Decoding::onAWorker);
  const std::string ann = files.path("ann"), bob = files.path("bob");
  files.write(ann, png({4, 2}, kRed));
  files.write(bob, png({6, 2}, kRed));
  base::Lifetime seat, gone;
  std::vector<std::string> arrived;
  std::vector<Picture> shown;
  const auto note = [&](const Picture& picture) {
    // The width tells which picture arrived: 4 is ann, 6 would be bob. A failed decode still calls
    // back, with an empty picture.
    arrived.push_back(picture ? std::to_string(static_cast<int>(picture.size().width)) : "none");
    shown.push_back(picture);
  };
  away.decodeFile(seat, ann, note);
  away.decodeFile(gone, bob, note);
  away.decodeBytes(seat, "junk", "<html>404</html>", note);
  EXPECT_THAT(arrived, testing::IsEmpty());
  // Ended after the decode was asked for but before results are handed out, so bob's callback must
  // not run and his picture is not kept.
  gone.endLifetime();
  away.finishDecodes();
  EXPECT_THAT(arrived, testing::ElementsAre("4", "none"));
  EXPECT_FALSE(away.heldFile(bob));

  scene().add<Sprite>({.at = {20, 20}}, away.heldFile(ann));
  shoot();
  EXPECT_THAT(at(20, 20), Is(kRed));
}

// Another player's picture, which is drawn only as a face: what is kept of it is what is drawn, made where it was
// decoded, and the face that a seat shows holds nothing more.
TEST_F(Pictures, APictureKeptAsAFaceHoldsOnlyWhatIsDrawnOfIt) {
  Textures away(resources, files, Decoding::onAWorker);
  const std::string path = files.path("ann");
  files.write(path, png({2000, 1000}, kRed));
  Picture whole;
  away.decodeFile(scene(), path, [&](const Picture& picture) { whole = picture; },
                  {.longestSide = 500, .roundAcross = 60});
  away.finishDecodes();
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole.size(), Size(2000, 1000)) << "the size that the file gives";
  EXPECT_EQ(whole.data()->paint().size(), platform::PixelSize(500, 250));
  const Picture face = whole.round(40);
  EXPECT_EQ(face.size(), Size(40, 40));
  // The pixels are 90 across, one and a half times the 60 asked for when decoding, although this
  // face measures only 40.
  EXPECT_EQ(face.data()->paint().size(), platform::PixelSize(90, 90)) << "cut for the largest face drawn";

  // Lets go of the whole picture while the face is still held, so what happens to the file's entry
  // shows whether the face depends on it.
  whole = {};
  EXPECT_TRUE(away.heldFile(path)) << "kept a while, so that it comes at once when it is shown again";
  away.purgeUnused();
  EXPECT_FALSE(away.heldFile(path)) << "the face holds only its own pixels";
  scene().add<Sprite>({.at = {20, 20}}, face);
  shoot();
  EXPECT_THAT(at(20, 20), Is(kRed));
}

// What is kept of the latest pictures that nothing shows any more stays within its bound.
TEST_F(Pictures, PicturesThatNothingShowsAreKeptWithinABound) {
  constexpr platform::PixelSize kSide{1024, 1024};
  constexpr std::size_t kEach = sizeof(std::uint32_t) * kSide.width * kSide.height;
  // One more than fits, at 4 MiB each. If the bound were 16 MiB, this would be five pictures, of
  // which the first must go.
  const std::size_t pictures = Textures::kKeptBytes / kEach + 1;
  const std::string file = png(kSide, kRed);
  for (std::size_t i = 0; i < pictures; ++i) {
    files.write(files.path(std::to_string(i)), file);
    // The callback keeps nothing, so each picture is unused at once and counts towards the bound.
    // The checks follow without finishDecodes, as these textures decode before the call returns.
    services.textures.decodeFile(scene(), files.path(std::to_string(i)), [](const Picture&) {});
  }
  EXPECT_FALSE(services.textures.heldFile(files.path("0"))) << "the oldest goes";
  for (std::size_t i = 1; i < pictures; ++i) EXPECT_TRUE(services.textures.heldFile(files.path(std::to_string(i))));

  // One that would fill the bound alone is not kept, and drops none of them.
  files.write(files.path("large"), png({kSide.width * 4, kSide.height * 4 / 3}, kRed));
  services.textures.decodeFile(scene(), files.path("large"), [](const Picture&) {});
  EXPECT_FALSE(services.textures.heldFile(files.path("large")));
  for (std::size_t i = 1; i < pictures; ++i) EXPECT_TRUE(services.textures.heldFile(files.path(std::to_string(i))));
}

// Decodes are dropped when their owner has gone before their turn, and when the program ends; only the one under way
// is waited for.
TEST_F(Pictures, OnlyTheDecodeUnderWayIsWaitedFor) {
  constexpr int kFiles = 100;
  // Each takes a tenth of a second or more, so all would take ten; the one under way takes well under one even at a
  // load of three times the cores.
  constexpr std::chrono::duration<double> kFarLessThanAll = 3s;
  const std::string path = files.path("large");
  files.write(path, hostile::jpegOfSide(platform::kLargestPictureSide));
  const auto timed = [](const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
  };
  const auto queue = [&](Textures& textures, const base::Owner& owner) {
    for (int i = 0; i < kFiles; ++i) textures.decodeFile(owner, path, [](const Picture&) {}, {.longestSide = 8});
  };

  // Held by pointer so that its destruction can be timed below.
  auto away = std::make_unique<Textures>(resources, files, Decoding::onAWorker);
  base::Lifetime seat;
  queue(*away, seat);
  // The owner goes while nearly the whole queue is waiting, so finishDecodes has to skip those
  // entries instead of decoding them.
  seat.endLifetime();
  away->finishDecodes();
  EXPECT_LE(away->decodesTaken(), 2u) << "the one under way, and one more at most if the seat was slow to go";

  // This owner stays alive, so the waiting decodes can be dropped only by the destruction of the
  // textures themselves.
  queue(*away, scene());
  EXPECT_LT(timed([&] { away.reset(); }), kFarLessThanAll);
}

TEST_F(Pictures, AFrameOfNewPicturesShowsThemAllAndUploadsEachOnce) {
  addSheet("hall", kRed);
  const Sheet hall("sheets/hall.sheet");
  addResource("green.png", png({20, 20}, kGreen));
  addResource("blue.png", png({20, 20}, kBlue));
  addResource("wide.png", png({1500, 10}, kBlue));  // too wide to share a page: placed as soon as it is decoded
  scene().add<Sprite>({.at = {20, 20}}, "#chip.png");
  scene().add<Sprite>({.at = {60, 20}}, "green.png");
  scene().add<Sprite>({.at = {100, 20}}, "blue.png");
  scene().add<Sprite>({.at = {140, 20}}, Picture("green.png").gray());
  scene().add<Sprite>({.at = {700, 60}}, "wide.png");
  shoot();
  EXPECT_THAT(at(20, 20), Is(kRed));
  EXPECT_THAT(at(60, 20), Is(kGreen));
  EXPECT_THAT(at(100, 20), Is(kBlue));
  EXPECT_THAT(at(140, 20), testing::Not(Is(kNothing)));
  EXPECT_THAT(at(700, 62), Is(kBlue));
  EXPECT_EQ(services.canvas().uploads(), 5) << "the sheet, three pictures and a variant";
  // Nothing has changed since the last frame, so the count must stay at 5.
  shoot();
  EXPECT_EQ(services.canvas().uploads(), 5);
}

// Takes and returns rectangles at random, from a fixed seed so that every run is the same. Each
// new one must lie inside the square and apart from all those still taken.
TEST(Shelves, RectanglesNeverOverlapAndAllSpaceComesBack) {
  constexpr int kSide = 512;
  ShelfPacker packer(kSide);
  base::Random random(7);
  std::vector<platform::PixelRect> taken;
  for (int turn = 0; turn < 3000; ++turn) {
    if (const auto rect = packer.take({random.between(1, 200), random.between(1, 70)})) {
      ASSERT_EQ(intersection(*rect, {0, 0, kSide, kSide}), *rect);
      for (const auto& other : taken) ASSERT_TRUE(intersection(*rect, other).empty());
      taken.push_back(*rect);
      continue;
    }
    // Reached only when the packer has no room, so something must be taken: an empty square of 512
    // would fit the largest request, 200 by 70. Swapping the picked one to the end lets it be
    // removed without moving the others.
    std::swap(random.pick(taken), taken.back());
    packer.giveBack(taken.back());
    taken.pop_back();
  }
  for (const auto& rect : taken) packer.giveBack(rect);
  // A rectangle of the full size fits only if the returned pieces have joined into one free space
  // again.
  EXPECT_TRUE(packer.take({kSide, kSide}));
}

}  // namespace
}  // namespace engine
