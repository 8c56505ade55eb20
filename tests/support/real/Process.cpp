/*
 * Runs a program as a child process with its output and errors going to files, and lets a test
 * wait on it, measure it and stop it. hasEnded collects the exit code, and the waiting methods go
 * through it. What goes wrong while waiting ends in giveUp, which throws with the end of the
 * child's error output. The destructor asks a child that still runs to end, and kills it if it
 * does not.
 */
#include "support/real/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/Text.h"
#include "base/Time.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;

// Only a failure waits this long, so it can allow for a machine that is very busy.
constexpr auto kPatience = 120s;
constexpr auto kPoll = 2ms;
constexpr std::size_t kLastWords = 4000;
// Exit codes as shells give them: a child killed by signal 9 counts as 137.
constexpr int kSignalled = 128, kNotStarted = 127;

// The condition is asked before the clock is read, so one that already holds returns without a
// wait.
bool pollUntil(const std::function<bool()>& condition) {
  for (const auto end = Clock::now() + kPatience; !condition(); std::this_thread::sleep_for(kPoll)) {
    if (Clock::now() > end) return false;
  }
  return true;
}

void redirect(int stream, const std::string& path) {
  // O_CLOEXEC closes the opened descriptor at exec, while the copy that dup2 makes does not
  // inherit the flag and stays open for the program.
  dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
}

}  // namespace

Process::Process(const Words& command, const Words& environment) : name_(command.front()) {
  // env adds the NAME=value words to the inherited environment and then becomes the command, so
  // pid_ is the command's own.
  Words words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // The paths and arguments are built before the fork, because in the child of a process with
  // several threads, allocating memory could hang on a lock that another thread held.
  const std::string outputPath = streams_.path("output"), errorsPath = streams_.path("errors");

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + name_);
  if (pid_ > 0) return;
  // The kernel sends this signal when the thread that forked ends, so a Process must not outlive
  // the thread that made it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  redirect(STDOUT_FILENO, outputPath);
  redirect(STDERR_FILENO, errorsPath);
  execvp(arguments.front(), arguments.data());
  // Unlike exit, this neither runs the parent's exit handlers in the child nor flushes its copied
  // buffers a second time.
  _exit(kNotStarted);
}

Process::~Process() {
  if (hasEnded()) return;
  kill(pid_, SIGTERM);
  if (endsSoon()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::string Process::output() const { return streams_.read(streams_.path("output")).value_or(""); }

std::string Process::errors() const { return streams_.read(streams_.path("errors")).value_or(""); }

double Process::residentMegabytes() const {
  long pages = 0, resident = 0;
  // The second number counts resident pages: 25,600 pages of 4,096 bytes make 100.
  if (!(std::ifstream(base::fill("/proc/%d/statm", pid_)) >> pages >> resident)) giveUp("its memory cannot be read");
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::map<std::string, double> Process::processorSeconds() const {
  // The fields after the name, which is in brackets and may hold spaces: utime and stime are the 12th and 13th.
  constexpr int kTimesAfterName = 11;
  std::map<std::string, double> seconds;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(base::fill("/proc/%d/task", pid_), error)) {
    std::string stat;
    // A thread may end between the listing and the reading, and is then left out.
    if (!std::getline(std::ifstream(task.path() / "stat"), stat)) continue;
    // The name may hold brackets itself, so it ends at the last one. The fields start two
    // characters on, after the bracket and a space.
    const auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string skipped;
    for (int field = 0; field < kTimesAfterName; ++field) fields >> skipped;
    long user = 0, system = 0;
    if (fields >> user >> system) {
      // Threads of the same name are added up. At 100 ticks a second, 250 ticks are 2.5 seconds.
      seconds[stat.substr(open + 1, close - open - 1)] += static_cast<double>(user + system) / sysconf(_SC_CLK_TCK);
    }
  }
  return seconds;
}

void Process::await(const std::string& what, const std::function<bool()>& condition) {
  const bool met = pollUntil([&] {
    // Asked before the condition, so a child that has died fails the wait at once and not after
    // the full patience.
    if (hasEnded()) giveUp(base::fill("it ended with code %d before %s", *exitCode_, what));
    return condition();
  });
  if (!met) giveUp("waited in vain for " + what);
}

int Process::wait() {
  if (!endsSoon()) giveUp("it does not end");
  return *exitCode_;
}

int Process::stop(int signal) {
  // A child already waited for is not signalled, since its pid may belong to another process by
  // now.
  if (!hasEnded()) kill(pid_, signal);
  return wait();
}

bool Process::hasEnded() {
  // Once the code is stored, waitpid is not called again, because the child can be collected just
  // once.
  if (int status = 0; !exitCode_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return exitCode_.has_value();
}

bool Process::endsSoon() {
  return pollUntil([this] { return hasEnded(); });
}

void Process::giveUp(const std::string& why) const {
  const std::string words = errors();
  throw std::runtime_error(name_ + ": " + why + "\n" + words.substr(words.size() - std::min(words.size(), kLastWords)));
}

}  // namespace support
