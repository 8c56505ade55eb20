#pragma once

#include <chrono>

// Durations are written as literals (0.3s, 15s) everywhere.
using namespace std::chrono_literals;

namespace base {

// A span of time; also a moment, counted from a clock's own start.
using Seconds = std::chrono::duration<double>;

}  // namespace base
