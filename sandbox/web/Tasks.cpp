// The daily tasks, which advance with every round played and pay once.
#include <algorithm>

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Tasks.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kNotClaimable = 1;

// `counter` is a key in the day's record and may be shared: one round played advances tasks 1, 3
// and 5 together. `id` becomes part of the saved claim key, so two tasks with one id would also
// share their claim.
struct Task {
  int id;
  const char* counter;
  int goal;
  std::int64_t money, point;
  Wording name;
};

constexpr Task kTasks[] = {
    {1, "played", 1, 500, 0, {"เล่น %s ตา", "Main %s ronde", "Play %s round"}},
    {2, "won", 1, 1'000, 0, {"ชนะ %s ตา", "Menang %s ronde", "Win %s round"}},
    {3, "played", 5, 2'000, 0, {"เล่น %s ตา", "Main %s ronde", "Play %s rounds"}},
    {4, "won", 3, 3'000, 0, {"ชนะ %s ตา", "Menang %s ronde", "Win %s rounds"}},
    {5, "played", 9, 0, 20, {"เล่น %s ตา", "Main %s ronde", "Play %s rounds"}},
};

// An account's counters and claims of the day.
class Progress {
 public:
  // This works on its own copy of the day's record. Two of these objects in use for one account
  // would overwrite each other's changes, so finish with one before making the next.
  Progress(const Sandbox& sandbox, Account& account) : account_(account), today_(sandbox.daily(account, "tasks")) {}

  // Capped at the goal, so seven rounds towards five read as 5/5. The cap is also what lets
  // isClaimable test for equality.
  int done(const Task& task) const { return std::min(today_[task.counter].asInt(), task.goal); }
  bool isClaimed(const Task& task) const { return today_.has(claimKey(task)); }
  bool isClaimable(const Task& task) const { return done(task) == task.goal && !isClaimed(task); }
  // Counts the tasks that are finished but not yet paid; those still in progress are not included.
  auto unclaimed() const {
    return std::ranges::count_if(kTasks, [this](const Task& task) { return isClaimable(task); });
  }

  void count(const char* counter) { store(counter, today_[counter].asInt() + 1); }
  void claim(const Task& task) { store(claimKey(task), 1); }

 private:
  static std::string claimKey(const Task& task) { return "claimed" + std::to_string(task.id); }
  // The whole record is written back with every change, which keeps the copy and the account the
  // same.
  void store(std::string_view key, int value) { account_.extra.set("tasks", today_.set(key, value)); }

  Account& account_;
  Json today_;
};

Reply listTasks(const Call& call) {
  const Progress progress(call.sandbox, call.account);
  Json list = Json::array();
  for (const Task& task : kTasks) {
    // A claimed task drops off the list, so `status` has two cases left: 1 for ready to claim, 0
    // for still in progress.
    if (progress.isClaimed(task)) continue;
    list.push({{"id", task.id},
               {"name", base::fill(task.name.in(call.account.market()), task.goal)},
               {"process", base::fill("%s/%s", progress.done(task), task.goal)},
               {"status", int{progress.isClaimable(task)}},
               {"money", task.money},
               {"point", task.point},
               {"jump", Json{{"to", "room"}}}});
  }
  return list;
}

Reply rewardTask(const Call& call) {
  Account& account = call.account;
  Progress progress(call.sandbox, account);
  // An unknown id yields the end of the table, which must be ruled out before the task is
  // dereferenced.
  const Task* task = std::ranges::find(kTasks, call.param["tid"].asInt(), &Task::id);
  if (task == std::end(kTasks) || !progress.isClaimable(*task)) return Reply::refusal(kNotClaimable);
  progress.claim(*task);
  account.money += task->money;
  account.point += task->point;
  // Comes after both additions, so that the game side is told about the new balances.
  call.sandbox.game.sendBalances(account);
  return Json{
      {"money", account.money}, {"add_money", task->money}, {"point", account.point}, {"addPoint", task->point}};
}

void countRound(Sandbox& sandbox, Account& account, std::int64_t won) {
  Progress progress(sandbox, account);
  // The player is notified when this very round finishes a task. A first round that is won takes
  // the count from 0 to 2, for tasks 1 and 2, and sends one notice; a lost second round changes
  // nothing and sends none.
  const auto before = progress.unclaimed();
  progress.count("played");
  if (won > 0) progress.count("won");
  if (progress.unclaimed() > before) sandbox.game.notify(account.uid, protocol::PhpType::taskNews);
}

}  // namespace

// Not capped by a task's goal: after twelve rounds this is 12, though the longest task stops at 9.
int roundsToday(const Sandbox& sandbox, const Account& account) {
  return sandbox.daily(account, "tasks")["played"].asInt();
}

void addTasks(Sandbox& sandbox) {
  sandbox.web.on("Task-getAllTask", listTasks);
  sandbox.web.on("Task-reward", rewardTask);
  sandbox.web.on("Task-unclaimed", [](const Call& call) {
    return Json{{"unclaimed", Progress(call.sandbox, call.account).unclaimed()}};
  });
  sandbox.tables.roundListeners.push_back(
      [&sandbox](Account& account, int, std::int64_t won) { countRound(sandbox, account, won); });
}

}  // namespace sandbox
