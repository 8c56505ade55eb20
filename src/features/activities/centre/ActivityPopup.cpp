/*
 * Runs the centre from its list: each entry has a tab and an empty node for its page, and choosing
 * a tab fills that node from a cached record or from a request. `activityDetails_` holds the
 * records for as long as the centre exists. A click or claim goes from the page through its hooks
 * to a request; the answer changes the cached record first, and then the page is told to show it,
 * if its activity is still selected. So a page built again from the cache shows the same state.
 */
#include "features/activities/centre/ActivityPopup.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/player/Reward.h"
#include "app/views/GetRewardPopup.h"
#include "core/Services.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "features/activities/centre/ActivityJumps.h"
#include "features/activities/centre/ActivityList.h"
#include "features/activities/centre/ActivityPage.h"
#include "features/activities/centre/GiftCodePage.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

constexpr ui::Size kSize{1008, 610}, kTabList{208, 500}, kTab{196, 66}, kTabRow{208, 74};
constexpr Vec2 kTitleAt{0, 262}, kTabListAt{-390, -40}, kRedPointAt{14, 54};
// Where the spinner of a request turns: over the page, right of the screen's centre.
constexpr Vec2 kSpinnerAt{130, 0};
constexpr int kNotClaimable = 2;  // `ret` of a claim that the page no longer offers
constexpr base::Seconds kHelpTapGap = 0.8s;

// A page's `reward`.
constexpr int kOpen = 0, kDone = 1, kToClaim = 2, kTaken = 3;
constexpr int kTakenWinner = 3, kClosedRanking = 2;

constexpr std::string_view kToPhoneForm = "poinshopMsisdn", kToAddressForm = "poinshopAddress";

// Balances, the hall's word on them, and then a celebration or the form of a prize.
void grant(const Json& info) {
  const app::Reward reward = app::Reward::from(info);
  // Stored before the event goes out, so that whoever hears it finds the new balances.
  qv().player.storeReward(reward);
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  const Json& target = info["target"];
  const std::string to = target["to"].asString();
  // A prize form opens only when no balance grew: a reward of 50 money with a form as its target
  // is celebrated instead. So is a prize whose form does not open.
  const bool nothing = reward.money.added == 0 && reward.points.added == 0 && reward.gold.added == 0;
  const bool toForm = (to == kToPhoneForm && target.has("goodName")) || to == kToAddressForm;
  if (nothing && toForm && app::openPrizeForm(target)) return;
  app::celebrate(
      {.money = reward.money.added, .points = reward.points.added, .gold = reward.gold.added, .target = target});
}

bool isReleaseBuild() { return poker::services().log.debugLevel == 0; }

}  // namespace

// `timeouts_` is declared before `giftCode_`, so it already exists when the gift-code page
// receives it. Without an `aid` the value -100 makes startIndex fall back to the first entry,
// unless one has that id.
ActivityPopup::ActivityPopup(std::optional<int> aid, app::Routes::OnClosed closeCallback)
    : Panel({.name = "ActivityPopup", .size = kSize, .background = Res::hall_popup_bg}),
      aid_(aid.value_or(kNoActivity)),
      closeCallback_(std::move(closeCallback)),
      tabList_(add<ui::UIListView>({.at = kTabListAt, .name = "activity.tabs"}, kTabList)),
      giftCode_(add<GiftCodePage>({.name = "giftCode.page", .visible = false}, timeouts_)) {
  add<ui::Sprite>({.at = kTitleAt, .name = "activity.title"}, Res::hall_activity_pop_title);
  addClose({kSize.width / 2 - 34, kSize.height / 2 - 34});
}

void ActivityPopup::onShowed() {
  const Json& stored = qv().player.getActivityInfo();
  if (stored.isArray() && !stored.empty()) {
    list_ = stored;
    return setLeftListView();
  }
  requestActivities();
}

void ActivityPopup::onClearPopup() {
  // The callback is taken out of the member before it runs, so a second call, even from inside it,
  // finds nothing.
  if (closeCallback_) std::exchange(closeCallback_, {})();
}

void ActivityPopup::requestActivities() {
  // The list is filtered and sorted before it is stored, so later openings take it from the player
  // as it is.
  qv().web.call("Activity-conf")
      .withSpinner(app::Spinner::blocking, kSpinnerAt)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .apply([](const Json& info) { qv().player.setActivityInfo(activityListOf(info)); })
      .then(*this, [this](const Json&) {
        list_ = qv().player.getActivityInfo();
        setLeftListView();
      });
}

