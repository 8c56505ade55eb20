/*
 * Runs the image loader against a fake HTTP port and a scratch file store: a test asks for
 * pictures on behalf of owners, answers the requests by hand, steps a frame and compares the words
 * left in the trace. The load helper adds a picture's width or a failure reason to that trace, and
 * noted() reads and empties it. The loader of a seat is its lifetime object, so ending or reusing
 * a seat changes who is still told. The worker fixture reruns the same helpers with decoding off
 * the frame, where a picture arrives only after finishDecodes().
 */
#include "CoreStage.h"
#include "base/Digest.h"
#include "platform/Bitmap.h"
#include "platform/HostilePictures.h"

namespace poker {
namespace {

const std::string kAnn = "https://img.test/ann.png", kBob = "https://img.test/bob.png";

// The width doubles as the picture's identity: a trace of "5" means that the answer made with
// width 5 was shown.
platform::HttpResponse pictureOfWidth(int width) {
  return {.status = 200, .body = platform::encodePng(platform::Bitmap({width, 1}, 0xffffffff))};
}

class ImageLoaderTest : public CoreStage {
 protected:
  explicit ImageLoaderTest(engine::Decoding decoding = engine::Decoding::atOnce) : CoreStage(decoding) {}

  // Notes the width of the picture, or why there is none.
  void load(const base::Owner& owner, const std::string& url, ImageLoader::Fetch fetch = {}) {
    const auto show = [this](const ImageLoader::Result& result) {
      trace.push_back(result ? base::toText(result.picture.size().width) : result.reason);
      // Keeping the picture here also keeps it in use, which the worker tests rely on until they
      // clear the list.
      shown.push_back(result.picture);
    };
    core.images.loadAndCacheImage(owner, url, show, CACHE_TYPE_USER_HEAD_IMG, fetch);
  }

  // Answers the latest request only; with several open, a test picks one through
  // http.answer(index). The step is needed because waiters hear of an answer in a frame, not
  // during the call.
  std::string answered(platform::HttpResponse response) {
    http.answerLast(std::move(response));
    step();
    return noted();
  }

  // A cached file is named by the MD5 of its address alone, so a test can plant or look for one
  // without asking the loader.
  std::string fileOf(const std::string& url) const { return folder + base::md5Hex(url); }

