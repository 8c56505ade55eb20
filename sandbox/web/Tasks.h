#pragma once

namespace sandbox {

class Sandbox;
struct Account;

// The rounds that the account has finished today, as the daily tasks count them; the wheel and the round goals show
// the same count.
int roundsToday(const Sandbox& sandbox, const Account& account);

}  // namespace sandbox
