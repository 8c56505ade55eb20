#include "platform/desktop/XdgOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "base/Text.h"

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

}  // namespace

bool XdgOpener::open(const std::string& url) {
  if (!isRemoteAddress(url)) return false;
  std::string address = url;
  char* const arguments[] = {program_.data(), address.data(), nullptr};

  // A browser that inherited the game's sockets would keep them open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program_.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;

  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may last as long as the browser
  return true;
}

}  // namespace platform