  const std::string folder = files.path("cache/headpics/");
  base::Lifetime seat, otherSeat;
  std::vector<engine::Picture> shown;
};

TEST_F(ImageLoaderTest, FetchesOnceForEveryoneUntilForced) {
  load(seat, kAnn);
  load(otherSeat, kAnn);
  EXPECT_EQ(answered(pictureOfWidth(3)), "3 3");
  // Noted without a step: a cached picture is delivered inside the call itself.
  load(seat, kAnn);
  EXPECT_EQ(noted(), "3");
  EXPECT_EQ(http.requests().size(), 1u);

  // Force goes past the cache, and its answer replaces the cached picture, so the plain load
  // afterwards gives 5 and not 3.
  load(seat, kAnn, ImageLoader::Fetch::Force);
  EXPECT_EQ(answered(pictureOfWidth(5)), "5");
  load(seat, kAnn);
  EXPECT_EQ(noted(), "5");
}

TEST_F(ImageLoaderTest, OnlyTheOwnHostMayBeReachedThroughAPrivateAddress) {
  load(seat, kAnn);
  // Counts for requests made from here on, so the first one stays public only. The host matches
  // whatever its case and path, but port 8443 makes the third address a foreign one.
  core.images.setOwnHost("https://IMG.test/pictures/");
  load(otherSeat, kBob);
  load(seat, "https://img.test:8443/cat.png");
  std::vector<bool> publicOnly;
  for (const auto& request : http.requests()) publicOnly.push_back(request.publicOnly);
  EXPECT_THAT(publicOnly, testing::ElementsAre(true, false, true));
}

TEST_F(ImageLoaderTest, ASeatShowsOnlyItsLatestOccupant) {
  load(seat, kAnn);
  load(otherSeat, kAnn);
  // The seat's new request displaces its wait for Ann, and the other seat ends, so Ann's answer
  // finds no one to show it to. It is saved all the same.
  load(seat, kBob);
  otherSeat.endLifetime();
  EXPECT_EQ(answered(pictureOfWidth(2)), "2");
  http.answer(0, pictureOfWidth(1));
  step();
  EXPECT_EQ(noted(), "");
  EXPECT_TRUE(files.isFileExist(fileOf(kAnn)));
}

TEST_F(ImageLoaderTest, AWaiterThatThrowsOrCancelsAnotherHarmsNobodyElse) {
  noteErrors();
  core.images.loadImage(screen, kAnn, [this](const auto&) {
    // The first waiter in line removes the second and then throws; the error is noted and the
    // third still gets its picture.
    core.images.cancelJobByLoaderId(seat);
    throw std::runtime_error("from a callback");
  });
  load(seat, kAnn);
  load(otherSeat, kAnn);
  EXPECT_EQ(answered(pictureOfWidth(3)), "error 3");
}

TEST_F(ImageLoaderTest, KeepsNothingOfAFailedLoad) {
  load(seat, "file:///etc/passwd");
  EXPECT_EQ(noted(), "not a web address");
  EXPECT_TRUE(http.requests().empty());

  // The first round below meets this unreadable file: it must be removed and a request sent in its
  // place, or there would be nothing to answer.
  files.write(fileOf(kAnn), "rotten");
  const std::pair<platform::HttpResponse, const char*> cases[] = {
      {{.status = 404}, "404"},
      {{.error = 7, .errorMessage = "refused"}, "7 refused"},
      {{.status = 200, .body = "<html>"}, "not a picture"},
  };
  for (const auto& [response, reason] : cases) {
    // Each round needs a request of its own, so a failure must not be remembered for the address.
    load(seat, kAnn);
    EXPECT_EQ(answered(response), reason);
    EXPECT_TRUE(files.list(folder).empty());
  }
}

TEST_F(ImageLoaderTest, ShowsAPictureThatItCannotSave) {
  files.rmdir(files.path("cache"));
  // A plain file now stands where the folder's parent should be, so the picture cannot be written.
  files.write(files.path("cache"), "in the way");
  load(seat, kAnn);
  EXPECT_EQ(answered(pictureOfWidth(3)), "3");
}

TEST_F(ImageLoaderTest, TrimsTheAvatarUnusedForLongest) {
  constexpr int kKept = 500;
  load(seat, kAnn);
  answered(pictureOfWidth(1));
  files.mkdir(folder + "sub");
  for (int i = 1; i < kKept; ++i) {
    files.write(folder + base::toText(i), "x");
    // Higher numbers are older: file 1 is dated 499 s ahead and file 499 only 1 s ahead. Ann's
    // file, dated now, is the oldest until it is loaded again.
    files.setAccessTime(folder + base::toText(i), clock.wallTime() + 1s * (kKept - i));
  }
  clock.advance(1h);
  load(seat, kAnn);  // the oldest file becomes the newest
  load(seat, kBob);
  answered(pictureOfWidth(2));

  EXPECT_FALSE(files.isFileExist(folder + base::toText(kKept - 1)));
  // Ann, Bob and files 1 to 498 make 500; the directory is listed too but neither counted nor
  // trimmed, which gives 501.
  EXPECT_EQ(files.list(folder).size(), kKept + 1u);
}

TEST_F(ImageLoaderTest, KeepsTheAvatarsWithinTheirSize) {
  // Three files of 12 MiB make 36 MiB, and Ann's picture comes on top. Removing file 0 leaves a
  // little over 24 MiB, which is allowed, so the total size decides here, far below the limit on
  // the number of files.
  const std::string large(12 << 20, 'x');
  for (int i = 0; i < 3; ++i) {
    files.write(folder + base::toText(i), large);
    files.setAccessTime(folder + base::toText(i), clock.wallTime() - 1s * (3 - i));
  }
  load(seat, kAnn);
  answered(pictureOfWidth(1));

  EXPECT_FALSE(files.isFileExist(folder + "0")) << "the one unused for longest goes";
  EXPECT_TRUE(files.isFileExist(folder + "1"));
  EXPECT_TRUE(files.isFileExist(fileOf(kAnn)));
}

class ImageLoaderOnAWorkerTest : public ImageLoaderTest {
 protected:
  ImageLoaderOnAWorkerTest() : ImageLoaderTest(engine::Decoding::onAWorker) {}
};

TEST_F(ImageLoaderOnAWorkerTest, DecodesAwayFromTheFrameThatReceivedThePicture) {
  load(seat, kAnn);
  load(otherSeat, kAnn);
  EXPECT_EQ(answered(pictureOfWidth(3)), "");
  load(screen, kAnn);  // waits with the others: the file is not read twice
  otherSeat.endLifetime();
  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "3 3");
  load(seat, kAnn);
  EXPECT_EQ(noted(), "3") << "a picture that is held comes at once";

