#pragma once

#include <string>

namespace sandbox {

struct Account;

// The code that another player binds to become the account's tree friend.
std::string treeInviteCode(const Account& account);

}  // namespace sandbox
