#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Starts a program of the search path, without a shell, and gives its process id; 0 when it cannot be started.
// Its standard output goes to the descriptor, if one is given.
int spawn(std::vector<std::string> command, std::optional<int> output = {});

}  // namespace platform
