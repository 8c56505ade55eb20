/*
 * Logs calls to unset routes, which keeps the logger out of Route.h.
 */
#include "app/Route.h"

#include "core/Logger.h"

namespace app {

void logUnregisteredRoute(std::string_view name) { poker::Logger("Routes").warn("nothing is registered for", name); }

}  // namespace app