void ActivityPopup::setLeftListView() {
  const std::size_t count = list_.size();
  // The three vectors grow in step with the list, so one index serves an entry, its button, its
  // red point and its page node.
  for (std::size_t index = 0; index < count; ++index) {
    const Json& shown = entry(index);
    ui::Node& row = tabList_.addRow(kTabRow, "activity.tab");
    auto& button = row.add<ui::UIButton>({.at = row.center(), .name = "activity.tabButton"},
                                         {.normal = Res::hall_popup_tab_bg,
                                          .disable = Res::Common_tab_btn_2,
                                          .size = kTab,
                                          .text = shown["title"].asString(),
                                          .textSize = 24,
                                          .textColor = ui::palette::kBody,
                                          .textDisableColor = engine::kWhite,
                                          .callback = [this, index] { gotoItemIndex(index); }});
    auto& point = button.add<ui::Sprite>({.at = kRedPointAt, .name = "activity.redPoint"}, Res::red_point);
    // The point shows until the key has a value. The key holds `updateTime`, so 1700 with id 12
    // gives "170012", and a changed time brings the point back.
    point.setVisible(qv().state.getString(seenKey(shown)).empty());
    itemBtn_.push_back(&button);
    redPoint_.push_back(&point);
    activityNodes_.push_back(&add({.name = "activity.page"}));
  }
  if (count > 0) gotoItemIndex(startIndex(list_, aid_));
}

void ActivityPopup::gotoItemIndex(std::size_t index) {
  // An unset `itemIndex_` equals no index, so the first choice passes; choosing the shown tab
  // again stops here and keeps its page.
  if (index >= list_.size() || itemIndex_ == index) return;
  const Json& chosen = entry(index);
  qv().state.putString(seenKey(chosen), "1");
  redPoint_[index]->setVisible(false);
  for (std::size_t other = 0; other < activityNodes_.size(); ++other) {
    activityNodes_[other]->setVisible(other == index);
    itemBtn_[other]->setButtonEnabled(other != index);
  }
  // Must come before `itemIndex_` changes, since it empties the node of the tab being left.
  if (itemIndex_) activityNodes_[*itemIndex_]->removeAllChildren();
  // Set before the request, whose answer is drawn only while this still equals its index.
  itemIndex_ = index;
  tabList_.reveal(*itemBtn_[index]);

  const int id = chosen["id"].asInt();
  giftCode_.setVisible(id == kGiftCodeId);
  if (id != kGiftCodeId) {
    if (activityDetails_.contains(id)) {
      setRightPage(index);
    } else {
      requestActivityDetail(id, index);
    }
  }
  if (isReleaseBuild()) qv().player.uploadClickEvent("actLeftWindow", {{"id", id}});
}

void ActivityPopup::requestActivityDetail(int id, std::size_t index) {
  const int type = entry(index)["type"].asInt(kNews);
  qv().web.call("Activity-details", {{"id", id}})
      .withSpinner(app::Spinner::blocking, kSpinnerAt)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .then(*this, [this, id, type, index](const Json& info) {
        activityDetails_[id] = pageRecordOf(info, type);
        // A page that comes after its tab was left waits in the cache.
        if (itemIndex_ == index) setRightPage(index);
      });
}

void ActivityPopup::setRightPage(std::size_t index) {
  const int id = entry(index)["id"].asInt();
  // The record must be in the cache already, as `at` throws otherwise; both callers see to that.
  const Json& record = activityDetails_.at(id);
  if (record["type"].asInt() == kGiftCodePage) return giftCode_.setVisible(true);
  giftCode_.setVisible(false);
  // The claim hook keeps the id of this activity, so an answer reaches the right cache entry even
  // after another tab was chosen.
  page_ = activityNodes_[index]->add<ActivityPage>(
      {.name = "activity.pageView"}, record,
      PageHooks{.act = [this] { dealClickEvent(); },
                .claim = [this, id](Json arg, Settle settle) { requestActivityReward(id, arg, std::move(settle)); },
                .helpTapAllowed = [this] { return helpTapAllowed(); }});
}

bool ActivityPopup::helpTapAllowed() {
  const base::Seconds now = engine::services().clock.now();
  // Only an allowed tap moves the time: with taps at 0, 0.5 and 0.9 seconds, the first and third
  // open the help.
  if (lastHelpClickTime_ && now - *lastHelpClickTime_ < kHelpTapGap) return false;
  lastHelpClickTime_ = now;
  return true;
}

ActivityPage* ActivityPopup::shownPage(int id) const {
  // The result may be null, as another activity can be selected or the page not yet built, so
  // callers look it up anew in each answer instead of keeping the pointer.
  if (!itemIndex_ || entry(*itemIndex_)["id"].asInt() != id) return nullptr;
  return page_.get();
}

