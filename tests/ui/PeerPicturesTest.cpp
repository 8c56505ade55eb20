#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "base/Text.h"
#include "core/ImageLoader.h"
#include "engine/Sprite.h"
#include "platform/HostilePictures.h"
#include "platform/desktop/CurlHttp.h"
#include "support/Cost.h"
#include "support/doubles/Serving.h"
#include "support/stage/Stage.h"
#include "ui/HeaderNode.h"
#include "ui/Res.h"
#include "ui/Services.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr float kSeatDiameter = 80;
constexpr float kRowAvatar = 48;
constexpr int kSeats = 9;
constexpr std::int64_t kMiB = 1 << 20;
constexpr auto kFrameGap = 5ms;  // of real time between frames, in which the web layer and the worker go on
constexpr double kLongestFrame = 0.1;

std::string seed(const std::string& name) {
  std::ifstream in(std::string(PICTURE_SEEDS) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The image host on a free loopback port, which serves each file below its name at any number: "/cut/3".
class PictureHost {
 public:
  explicit PictureHost(std::map<std::string, std::string> files) : files_(std::move(files)) {
    server_.Get(R"(/(\w+)/\d+)", [this](const httplib::Request& in, httplib::Response& out) {
      const auto file = files_.find(in.matches[1]);
      if (file == files_.end()) return void(out.status = 404);
      out.set_content(file->second, "image/jpeg");
    });
    serving_.emplace(server_);
  }

  std::string origin() const { return serving_->url(""); }
  std::string address(std::string_view name, int number) const {
    return base::fill("%s/%s/%d", origin(), name, number);
  }

 private:
  const std::map<std::string, std::string> files_;
  httplib::Server server_;
  std::optional<support::Serving> serving_;  // last: it ends before the server goes
};

// A seat's avatar, which asks for each occupant's picture as the room's avatars do: the earlier occupant's load is
// dropped, and a picture that comes replaces the default.
struct Seat {
  Seat(Node& parent, Vec2 at)
      : head(parent.add<HeaderNode>({.at = at}, Res::Common_default_woman, Size{kSeatDiameter, kSeatDiameter})) {}

  void show(const std::string& address) {
    occupant.renewLifetime();
    head.setTexture(Res::Common_default_woman);
    const auto arrive = [this](const poker::ImageLoader::Result& result) {
      ++answers;
      if (result) head.setTexture(result.picture);
    };
    poker::services().images.loadAndCacheImage(occupant, address, arrive, poker::CACHE_TYPE_USER_HEAD_IMG);
  }

  HeaderNode& head;
  base::Lifetime occupant{head.presence()};
  int answers = 0;
};

// Other players' pictures through the real web layer, the worker and the drawing loop, in real time.
class PeerPictures : public testing::Test, public support::TestPorts {
 protected:
  explicit PeerPictures(engine::Decoding decoding = engine::Decoding::onAWorker) : decoding_(decoding) {
    support::raiseCurtain(*services);
    services->images.setOwnHost(host.origin());
  }

  engine::Scene& scene() { return *services->director.runningScene(); }

  std::vector<std::unique_ptr<Seat>> seats(int count) {
    std::vector<std::unique_ptr<Seat>> made;
    for (int i = 0; i < count; ++i) made.push_back(std::make_unique<Seat>(scene(), Vec2{100.f + 120 * i, 360}));
    return made;
  }

  // Frames, each drawn, until `done`; gives the longest one's time on this thread.
  double framesUntil(const std::function<bool()>& done, std::chrono::seconds limit = 120s) {
    double longest = 0;
    for (const auto end = Clock::now() + limit; !done() && Clock::now() < end;) longest = std::max(longest, frame());
    return longest;
  }
  double frame() {
    const double start = support::threadSeconds();
    step();
    services->draw();
    const double spent = support::threadSeconds() - start;
    std::this_thread::sleep_for(kFrameGap);
    return spent;
  }

  static bool allAnswered(const std::vector<std::unique_ptr<Seat>>& seats) {
    return std::ranges::all_of(seats, [](const auto& seat) { return seat->answers > 0; });
  }

  engine::Decoding decoding_;
  PictureHost host{{{"whole", hostile::jpegOfSide(4096)},
                    {"cut", seed("jpeg_cut")},
                    {"arithmetic", seed("jpeg_arithmetic")},
                    {"slow", hostile::jpegInManyScans(4096)}}};
  platform::CurlHttp curl;
  std::optional<Services> services{std::in_place, [this] {
                                     engine::Services::Setup setup{{clock, renderer, text, audio, curl, tcp, store,
                                                                    secrets, files, resources, opener, native}};
                                     setup.decoding = decoding_;
                                     return setup;
                                   }()};
};

struct Held {
  std::int64_t growth, peak;
  double longestFrame;
};

class NineSeats : public PeerPictures, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Files, NineSeats, testing::Values("whole", "cut", "arithmetic"),
                         [](const auto& info) { return std::string(info.param); });

// The same files decoded in the frame that received them, so that what the worker would spend on each is spent here.
class OneSeat : public PeerPictures, public testing::WithParamInterface<const char*> {
 protected:
  OneSeat() : PeerPictures(engine::Decoding::atOnce) {}
};

INSTANTIATE_TEST_SUITE_P(Files, OneSeat, testing::Values("whole", "cut", "arithmetic"),
                         [](const auto& info) { return std::string(info.param); });

// Whatever the file, making what is kept of it costs no more than its size allows.
TEST_P(OneSeat, CostsNoMoreThanItsSizeAllows) {
  const auto table = seats(1);
  frame();
  const support::Cost cost = support::costOf([&] {
    table[0]->show(host.address(GetParam(), 0));
    framesUntil([&] { return allAnswered(table); });
  });
  std::printf("%s from the web: %.2f s, %.1f MiB at most\n", GetParam(), cost.seconds, 1.0 * cost.bytes / kMiB);
  if (support::countsAllocations()) {
    EXPECT_LE(cost.bytes, support::mostPictureBytes(platform::kLargestPictureSide, platform::kLargestPictureSide));
  }
  EXPECT_LE(cost.seconds, support::kMostPictureSeconds);
}

// Nine players at a table, each with his own address of one file: once all have answered, the table holds little
// more than what it draws, and no frame waited for a picture.
TEST_P(NineSeats, HoldLittleMoreThanTheyDraw) {
  const auto table = seats(kSeats);
  frame();
  const std::int64_t before = support::allocations::now;
  support::allocations::most = before;
  for (int i = 0; i < kSeats; ++i) table[i]->show(host.address(GetParam(), i));
  const double longest = framesUntil([&] { return allAnswered(table); });
  for (int i = 0; i < 3; ++i) frame();
  const Held held{support::allocations::now - before, support::allocations::most - before, longest};

  std::printf("nine seats of %s: %.1f MiB held, %.1f MiB at most, longest frame %.3f s\n", GetParam(),
              1.0 * held.growth / kMiB, 1.0 * held.peak / kMiB, held.longestFrame);
  EXPECT_TRUE(allAnswered(table));
  if (support::countsAllocations()) {
    EXPECT_LE(held.growth, 64 * kMiB);
  }
  EXPECT_LE(held.longestFrame, kLongestFrame);
}

// A stranger who comes back as someone else again and again: the seat asks for each new address, and what the earlier
// ones would have cost is not kept.
TEST_F(PeerPictures, ASeatWhosePlayerKeepsChangingHoldsOnlyTheLatest) {
  constexpr int kChanges = 40;
  const auto table = seats(1);
  frame();
  const std::int64_t before = support::allocations::now;
  support::allocations::most = before;
  for (int change = 0; change < kChanges; ++change) {
    table[0]->show(host.address("whole", change));
    const auto next = Clock::now() + 100ms;
    framesUntil([&] { return Clock::now() >= next; });
  }
  framesUntil([&] { return services->images.pendingCount() == 0; });
  const std::int64_t peak = support::allocations::most - before;
  std::printf("one seat changing player %d times: %.1f MiB at most\n", kChanges, 1.0 * peak / kMiB);
  if (support::countsAllocations()) {
    EXPECT_LE(peak, 128 * kMiB);
  }
}

// Rows that draw each picture whole and small, as a ranking does, and then close: once nothing shows them, they hold
// only the pixels kept of the latest for showing again, and what drawing made of them has gone.
TEST_F(PeerPictures, PicturesThatNothingShowsHoldOnlyWhatIsKept) {
  // The default picture is drawn meanwhile, so that what it takes stays outside the figure.
  scene().add<ui::Sprite>({.at = {60, 100}}, Res::Common_default_woman).setSize({kRowAvatar, kRowAvatar});
  for (int i = 0; i < 3; ++i) frame();
  int answers = 0;
  std::vector<engine::Ref<ui::Sprite>> rows;
  for (int i = 0; i < kSeats; ++i) {
    auto& row = scene().add<ui::Sprite>({.at = {60.f + 120 * i, 200}}, Res::Common_default_woman);
    row.setSize({kRowAvatar, kRowAvatar});
    const auto arrive = [&answers, &row](const poker::ImageLoader::Result& result) {
      ++answers;
      if (!result) return;
      row.setPicture(result.picture);
      row.setSize({kRowAvatar, kRowAvatar});
    };
    services->images.loadImage(row, host.address("whole", i), arrive, poker::CACHE_TYPE_USER_HEAD_IMG);
    rows.push_back(row);
  }
  framesUntil([&] { return answers == kSeats; });
  for (int i = 0; i < 3; ++i) frame();
  for (const auto& row : rows) row.remove();
  for (int i = 0; i < 3; ++i) frame();
  const std::int64_t closed = support::allocations::now;
  services->textures.purgeUnused();
  const std::int64_t held = closed - support::allocations::now;
  std::printf("nine rows of whole, drawn and closed: %.1f MiB held until the pictures are purged\n", 1.0 * held / kMiB);
  if (support::countsAllocations()) {
    EXPECT_LE(held, std::int64_t{engine::Textures::kKeptBytes});
  }
}

// A quit drops the decodes that wait, and waits only for the one under way: it takes no longer than this many decodes
// of the picture, timed first on the machine as busy as it is then, where waiting for all nine would take nine.
constexpr double kQuitInDecodes = 3;

TEST_F(PeerPictures, AQuitWaitsOnlyForTheDecodeUnderWay) {
  const auto table = seats(kSeats);
  // One decode, from the worker's taking it to the picture's arrival.
  const auto before = services->textures.decodesTaken();
  table[0]->show(host.address("slow", kSeats));
  framesUntil([&] { return services->textures.decodesTaken() != before; });
  const auto decodeStart = Clock::now();
  framesUntil([&] { return table[0]->answers > 0; });
  const std::chrono::duration<double> decode = Clock::now() - decodeStart;
  // Saved while nobody waits for them any more, so that they are not decoded yet.
  for (int i = 0; i < kSeats; ++i) table[i]->show(host.address("slow", i));
  for (const auto& seat : table) seat->show("");
  framesUntil([&] { return services->images.pendingCount() == 0; });
  // Shown again, they are read from the cache and wait for the worker together.
  const auto taken = services->textures.decodesTaken();
  for (int i = 0; i < kSeats; ++i) table[i]->show(host.address("slow", i));
  ASSERT_EQ(services->images.pendingCount(), std::size_t{kSeats});
  while (services->textures.decodesTaken() == taken) std::this_thread::sleep_for(kFrameGap);
  const auto start = Clock::now();
  services.reset();
  const std::chrono::duration<double> quit = Clock::now() - start;
  std::printf("a quit with a decode of 99 scans under way and eight waiting: %.2f s, one decode %.2f s\n", quit.count(),
              decode.count());
  EXPECT_LE(quit.count(), kQuitInDecodes * decode.count());
}

}  // namespace
}  // namespace ui
