// The day's online-time rewards. The first wait starts when a room first asks, each later one with the claim before it.
#include <algorithm>

#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNotDue = 1;

struct Step {
  int seconds;
  std::int64_t money;
};
constexpr Step kSteps[] = {{120, 500}, {300, 1'000}, {600, 2'000}, {1'200, 4'000}, {1'800, 8'000}};
// With no chips the client shows no reward.
constexpr Step kAfterTheLast{3'599, 0};

const Step& stepOf(std::size_t index) { return index < std::size(kSteps) ? kSteps[index] : kAfterTheLast; }

Json startStep(const Call& call, int index) {
  Json box = call.sandbox.daily(call.account, "timebox");
  box.set("step", index).set("due", call.sandbox.unixTime() + stepOf(index).seconds);
  call.account.extra.set("timebox", box);
  return box;
}

Json describe(const Call& call, const Json& box) {
  const auto left = std::max<std::int64_t>(box["due"].asInt64() - call.sandbox.unixTime(), 0);
  return {{"seconds", left}, {"next", stepOf(box["step"].asInt()).money}};
}

Reply countdown(const Call& call) {
  const Json box = call.sandbox.daily(call.account, "timebox");
  const bool waiting = box.has("due") && stepOf(box["step"].asInt()).money > 0;
  return describe(call, waiting ? box : startStep(call, box["step"].asInt()));
}

// The reward that was counted down to is paid even if the day has ended meanwhile.
Reply reward(const Call& call) {
  const Json box = call.account.extra["timebox"];
  const int step = box["step"].asInt();
  const std::int64_t money = stepOf(step).money;
  if (!box.has("due") || box["due"].asInt64() > call.sandbox.unixTime() || money == 0) return Reply::refusal(kNotDue);
  call.account.money += money;
  call.sandbox.game.sendBalances(call.account);
  return describe(call, startStep(call, step + 1)).set("add_money", money).set("money", call.account.money);
}

}  // namespace

void addTimebox(Sandbox& sandbox) {
  sandbox.web.on("Timebox-seconds", countdown);
  sandbox.web.on("Timebox-reward", reward);
}

}  // namespace sandbox
