#pragma once

#include "room/Types.h"

namespace room {

// Puts a gift's picture on the sprite at the size that gifts have at a table.
void showGiftPicture(Sprite& sprite, const Picture& picture);

}  // namespace room
