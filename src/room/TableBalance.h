#pragma once

#include <cstdint>
#include <string>

// The currency of the table being played: chips, or gold in hundredths in a gold room.
namespace room {

bool isGoldRoom();
int ownUid();

std::int64_t tableBalance();
// A negative amount is the servers' way to say "unchanged".
void setTableBalance(std::int64_t amount);
// Of a packet's two balances, the one that this table plays with.
inline std::int64_t inTableCurrency(std::int64_t money, std::int64_t gold) { return isGoldRoom() ? gold : money; }

// 9999, 15.5k; gold is shown divided.
std::string amountText(std::int64_t amount);
// A gain after "+", anything else after "-": +1,500, -300, and -0 for nothing won.
std::string signedAmount(std::int64_t amount);

}  // namespace room
