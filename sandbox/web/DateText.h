#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

// A Unix time as the records of web replies show it: "2023-11-14 22:13".
std::string dateOf(std::int64_t unixTime);
// An amount with a comma between each three digits, as the client writes amounts: "1,150,000".
std::string grouped(std::int64_t amount);

}  // namespace sandbox
