#include <fmt/format.h>

#include <algorithm>

#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Utf8.h"
#include "engine/Label.h"
#include "protocol/Frame.h"
#include "protocol/messages/Dummy.h"
#include "protocol/messages/Room.h"
#include "room/seats/SeatView.h"
#include "support/Cost.h"
#include "support/app/Journey.h"
#include "support/games/DummyPlayer.h"
#include "support/games/QiuQiuSeat.h"
#include "support/hostile/AddressWatch.h"
#include "support/hostile/Stranger.h"

namespace hostile {
namespace {

using protocol::MAX_FRAME_LEN;

constexpr int kLines = 20, kBroadcasts = 3;
constexpr base::Seconds kBetweenLines = 0.5s;
// A chat line or a broadcast fills the frame beside the sender's uid and the text's length and closing 0; a user info
// leaves room for the rest of its members and of the packets that carry it.
constexpr std::size_t kLongestText = MAX_FRAME_LEN - protocol::HEAD_LEN - 9, kLongestName = MAX_FRAME_LEN - 1024;
#ifdef NDEBUG
constexpr double kLongestFrame = 0.05;
#else
constexpr double kLongestFrame = 0.25;
#endif
constexpr std::int64_t kMostGrowth = 32 << 20;
constexpr double kMiB = 1 << 20;

std::string filling(std::size_t bytes) {
  constexpr std::string_view kWord = "สวัสดี ";
  std::string text;
  text.reserve(bytes);
  while (text.size() + kWord.size() <= bytes) text += kWord;
  return text.append(bytes - text.size(), '!');
}

// Decoded whole, this would be millions of members.
std::string broadcastFilling() {
  std::string json = R"({"msgType": 2, "to": [0)";
  while (json.size() + 4 <= kLongestText) json += ",0";
  return json.append(kLongestText - json.size() - 2, ' ') + "]}";
}

// Another player at the table writes as much as a frame holds, and the server passes it on as it came.
class StrangersWords : public support::Journey, public testing::WithParamInterface<std::string> {
 protected:
  StrangersWords() : Journey({.market = "th"}) {
    // What the servers keep of it is no cost of the client's.
    server.options.keepsLogs = false;
    // Before the player's, so that the player's account is the newest.
    stranger.uid();
    phone.onFrame = [this] {
      stranger.onFrame(server.timers.now());
      longestFrame = std::max(longestFrame, phone.frameSeconds());
    };
  }

  void sitDown() {
    if (GetParam() == "dummy") {
      support::DummyPlayer(phone, player).sitDown();
    } else {
      player.signInAsGuest();
      support::QiuQiuSeat(phone, player).join();
    }
    stranger.follow(account().uid);
    player.waitUntil([&] { return strangersSeat() != nullptr; });
  }

  room::SeatView* strangersSeat() {
    const auto views = player.all<room::SeatView>();
    const auto found = std::ranges::find(views, stranger.uid(), &room::SeatView::uid);
    return found == views.end() ? nullptr : *found;
  }

  void startCounting() {
    before = support::allocations::now;
    support::allocations::most = before;
    longestFrame = 0;
  }

  // Tells the longest frame of a part of the story, and what is held after it.
  void measure(std::string_view part, const std::function<void()>& story) {
    const double earlier = std::exchange(longestFrame, 0);
    story();
    const std::int64_t held = support::allocations::now - before;
    fmt::print("{}, {}: at most {:.3f} s a frame, {:.1f} MiB more held\n", GetParam(), part, longestFrame, held / kMiB);
    longestFrame = std::max(longestFrame, earlier);
    mostHeld = std::max(mostHeld, held);
  }

  AddressWatch addresses{phone.ports.http};
  Stranger stranger{server, addresses, 1};
  double longestFrame = 0;
  std::int64_t before = 0, mostHeld = 0;
};

TEST_P(StrangersWords, CostTheTableLittleAndAreKeptAsCut) {
  sitDown();
  const std::string line = filling(kLongestText);
  startCounting();
  measure("chat lines", [&] {
    for (int said = 0; said < kLines; ++said) {
      stranger.say(line);
      player.wait(kBetweenLines);
    }
  });
  std::size_t longestDrawn = 0;
  measure("chat and history opened", [&] {
    player.tap("room.chat");
    player.tap("chat.historyTab");
    player.wait(kBetweenLines);
    for (const engine::Label* row : player.all<engine::Label>()) {
      if (row->name() == "chat.line") longestDrawn = std::max(longestDrawn, base::utf8::length(row->text()));
    }
    player.tapAt({900, 400});
  });
  measure("broadcasts", [&] {
    for (int sent = 0; sent < kBroadcasts; ++sent) {
      stranger.broadcast(broadcastFilling());
      player.wait(kBetweenLines);
    }
  });
  measure("a name", [&] {
    stranger.comeBackAs(filling(kLongestName));
    player.waitUntil([&] { return strangersSeat() != nullptr; });
    player.wait(kBetweenLines);
  });
  fmt::print("{}: at most {:.3f} s a frame, {:.1f} MiB more held, {:.1f} MiB more at the peak\n", GetParam(),
             longestFrame, mostHeld / kMiB, (support::allocations::most - before) / kMiB);
  EXPECT_LE(longestFrame, kLongestFrame);
  if (support::countsAllocations()) {
    EXPECT_LE(mostHeld, kMostGrowth);
  }

  // As many characters as the chat's input takes.
  EXPECT_EQ(longestDrawn, GetParam() == "dummy" ? 100u : 224u);

  const auto history = qv().player.getChatHistory();
  ASSERT_EQ(history.size(), static_cast<std::size_t>(kLines));
  for (const std::string& kept : history) {
    EXPECT_LE(kept.size(), GetParam() == "dummy" ? protocol::dummy::kMostChatBytes : protocol::Chat::kMostMessageBytes);
    EXPECT_TRUE(line.starts_with(kept));
  }
}

INSTANTIATE_TEST_SUITE_P(, StrangersWords, testing::Values("dummy", "qiuqiu"));

}  // namespace
}  // namespace hostile
