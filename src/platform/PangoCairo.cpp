/*
 * Looks up the whole function table once, on first use; the library is declared first because the
 * table refers to it.
 */
#include "platform/PangoCairo.h"

namespace platform {

const char* const PangoCairo::kLibrary = PARLOR_PANGO_LIBRARY;

const PangoCairo& pangoCairo() {
  static const LateLibrary library = programLibraries().library(PangoCairo::kLibrary);
  static const PangoCairo functions{library.get()};
  return functions;
}

}  // namespace platform
