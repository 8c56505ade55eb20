#include "platform/desktop/XdgOpener.h"

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <thread>

#include "base/Text.h"
#include "platform/desktop/Spawn.h"
#include "platform/desktop/ZenityDialog.h"

namespace platform {
namespace {

bool isSchemeCharacter(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

// Without a scheme the text would be taken for an option or a path.
bool isRemoteAddress(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == url.npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
  const auto scheme = base::toLower(url.substr(0, colon));
  return scheme != "file" && std::ranges::all_of(scheme, isSchemeCharacter) &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

// xdg-open ends with a failure within moments when it finds no program for the address; one that is still running
// later has handed the address on (it may last as long as the browser).
class XdgOpening final : public Opening {
 public:
  explicit XdgOpening(int child) : started_(Clock::now()) {
    std::thread([child, ended = ended_] {
      int status = 0;
      const bool waited = waitpid(child, &status, 0) == child;
      *ended = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kTaken : kRefused;
    }).detach();
  }

  std::optional<bool> answer() override {
    if (const int ended = *ended_; ended != kRunning) return ended == kTaken;
    if (Clock::now() - started_ > kTakenAfter) return true;
    return std::nullopt;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr int kRunning = 0, kTaken = 1, kRefused = 2;
  static constexpr auto kTakenAfter = std::chrono::seconds(5);

  Clock::time_point started_;
  std::shared_ptr<std::atomic<int>> ended_ = std::make_shared<std::atomic<int>>(kRunning);
};

}  // namespace

std::shared_ptr<Opening> XdgOpener::open(const std::string& url) {
  if (!isRemoteAddress(url)) return nullptr;
  const int child = spawn({program_, url});
  if (child == 0) return nullptr;
  return std::make_shared<XdgOpening>(child);
}

std::unique_ptr<FileDialog> XdgOpener::chooseFile(const std::string& title, const std::string& filter) {
  return std::make_unique<ZenityDialog>(title, filter);
}

}  // namespace platform
