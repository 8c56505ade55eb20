// The real client's processor time in the hall at rest, on a display without a graphics card, where Mesa draws on the
// processor: CPU seconds per second of real time, in all and by thread.
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "app/Const.h"
#include "bench/Stopwatch.h"
#include "platform/desktop/SqliteStore.h"
#include "protocol/messages/Connection.h"
#include "support/real/RealClient.h"
#include "support/real/RealSandbox.h"
#include "support/real/Rehearsal.h"

namespace {

using namespace support;

// Long enough for the hall's entrance and the popups of the sign-in to have come and settled.
constexpr auto kSettling = std::chrono::seconds(8);
constexpr auto kMeasured = std::chrono::seconds(20);

double total(const std::map<std::string, double>& byThread) {
  double sum = 0;
  for (const auto& [thread, seconds] : byThread) sum += seconds;
  return sum;
}

// Threads of one kind, such as Mesa's drawing threads "llvmpipe-0" to "llvmpipe-7", count together.
std::map<std::string, double> byKind(const std::map<std::string, double>& byThread) {
  std::map<std::string, double> kinds;
  for (const auto& [thread, seconds] : byThread) {
    std::string kind = thread.substr(0, thread.find_last_not_of("0123456789-:") + 1);
    std::ranges::replace_if(
        kind, [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); }, '_');
    kinds[kind.empty() ? "other" : kind] += seconds;
  }
  return kinds;
}

}  // namespace

int main() {
  Rehearsal rehearsal;
  rehearsal.signUpAndReturn();
  const auto signIn = std::span(rehearsal.way).first(1);

  const VirtualDisplay display;
  const TempFiles folders;
  const RealSandbox sandbox(folders.path("sandbox"));
  const RealClient::Options options{.server = sandbox.url(), .dataFolder = folders.path("phone")};
  // The first start ends in the welcome and the guide; the hall of every later start is the one a player rests in.
  RealClient(display, options).follow(signIn, [&] {
    return !sandbox.accounts().players().empty() &&
           platform::SqliteStore(options.dataFolder + "/settings.db").get(app::Const::KEY_FIRST_TO_HALL);
  });
  RealClient client(display, options);
  client.follow(signIn, [&] { return client.hasReceived(protocol::ServerLoginReply::kCommand); });
  std::this_thread::sleep_for(kSettling);

  const auto before = byKind(client.processorSeconds());
  const bench::Stopwatch measured;
  std::this_thread::sleep_for(kMeasured);
  const auto after = byKind(client.processorSeconds());
  const double seconds = measured.milliseconds() / 1000;

  for (const auto& [thread, spent] : after) {
    const double share = (spent - (before.contains(thread) ? before.at(thread) : 0)) / seconds;
    if (share >= 0.005) fmt::print("idle_hall_cpu_{} {:.2f} s/s\n", thread, share);
  }
  fmt::print("idle_hall_cpu {:.2f} s/s\n", (total(after) - total(before)) / seconds);
}
