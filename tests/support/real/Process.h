#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/doubles/TempFiles.h"

namespace support {

// A running program whose output is kept. It outlives neither this object nor, whatever ends that, this process.
class Process {
 public:
  using Words = std::vector<std::string>;

  // `environment` holds NAME=value words that are laid over this process's own.
  explicit Process(const Words& command, const Words& environment = {});
  Process(const Process&) = delete;
  virtual ~Process();

  std::string output() const;
  std::string errors() const;
  double residentMegabytes() const;
  // The processor time that its threads have taken so far, by thread name.
  std::map<std::string, double> processorSeconds() const;

  // Waits in real time. Throws, with the program's last words, if it ends first or the wait is far too long.
  virtual void await(const std::string& what, const std::function<bool()>& condition);
  // Both give the exit code, or 128 plus the number of the signal that ended the program.
  int wait();
  int stop(int signal);

 private:
  bool hasEnded();
  bool endsSoon();
  [[noreturn]] void giveUp(const std::string& why) const;

  const std::string name_;
  TempFiles streams_;
  pid_t pid_ = 0;
  std::optional<int> exitCode_;
};

}  // namespace support
