#pragma once

#include <string>

#include "base/Time.h"

// Spans of time as clock texts. Fractions are cut off, and a negative span reads as zero.
namespace poker {

// The wall clock, since the epoch.
base::Seconds getTime();

std::string formatTime(base::Seconds span);   // hh:mm:ss; the hours do not wrap
std::string formatTime1(base::Seconds span);  // mm:ss; the hours are dropped

namespace TimeUtil {

inline std::string getTimeString(base::Seconds span) { return formatTime1(span); }
std::string getTimeMinuteString(base::Seconds span);
std::string getTimeSecondString(base::Seconds span);

}  // namespace TimeUtil
}  // namespace poker
