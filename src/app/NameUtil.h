#pragma once

#include <optional>
#include <string>
#include <string_view>

// Player names cut to a width, in which an ASCII character counts 1 and any other 2.
namespace app::NameUtil {

// A name wider than `maxCount` is cut at `showCount`, by default 3 less, and ends in "...".
std::string getShortName(std::string_view name, int maxCount, std::optional<int> showCount = {});
// On Android the phone measures the real text at this font size.
std::string getNewSplitName(std::string_view name, int maxCount, int size = 20);

}  // namespace app::NameUtil
