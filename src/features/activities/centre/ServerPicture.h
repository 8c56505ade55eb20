#pragma once

#include <functional>

#include "base/Json.h"
#include "core/ImageLoader.h"
#include "ui/Types.h"

namespace activities {

// Loads a picture that a page names by its path below the image host. Nothing happens for an empty path, a failure,
// or an owner that has gone.
void loadServerPicture(const base::Owner& owner, const base::Json& path, std::function<void(ui::Picture)> arrive,
                       poker::CacheType cache = poker::CACHE_TYPE_GIFT);

}  // namespace activities