void ActivityPopup::dealClickEvent() {
  if (!itemIndex_) return;
  const int id = entry(*itemIndex_)["id"].asInt();
  if (!activityDetails_.contains(id)) return;
  const Json& record = activityDetails_.at(id);
  const int type = record["type"].asInt();
  const int reward = record["reward"].toInt().value_or(-1);
  if (reward == kToClaim) {
    // On a lucky-number page this state closes the centre and opens the shop; elsewhere it claims.
    if (!isLuckyNumberPage(type)) return claimPage(id, "");
    hide();
    qv().routes.openShop();
    return;
  }
  if (hasClaimableGoal(record["details"]["desc"])) return claimPage(id, "");
  // An open page of this type claims with its `rewardId`, and without one the tap does nothing.
  // The other open lucky-number pages lead to the winners tab.
  if (type == kLuckyDraw && reward == kOpen) {
    if (record["details"].has("rewardId")) claimPage(id, record["details"]["rewardId"]);
    return;
  }
  if (isLuckyNumberPage(type) && reward == kOpen) return gotoItemIndex(winnersIndex(list_));
  requestBtnClick(id);
  jumpTab(record["target"], *this);
}

void ActivityPopup::requestBtnClick(int id) {
  qv().web.call("Activity-click", {{"id", id}}).then(*this, [this, id](const Json&) {
    Json& record = activityDetails_[id];
    // A record without `reward` stays as it was. Otherwise the page moves to the claim state: a
    // news page at 0 becomes 2, shows the second label, and its next tap claims.
    if (!record.has("reward")) return;
    record.set("reward", kToClaim);
    if (ActivityPage* page = shownPage(id)) page->showState(record);
  });
}

void ActivityPopup::claimPage(int id, const Json& arg) {
  // Held at once, so that a second tap cannot send the claim again. Success is drawn by
  // requestActivityReward itself, so only a failure needs showState here.
  if (ActivityPage* page = shownPage(id)) page->holdButton();
  requestActivityReward(id, arg, [this, id](bool claimed) {
    ActivityPage* page = shownPage(id);
    if (page && !claimed) page->showState(activityDetails_[id]);
  });
}

void ActivityPopup::requestActivityReward(int id, const Json& arg, Settle settle) {
  qv().web.call("Activity-reward", {{"id", id}, {"arg", arg.isNull() ? Json("") : arg}})
      .withSpinner(app::Spinner::blocking, kSpinnerAt)
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .apply(grant)
      .then(*this,
            [this, id, arg, settle](const Json&) {
              markClaimed(id, arg);
              if (ActivityPage* page = shownPage(id)) page->showState(activityDetails_[id]);
              if (settle) settle(true);
            })
      .refused(*this,
               [this, id, settle](int ret, const Json&) {
                 // Settling first lets showState run on the old record; for a `ret` of 2,
                 // showStart then has the last word on the button.
                 if (settle) settle(false);
                 if (ret != kNotClaimable) return;
                 Json& record = activityDetails_[id];
                 record.set("reward", kOpen);
                 if (ActivityPage* page = shownPage(id)) page->showStart(record);
               })
      .failed(*this, [settle](int) {
        if (settle) settle(false);
      });
}

// So that the page drawn again from the cache shows the claim as the server now holds it.
void ActivityPopup::markClaimed(int id, const Json& arg) {
  Json& record = activityDetails_[id];
  const int type = record["type"].asInt();
  Json details = record["details"];
  if (type == kWinners) {
    Json::Array results = details["results"].items();
    for (Json& result : results) {
      // Both values must match, so a result with the same id but another ranking keeps its state.
      if (result["id"] == arg["id"] && result["ranking"] == arg["ranking"]) result.set("reward", kTakenWinner);
    }
    record.set("details", details.set("results", Json(std::move(results))));
  } else if (type == kRechargeGoals) {
    Json::Array goals = details.items();
    for (Json& goal : goals) {
      if (goal["aim"].asString() == arg["aim"].asString()) goal.set("claimed", true);
    }
    record.set("details", Json(std::move(goals)));
    if (record.has("reward")) record.set("reward", kDone);
  } else if (type == kGoldRanking) {
    record.set("reward", kClosedRanking);
  } else if (isLuckyNumberPage(type)) {
    // Written in both places, so that the record's state, which the button reads, and the one in
    // `details` agree.
    record.set("reward", kTaken).set("details", details.set("reward", kTaken));
  } else if (record.has("reward")) {
    record.set("reward", kDone);
  } else if (type == kGoals) {
    // Reached only without a page `reward`. One claim takes one goal: 1, 1, 0 becomes 2, 1, 0, and
    // the button still offers a claim.
    record.set("details", details.set("desc", withFirstClaimableClaimed(details["desc"])));
  }
}

}  // namespace activities
