#pragma once

#include "baker/catalogue/Catalogue.h"

namespace baker {

// Works a picture out into plain layers: families unrolled, sizes in pixels, and templates, words, SVG files and other
// pictures put in place. The result alone decides the pixels, so its digest tells whether a picture has changed.
Json recipeOf(const Picture& picture, const Catalogue& catalogue, MarketChoice& market);

}  // namespace baker
