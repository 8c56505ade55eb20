#pragma once

#include <cstdint>
#include <functional>

#include "base/Lifetime.h"

namespace app {

// The id of the prop that a broadcast costs.
inline constexpr int kLoudspeakerProp = 1000;

// Asks how many the player holds. A failure is silent.
void requestLoudspeakerCount(const base::Owner& owner, std::function<void(std::int64_t)> callback);

}  // namespace app
