#pragma once

#include <cstddef>
#include <string>

#include "base/Json.h"
#include "engine/Geometry.h"

// What the activity centre works out from its list and its pages' records, without drawing.
namespace activities {

inline constexpr int kGiftCodeId = -1;  // the centre's own entry, the gift-code page
inline constexpr int kNoActivity = -100;

// Page types with their own views.
enum PageType {
  kNews = 1,
  kPrize = 2,
  kGoals = 3,
  kLuckyDraw = 4,
  kLuckyDrawDay = 5,
  kWinners = 6,
  kLuckySummary = 7,
  kRechargeGoals = 8,
  kGoldRanking = 9,
  kLuckyBanner = 10,
  kAgents = 11,
  kGiftCodePage = 99998,
};
// The lucky-number pages, whose state lies in `details.reward` and whose button has its own labels.
bool isLuckyNumberPage(int type);

// The most entries of the server's list that are read: a centre runs a dozen activities, and entries beyond these are
// left unread, so that no reply, whatever it lists, makes the centre build more tabs.
inline constexpr std::size_t kMostActivities = 64;
// The server's entries with an id among its first `kMostActivities`, and the gift-code entry, largest `sort` first. An
// entry without `type` is of type 1.
base::Json activityListOf(const base::Json& entries);
// Of the first entry with that id; else the first.
std::size_t startIndex(const base::Json& list, int aid);
// Of the first winners page; else the first.
std::size_t winnersIndex(const base::Json& list);
// The setting that says that the entry has been looked at: `updateTime` directly followed by the id.
std::string seenKey(const base::Json& entry);

// The page record as the centre keeps it: of the entry's type, and on a lucky-number or winners page in the state of
// its `details` (1 when they give none).
base::Json pageRecordOf(base::Json info, int type);

// A goal's `can`.
inline constexpr int kNotYet = 0, kClaimable = 1, kClaimed = 2;
bool hasClaimableGoal(const base::Json& goals);
// The first claimable goal becomes claimed.
base::Json withFirstClaimableClaimed(const base::Json& goals);

// "x,y" in design pixels; a part that is missing or no number counts as 0, an empty text as `fallback`.
engine::Vec2 offsetOf(const base::Json& text, engine::Vec2 fallback = {});

}  // namespace activities
