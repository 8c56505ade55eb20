#pragma once

#include <functional>
#include <string>

#include "base/Lifetime.h"

namespace app {

enum class PictureUse { avatar, screenshot };

// Lets the player choose a picture that is small enough to upload, and calls back with its path. A pick that fails
// ends with a tip.
void pickPicture(PictureUse use, const base::Owner& owner, std::function<void(const std::string& path)> onPicked);

}  // namespace app