  // Read from the cache once it is held no more, it is decoded away too, and the seat's next occupant takes its place.
  shown.clear();
  // Works only after the clear above, since a picture still held in the list would not count as
  // unused.
  core.textures.purgeUnused();
  load(seat, kAnn);
  load(seat, kBob);
  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "");
  EXPECT_EQ(answered(pictureOfWidth(2)), "");
  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "2");
  EXPECT_EQ(http.requests().size(), 2u);
}

// A seat holds only its round face; the picture is kept a while all the same, so that the same player shown again,
// at another seat or at the same one after a moment away, comes at once.
TEST_F(ImageLoaderOnAWorkerTest, APictureShownAgainComesAtOnce) {
  engine::Picture face;
  const auto show = [&](const base::Owner& owner) {
    const auto arrive = [&](const ImageLoader::Result& result) {
      // Unlike load(), this keeps only the round version, so the test itself does not hold the
      // full picture.
      face = result.picture.round(80);
      trace.push_back(base::toText(result.picture.size().width));
    };
    core.images.loadAndCacheImage(owner, kAnn, arrive, CACHE_TYPE_USER_HEAD_IMG);
  };
  show(seat);
  answered(pictureOfWidth(3));
  core.textures.finishDecodes();
  ASSERT_EQ(noted(), "3");
  const auto decodes = core.textures.decodesTaken();

  show(otherSeat);
  EXPECT_EQ(noted(), "3") << "at another seat";
  face = {};
  show(seat);
  EXPECT_EQ(noted(), "3") << "after a moment away";
  EXPECT_EQ(core.textures.decodesTaken(), decodes);
}

// A seat whose player leaves before his picture has come: the download is saved, and what is left is not decoded.
TEST_F(ImageLoaderOnAWorkerTest, DecodesNoPictureThatNobodyWaitsFor) {
  load(seat, kAnn);
  answered(pictureOfWidth(3));
  ASSERT_EQ(core.images.pendingCount(), 1u) << "decoding";
  // Drops what the seat was waiting for but leaves it able to ask again, as the next load does.
  seat.renewLifetime();
  load(seat, kBob);
  EXPECT_EQ(core.images.pendingCount(), 1u) << "Bob's download alone";
  seat.renewLifetime();
  load(otherSeat, "https://img.test/cat.png");
  // Index 1 is Bob's request, between Ann's and the cat's.
  http.answer(1, pictureOfWidth(2));
  step();
  EXPECT_EQ(core.images.pendingCount(), 1u) << "the cat's download alone";
  EXPECT_TRUE(files.isFileExist(fileOf(kBob)));

  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "");
  load(seat, kAnn);
  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "3") << "read again from the cache";
}

// Seats that are taken down say nothing to the loader; what they waited for is not decoded all the same.
TEST_F(ImageLoaderOnAWorkerTest, DecodesNothingForSeatsThatWentWithoutAWord) {
  // The worker is held up by a slow picture meanwhile, so that theirs wait for it.
  const std::string slow = files.path("slow");
  files.write(slow, hostile::jpegOfSide(platform::kLargestPictureSide));
  core.textures.decodeFile(screen, slow, [](const engine::Picture&) {});
  const std::string urls[] = {kAnn, kBob, "https://img.test/cat.png", "https://img.test/dog.png"};
  // Held by pointer, so that each lifetime keeps its address while the vector grows, and clearing
  // the vector destroys them with no call to the loader.
  std::vector<std::unique_ptr<base::Lifetime>> seats;
  for (const std::string& url : urls) load(*seats.emplace_back(std::make_unique<base::Lifetime>()), url);
  for (std::size_t i = 0; i < std::size(urls); ++i) http.answer(i, pictureOfWidth(1000));
  step();
  seats.clear();
  core.textures.finishDecodes();
  EXPECT_LE(core.textures.decodesTaken(), 2u) << "the slow one, and at most one of theirs that was under way";
  EXPECT_EQ(noted(), "");

  load(seat, kBob);
  core.textures.finishDecodes();
  EXPECT_EQ(noted(), "1000") << "read from the cache when it is asked for again";
}

}  // namespace
}  // namespace poker
