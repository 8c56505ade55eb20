#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

// A Unix time as the records of web replies show it: "2023-11-14 22:13".
std::string dateOf(std::int64_t unixTime);

}  // namespace sandbox
