#pragma once

#include <stdexcept>

namespace soak {

// A fault of the app that ends a run.
struct Finding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace soak
