// Now and then a bot speaks on the loudspeaker, or the system tells of a big win, as other players would on a live
// server: every online player hears it, in the words of that player's market.
#include "base/Text.h"
#include "sandbox/Bots.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Amounts.h"

namespace sandbox {
namespace {

using base::Json;

constexpr base::Seconds kShortestPause = 35s, kLongestPause = 90s;
constexpr double kShareOfBigWins = 0.3;
constexpr int kBotsThatSpeak = 12;
constexpr std::int64_t kSmallestBigWin = 200'000, kLargestBigWin = 5'000'000, kBigWinStep = 10'000;

constexpr Wording kLines[] = {
    {"มีใครว่างบ้าง มาเล่นด้วยกัน!", "Ada yang mau main? Ayo gabung!", "Anyone up for a round? Join me!"},
    {"วันนี้ดวงดีมาก ได้ไพ่สวยทุกตา", "Hari ini hokiku bagus sekali!", "Lucky day today, every hand is a winner!"},
    {"ขอบคุณสำหรับของขวัญนะทุกคน", "Terima kasih atas hadiahnya, semua!", "Thanks for the gifts, everyone!"},
    {"หาเพื่อนเล่นโป๊กเกอร์ค่ะ", "Cari teman main poker, ayo!", "Looking for friends to play poker with."},
    {"สวัสดีตอนเย็นทุกคน", "Selamat malam semuanya!", "Good evening, everyone!"},
    {"เพิ่งได้รางวัลใหญ่ ดีใจมาก!", "Baru saja menang besar, senangnya!", "Just hit a big win, so happy!"},
};

void speakOnce(Sandbox& sandbox) {
  const int bot = sandbox.random.between(0, kBotsThatSpeak - 1);
  const bool bigWin = sandbox.random.chance(kShareOfBigWins);
  const std::size_t line = static_cast<std::size_t>(sandbox.random.between(0, std::ssize(kLines) - 1));
  const std::int64_t won = sandbox.random.between64(kSmallestBigWin / kBigWinStep, kLargestBigWin / kBigWinStep);
  for (const int uid : sandbox.game.onlinePlayers()) {
    const Account* listener = sandbox.accounts.find(uid);
    if (!listener) continue;
    const Account speaker = makeBot(listener->market(), bot);
    const Json message = bigWin ? Json{{"bigWin", Json::array({speaker.name, chipsText(won * kBigWinStep)})}}
                                : Json{{"playerSay", Json::array({kLines[line].in(listener->market())})},
                                       {"ext", Json{{"uid", speaker.uid}, {"name", speaker.name}}}};
    sandbox.game.notify(uid, protocol::PhpType::broadcast, message);
  }
}

void speakLater(Sandbox& sandbox) {
  const base::Seconds pause{sandbox.random.uniform(kShortestPause.count(), kLongestPause.count())};
  sandbox.timers.after(sandbox, pause, [&sandbox] {
    speakOnce(sandbox);
    speakLater(sandbox);
  });
}

}  // namespace

void addHallLife(Sandbox& sandbox) {
  if (sandbox.options.hallLife) speakLater(sandbox);
  // A live server's hall shows its money trees, its lottery and its lucky numbers.
  sandbox.web.extend("Config-switchs", [](const Call& call, Json& info) {
    if (!call.sandbox.options.hallLife) return;
    for (const char* feature : {"chipTree", "goldTree", "lottery", "luckyNumber"}) info.set(feature, 1);
  });
}

}  // namespace sandbox
