#pragma once

#include <functional>
#include <string>

#include "app/picture/PicturePick.h"

namespace app {

// Sends a picked file to the upload host, signed, and calls back with the address under which it was stored. The
// upload outlives the screen that began it, so the callback must not touch a view; it is dropped when another player
// has signed in meanwhile. `onFailed` runs instead for an upload that fails or is refused, after its tip.
void uploadPicture(PictureUse use, const std::string& path, std::function<void(const std::string& url)> onStored,
                   std::function<void()> onFailed = {});

}  // namespace app
