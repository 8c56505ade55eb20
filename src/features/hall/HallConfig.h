#pragma once

#include "base/Json.h"

// What the server's configuration and switches mean for the app as a whole. Nothing here touches a view.
namespace hall {

// Stores the `info` of "Config-load", all but its popups, and fetches the catalogues that have gone stale.
void storeConfiguration(const base::Json& info);

// The fields to ask "Config-switchs" for.
base::Json switchNames();
void storeSwitches(const base::Json& info);

}  // namespace hall
