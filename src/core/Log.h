#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"

namespace poker {

// Where the loggers' lines go, and up to which level they are written.
class Log {
 public:
  using Output = std::function<void(std::string_view)>;

  // One output per owner: a second is ignored.
  void addOutputFunc(const base::Owner& owner, Output output);
  // To the console and then to the added outputs.
  void write(std::string_view text) const;
  // To the console alone.
  void print(std::string_view text) const;

  int debugLevel = 0;              // 0 writes nothing, 5 everything
  Output console = standardError;  // may be empty

 private:
  struct Entry {
    base::Owner owner;
    Output output;
  };

  static void standardError(std::string_view text);

  std::vector<Entry> outputs_;
};

}  // namespace poker
