#pragma once

#include "base/Random.h"

namespace hostile {

// Opens one of the routes' screens from the hall. Some of them a random player seldom comes to unaided.
void openAnyDoor(base::Random& random);

}  // namespace hostile
