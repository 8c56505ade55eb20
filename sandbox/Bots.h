#pragma once

#include "sandbox/Account.h"

namespace sandbox {

// A market's bot of that number, with a name in the market's style: the same one on every run.
Account makeBot(Market market, int index);

// One of the pictures that the sandbox ships, as a path below the picture host.
std::string stockAvatar(int gender, int index);

}  // namespace sandbox
