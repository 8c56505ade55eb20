#include "platform/desktop/ZenityDialog.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/desktop/Spawn.h"

namespace platform {

ZenityDialog::ZenityDialog(const std::string& title, const std::string& filter, std::string program) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  output_ = ends[0];
  child_ = spawn({std::move(program), "--file-selection", "--title=" + title, "--file-filter=" + filter}, ends[1]);
  close(ends[1]);
}

ZenityDialog::~ZenityDialog() {
  if (output_ >= 0) close(output_);
  if (child_ == 0) return;
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
}

std::optional<std::string> ZenityDialog::answer() {
  std::array<char, 512> chunk;
  ssize_t count = 0;
  while ((count = read(output_, chunk.data(), chunk.size())) > 0) printed_.append(chunk.data(), count);
  if (count < 0 && errno == EAGAIN) return std::nullopt;
  return printed_.substr(0, printed_.find('\n'));
}

}  // namespace platform
