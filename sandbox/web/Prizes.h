#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/web/WebHost.h"

// Goods won in the activity centre or the lucky-number draw, which only the points exchange delivers. Each is owed,
// under a key that names where it was won, from its claim until an exchange of its goods is accepted, so that a form
// closed on the way leaves the prize to be claimed again.
namespace sandbox::prizes {

enum class State { none, owed, delivered };

State stateOf(const Account& account, const std::string& key);
// The keys of the prizes still owed that begin with `prefix`.
std::vector<std::string> owedKeys(const Account& account, std::string_view prefix);
// Nothing changes for a prize that is delivered already; one that is owed becomes again the one that the next exchange
// of its goods pays.
void owe(Account& account, const std::string& key, int goods);

// The points exchange's way for these prizes, with the method "activity": free, and once for each prize owed. It pays
// the prize of the goods claimed last while that is owed, or else the first owed.
Reply deliver(const Call& call);

}  // namespace sandbox::prizes
