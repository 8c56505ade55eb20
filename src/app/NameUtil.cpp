/*
 * Shortens names by counted width, or on Android by the width that the native side measures in
 * points.
 */
#include "app/NameUtil.h"

#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "base/Utf8.h"

namespace app::NameUtil {
namespace {

constexpr int kPointsPerCount = 15;
constexpr std::string_view kEllipsis = "...";

// One byte of UTF-8 means ASCII; any longer character counts double.
int widthOf(std::string_view character) { return character.size() == 1 ? 1 : 2; }

}  // namespace

std::string getShortName(std::string_view name, int maxCount, std::optional<int> showCount) {
  const auto characters = base::utf8::characters(name);
  int total = 0;
  for (const std::string_view character : characters) total += widthOf(character);
  if (total <= maxCount) return std::string(name);

  std::string shown;
  int width = 0;
  for (const std::string_view character : characters) {
    shown += character;
    width += widthOf(character);
    // The character that reaches the limit is kept. With a maxCount of 10 the limit is 7, so
    // twelve ASCII letters become seven and the dots, 10 in all.
    if (width >= showCount.value_or(maxCount - std::ssize(kEllipsis))) break;
  }
  return shown.append(kEllipsis);
}

std::string getNewSplitName(std::string_view name, int maxCount, int size) {
  if (!qv().native.isAndroid()) return getShortName(name, maxCount);
  // A maxCount of 10 gives 150 points here. Only this branch uses the font size.
  return qv().native.getFixedWidthText("", size, name, maxCount * kPointsPerCount);
}

}  // namespace app::NameUtil
