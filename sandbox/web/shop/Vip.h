#pragma once

#include "sandbox/Account.h"

// VIP levels, which follow from all that a player has paid.
namespace sandbox {
class Sandbox;
}

namespace sandbox::shop {

struct VipLevel {
  int dollars;  // paid in all
  int signPercent, payPercent, bankruptPercent;
  std::int64_t gift;  // chips, on reaching it
};

// All that the account has paid, in dollars.
std::int64_t paidOf(const Account& account);
// Level 0 gives nothing.
const VipLevel& vipLevelOf(const Account& account);
// Counts a payment, and grants each level that it reaches; the level's gift waits in the player's mailbox.
void countPayment(Sandbox& sandbox, Account& account, int dollars);
// The `info` of "Config-vip".
base::Json vipConfiguration(const Account& account);

}  // namespace sandbox::shop
