/*
 * Brings a folder into line with a plan in one pass under a lock. File names are checked first,
 * then the ledger in the folder tells which files are leftovers to delete and which jobs are
 * stale. Stale jobs run on a pool of threads that share one ledger and one outcome behind a mutex.
 * The ledger is saved before the run and again after it.
 */
#include "baker/output/Oven.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace baker {
namespace {

constexpr const char* kLedgerFile = ".baked.json";

// The digest that each file was made from; empty for one whose content is in doubt.
using Ledger = std::map<std::string, std::string>;

// The lock lasts as long as the descriptor is open, so closing it releases the folder. O_CLOEXEC
// keeps programs started meanwhile from inheriting the descriptor and holding the lock longer.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0) fail("cannot lock {}", folder.string());
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

 private:
  int descriptor_;
};

// A missing or unparsable ledger counts as empty, which makes every job due. Leftovers of earlier
// bakes then stay, as nothing records them.
Ledger readLedger(const Path& folder) {
  if (!exists(folder / kLedgerFile)) return {};
  const auto json = nlohmann::json::parse(readFile(folder / kLedgerFile), nullptr, false);
  return json.is_object() ? json.get<Ledger>() : Ledger{};
}

void writeLedger(const Path& folder, const Ledger& ledger) {
  writeFile(folder / kLedgerFile, nlohmann::json(ledger).dump(0));
}

std::map<std::string, const Job*> jobsByFile(const Plan& plan) {
  std::map<std::string, const Job*> makers;
  for (const Job& job : plan.jobs) {
    for (const std::string& file : job.files) {
      // Spellings such as "a//b" are refused, since they would hide a clash with "a/b" from the
      // map.
      if (Path(file).lexically_normal().string() != file) fail("{}: {} is not a plain path", job.origin, file);
      const auto [other, isNew] = makers.emplace(file, &job);
      if (!isNew) fail("{}: {} is also made by {}", job.origin, file, other->second->origin);
    }
  }
  return makers;
}

// One missing or outdated file is enough to run the whole job again.
bool isFresh(const Job& job, const Ledger& ledger, const Path& folder) {
  return std::ranges::all_of(job.files, [&](const std::string& file) {
    const auto known = ledger.find(file);
    return known != ledger.end() && known->second == job.digest && exists(folder / file);
  });
}

void runAll(const std::vector<const Job*>& jobs, const Path& folder, Ledger& ledger, Outcome& outcome) {
  std::atomic<std::size_t> next = 0;
  std::mutex results;
  const auto work = [&] {
    // The atomic counter hands each index to exactly one worker.
    for (std::size_t index; (index = next++) < jobs.size();) {
      const Job& job = *jobs[index];
      try {
        const auto contents = job.make();
        for (std::size_t i = 0; i < job.files.size(); ++i) writeFile(folder / job.files[i], contents[i]);
        // Making and writing happen outside the lock, so only the bookkeeping is serial. A job
        // that throws never gets here: its entries stay empty and the next bake tries it again.
        const std::scoped_lock lock(results);
        for (const std::string& file : job.files) ledger[file] = job.digest;
        ++outcome.baked;
      } catch (const std::exception& error) {
        const std::scoped_lock lock(results);
        outcome.errors.push_back(fmt::format("{}: {}", job.origin, error.what()));
      }
    }
  };
  // Declared last, so the threads are joined before the counter, mutex and lambda that they use go
  // away. The core count may be reported as 0, hence at least one.
  std::vector<std::jthread> workers;
  while (workers.size() < std::max(1u, std::thread::hardware_concurrency())) workers.emplace_back(work);
}

}  // namespace

Outcome bake(const Plan& plan, const Path& folder) {
  // Done before the folder is touched, so a clash of names throws with nothing changed.
  const auto makers = jobsByFile(plan);
  create_directories(folder);
  const FolderLock lock(folder);
  Ledger ledger = readLedger(folder);
  Outcome outcome{.errors = plan.errors};

  // A plan with errors lacks files that are still wanted.
  if (plan.errors.empty()) {
    outcome.removed = std::erase_if(ledger, [&](const auto& entry) {
      if (makers.contains(entry.first)) return false;
      remove(folder / entry.first);
      return true;
    });
  }

  std::vector<const Job*> due;
  for (const Job& job : plan.jobs) {
    if (isFresh(job, ledger, folder)) continue;
    due.push_back(&job);
    // This also enters files that are new, so that a later bake can remove them even if this one
    // is cut short.
    for (const std::string& file : job.files) ledger[file].clear();
  }
  if (due.empty() && outcome.removed == 0) return outcome;

  // Written first too, so that an interrupted bake leaves no file under a digest that it was not made from.
  writeLedger(folder, ledger);
  runAll(due, folder, ledger, outcome);
  writeLedger(folder, ledger);
  return outcome;
}

}  // namespace baker
