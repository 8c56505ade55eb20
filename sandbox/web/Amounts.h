#pragma once

#include <cstdint>
#include <string>

#include "sandbox/Account.h"

namespace sandbox {

// Amounts in the servers' texts, written as the client writes them in every market: "1,000,000".
std::string chipsText(std::int64_t chips);
// Whole gold, held in hundredths: the client shows it divided by 100 except in the Indonesian market.
std::string goldText(Market market, std::int64_t hundredths);

}  // namespace sandbox
