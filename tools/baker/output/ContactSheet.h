#pragma once

#include "baker/catalogue/Catalogue.h"
#include "baker/drawing/Image.h"

namespace baker {

// Pictures side by side with their names and sizes, for looking them over. The selection is the start of their paths
// (or sheets' names), or the name of a catalogue file; several are separated by commas.
Image contactSheet(const Catalogue& catalogue, std::string_view selection, std::string_view market);

}  // namespace baker
