/*
 * Keeps the loaded friends in rows_ and draws the list from that copy. The paged list asks for
 * pages, each reply goes into rows_, and the whole list is rebuilt. Giving chips sends a request,
 * then marks and reorders the same rows locally, so the change shows without another load.
 */
#include "features/social/FriendListPage.h"

#include <algorithm>

#include "app/Services.h"
#include "app/net/PageCall.h"
#include "base/Saturating.h"
#include "engine/Sprite.h"
#include "features/social/FriendRow.h"
#include "ui/PagedList.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using base::Json;

constexpr app::PageRules kPageRules{.rows = "list", .timeoutTip = std::nullopt, .absentRowsAreEmpty = true};
constexpr FriendRowLook kLook{.nameLength = 12, .nameSize = 28, .chipsAndFollow = true};

constexpr ui::Size kListSize{900, 450};
constexpr ui::Vec2 kListAt{0, -70}, kArrowOffset{22, -18};

enum GiveReply { kGiven = 0, kDailyLimit = 1, kGivenBefore = 3 };
// The only value of a row's send field that enables its gift button; markGiven writes 1 to disable
// it.
constexpr int kCanGive = 0;
// A friend who has had chips today sinks below those who have not; online ones stay above offline ones.
constexpr std::int64_t kGivenSink = 11'111'111'111;

}  // namespace

FriendListPage::FriendListPage(ui::Panel& popup)
    : popup_(popup),
      list_(add<ui::PagedList>(
          {.at = kListAt, .name = "friends.list"},
          {.size = kListSize,
           .emptyText = poker::text("FRIEND", "NOFRIENDLIST"),
           .requestPage = [this](int page, const base::Owner& owner) { requestFriendList(page, owner); }})) {}

void FriendListPage::reload() { list_.refresh(); }

void FriendListPage::requestFriendList(int page, const base::Owner& owner) {
  auto call = qv().web.call("Friend-getAllFriendsByPage", {{"page", page}})
                  .withSpinner()
                  .withTimeoutTip(timeouts_)
                  .keepingSpinnerOnFailure();
  app::fillPage(call, owner, list_, page, kPageRules, [this, page](const Json& rows, const Json&) {
    // Page 1 starts the list over, which is what makes reload replace old rows. Later pages
    // append: 20 rows and then 20 more redraw as 40.
    if (page == 1) rows_.clear();
    for (const Json& row : rows.items()) rows_.push_back(row);
    updateFriendList();
  });
}

void FriendListPage::updateFriendList() {
  list_.removeAllItems();
  for (const Json& row : rows_) {
    const int uid = row["uid"].asInt();
    ui::Node& line = addFriendRow(popup_, list_, row, kLook);
    const bool canGive = row["send"].asInt() == kCanGive;
    // The callback keeps the uid and no reference to the row, because rows_ may be reordered or
    // refilled before the click.
    auto& gift = line.add<ui::UIButton>({.at = {kFriendRowControlsX, 0}, .name = "friends.give"},
                                        {.normal = canGive ? Res::friend_pop_redgift : Res::friend_pop_graygift,
                                         .callback = [this, uid] { onDonateBtnClicked(uid); }});
    gift.setButtonEnabled(canGive);
    if (canGive) {
      gift.add<ui::Sprite>({.at = ui::Vec2{gift.width(), gift.height()} + kArrowOffset, .name = "friends.giveArrow"},
                           Res::friend_pop_giftsend);
    }
  }
  list_.showEmptyText(rows_.empty());
}

void FriendListPage::onDonateBtnClicked(int uid) {
  qv().web.call("Friend-giveMoney", {{"fid", uid}})
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int ret, const Json&) {
        // Only the daily limit gets its own words here; other refusals yield an empty string.
        return ret == kDailyLimit ? poker::text("FRIEND", "GIVE_MONEY_LIMIT") : std::string();
      })
      .refused(*this,
               [this, uid](int ret, const Json&) {
                 // The server says this friend already had the gift, so the row is marked although
                 // this request gave nothing. It then moves without a changed sort value and
                 // without the success tip.
                 if (ret == kGivenBefore) markGiven(uid, false);
               })
      .then(*this, [this, uid](const Json&) {
        markGiven(uid, true);
        qv().tips.showTopTip(poker::text("FRIEND", "DONATE_SUCCESS"));
      });
}

void FriendListPage::markGiven(int uid, bool lowered) {
  for (Json& row : rows_) {
    // The search goes on after a match, so a friend who stands in rows_ twice is marked in both
    // rows.
    if (row["uid"].asInt() != uid) continue;
    row.set("send", 1);
    const std::int64_t online = row["online"].asInt() == 0 ? 0 : 1;
    // An offline friend with sort 500 drops to -11,111,110,611. The subtraction saturates, so an
    // extreme value from the server stops at the limit and cannot wrap round to the top.
    if (lowered) row.set("sort", base::saturatingSub(base::saturatingSub(row["sort"].asInt64(), kGivenSink), online));
  }
  // Rows that can still receive chips (send 0) come first. When lowered is false, rows with equal
  // send compare as equal, and the stable sort keeps their present order.
  std::ranges::stable_sort(rows_, [lowered](const Json& a, const Json& b) {
    if (a["send"].asInt() != b["send"].asInt()) return a["send"].asInt() < b["send"].asInt();
    return lowered && a["sort"].asInt64() > b["sort"].asInt64();
  });
  updateFriendList();
}

}  // namespace social
