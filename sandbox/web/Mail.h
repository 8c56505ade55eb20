#pragma once

#include <cstdint>
#include <string>

#include "sandbox/Account.h"

namespace sandbox {

class Sandbox;

// Puts a message on top of the player's mailbox, with chips and points to claim, and tells the player's hall that
// there is news.
void mailReward(Sandbox& sandbox, Account& account, const std::string& content, std::int64_t money,
                std::int64_t point = 0);

}  // namespace sandbox
