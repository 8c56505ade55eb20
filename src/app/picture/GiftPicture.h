#pragma once

#include <functional>

#include "base/Lifetime.h"
#include "engine/Picture.h"

namespace app {

// Calls back with the picture of a gift of the stored catalogue; never for an unknown gift or a failed download.
void loadGiftPicture(const base::Owner& owner, int giftId, std::function<void(const engine::Picture&)> onLoaded);

}  // namespace app
