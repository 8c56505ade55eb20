/*
 * Prepares the server's activity data for the pages. activityListOf() brings the entries into one
 * form and order, and the index and key functions rely on the whole-number ids it sets. The other
 * functions read or copy single records; none changes the caller's data.
 */
#include "features/activities/centre/ActivityList.h"

#include <algorithm>
#include <ranges>

#include "app/Services.h"
#include "base/Text.h"

namespace activities {
namespace {

using base::Json;

// The sort is stable and descending and this entry is appended last, so it stands below every
// activity with a sort of 500 or more.
constexpr int kGiftCodeSort = 500;
constexpr const char* kGiftCodeUpdate = "10000";

// No match gives 0, the same as a match in first place. That is a valid index for a list from
// activityListOf(), which has at least the gift code entry.
template <class Matches>
std::size_t firstOr0(const Json& list, Matches matches) {
  const Json::Array& entries = list.items();
  const auto found = std::ranges::find_if(entries, matches);
  return found == entries.end() ? 0 : static_cast<std::size_t>(found - entries.begin());
}

}  // namespace

bool isLuckyNumberPage(int type) {
  return type == kLuckyDraw || type == kLuckyDrawDay || type == kLuckySummary || type == kLuckyBanner;
}

Json activityListOf(const Json& entries) {
  Json::Array list;
  // The limit counts entries before the check of their ids, so a skipped one still uses up a
  // place.
  for (const Json& entry : entries.items() | std::views::take(kMostActivities)) {
    // The seen flag and every request name an activity by its id.
    if (!entry["id"].toInt()) continue;
    Json kept = entry;
    kept.set("id", *entry["id"].toInt()).set("type", entry["type"].toInt().value_or(kNews));
    kept.set("sort", entry["sort"].toDouble().value_or(0));
    list.push_back(std::move(kept));
  }
  list.push_back(Json{{"id", kGiftCodeId},
                      {"sort", kGiftCodeSort},
                      {"updateTime", kGiftCodeUpdate},
                      {"title", poker::text("ACTIVITY", "EXCHANGE")}});
  std::ranges::stable_sort(list,
                           [](const Json& a, const Json& b) { return a["sort"].asDouble() > b["sort"].asDouble(); });
  return Json(std::move(list));
}

std::size_t startIndex(const Json& list, int aid) {
  return firstOr0(list, [aid](const Json& entry) { return entry["id"].asInt() == aid; });
}

std::size_t winnersIndex(const Json& list) {
  return firstOr0(list, [](const Json& entry) { return entry["type"].asInt() == kWinners; });
}

// A new update time makes a new key, so a changed activity counts as unseen again: "170" with id
// 12 gives "17012".
std::string seenKey(const Json& entry) { return entry["updateTime"].asString() + std::to_string(entry["id"].asInt()); }

Json pageRecordOf(Json info, int type) {
  info.set("type", type);
  if (isLuckyNumberPage(type) || type == kWinners) info.set("reward", info["details"]["reward"].toInt().value_or(1));
  return info;
}

bool hasClaimableGoal(const Json& goals) {
  return std::ranges::any_of(goals.items(), [](const Json& goal) { return goal["can"].asInt() == kClaimable; });
}

// Works on a copy and marks one goal only: claimed, claimable, claimable becomes claimed, claimed,
// claimable.
Json withFirstClaimableClaimed(const Json& goals) {
  Json::Array marked = goals.items();
  const auto first = std::ranges::find_if(marked, [](const Json& goal) { return goal["can"].asInt() == kClaimable; });
  if (first != marked.end()) first->set("can", kClaimed);
  return Json(std::move(marked));
}

// The fallback serves only an empty text. A part that is missing or not a number counts as 0: "12,
// -5" gives (12, -5), "12" gives (12, 0) and "x,4" gives (0, 4).
engine::Vec2 offsetOf(const Json& text, engine::Vec2 fallback) {
  const std::string shown = text.asString();
  if (shown.empty()) return fallback;
  const std::vector<std::string> parts = base::split(shown, ",");
  const auto part = [&parts](std::size_t i) {
    return i < parts.size() ? static_cast<float>(base::parseDouble(base::trim(parts[i])).value_or(0)) : 0.f;
  };
  return {part(0), part(1)};
}

}  // namespace activities
