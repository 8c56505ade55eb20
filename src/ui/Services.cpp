/*
 * The destructor's body shuts the director down before any member is destroyed.
 */
#include "ui/Services.h"

namespace ui {

Services::Services(const Setup& setup, const poker::Options& options) : poker::Services(setup, options) {}

Services::~Services() { director.shutDown(); }

}  // namespace ui
