/*
 * Ties the core services to the engine, with HTTP polled from a zero-interval timer.
 */
#include "core/Services.h"

#include "platform/Http.h"

namespace poker {

Services::Services(const Setup& setup, const Options& options) : engine::Services(setup), market(options.market) {
  log.debugLevel = options.debugLevel;
  engine::every(lifetime, 0s, [this] { ports.http.poll(); });
}

// The director shuts down while the members declared in this class still exist, since they are
// destroyed after this body.
Services::~Services() { director.shutDown(); }

void Services::reloadTexts() {
  lang.reload();
  style.reload();
}

}  // namespace poker
