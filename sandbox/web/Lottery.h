#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace sandbox {

class Sandbox;

// The id of the lottery's draw day of a Unix time (UTC): "20231114". Tickets bought on a day take part in its draw,
// which is made once the day is over.
std::string lotteryDay(std::int64_t unixTime);
// Decides a day's numbers ahead of its draw: first, beforethree1, beforethree2, afterthree1, afterthree2, aftertwo,
// near1 and near2; those left out are drawn by chance.
void setLotteryDraw(Sandbox& sandbox, const std::string& day, const base::Json& numbers);

}  // namespace sandbox
