#include "platform/desktop/XdgOpener.h"

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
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

}  // namespace

bool XdgOpener::open(const std::string& url) {
  if (!isRemoteAddress(url)) return false;
  const int child = spawn({program_, url});
  if (child == 0) return false;

  std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // it may last as long as the browser
  return true;
}

std::unique_ptr<FileDialog> XdgOpener::chooseFile(const std::string& title, const std::string& filter) {
  return std::make_unique<ZenityDialog>(title, filter);
}

}  // namespace platform
