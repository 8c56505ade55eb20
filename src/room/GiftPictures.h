#pragma once

#include <functional>

#include "room/Types.h"

namespace room {

// Calls back with the picture of a gift of the stored catalogue; never for an unknown gift or a failed download.
void loadGiftPicture(const base::Owner& owner, int giftId, std::function<void(const Picture&)> onLoaded);

// Puts it on the sprite at the size that gifts have at a table.
void showGiftPicture(Sprite& sprite, const Picture& picture);

}  // namespace room
