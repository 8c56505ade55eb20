/*
 * Keeps the loaded messages in messages_ and draws the mail rows from that copy, while notices are
 * drawn straight from their one reply. Selecting a tab starts its first load, and onShowed makes
 * the first selection once the popup is up. A new page or a claimed reward changes messages_,
 * after which the badge flag is recomputed, EVT_NEW is pushed and the rows are rebuilt. Code that
 * changes messages_ has to follow with those same two steps, setMessageNew and rebuildMessages, or
 * the badge and the rows drift from the data.
 */
#include "features/social/MessagePopup.h"

#include <algorithm>
#include <ranges>

#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/net/PageCall.h"
#include "app/player/PlayerManager.h"
#include "app/player/Reward.h"
#include "app/views/GetRewardPopup.h"
#include "base/Saturating.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/PagedList.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

// The status that draws a claim button and lights the badge; with any other status the row shows
// its time instead.
constexpr int kRewardWaits = 1;
// Large enough to push ordinary sort values below zero: a message with sort 500 drops to
// -11,110,611 when claimed, beneath an unclaimed one with sort 300.
constexpr std::int64_t kClaimedSink = 11'111'111;
constexpr app::PageRules kPageRules{.rows = "list",
                                    .timeoutTip = std::nullopt,
                                    .absentRowsAreEmpty = true,
                                    .emptyPageKeepsNumber = true,
                                    .timeoutShowsEmptyText = true};

constexpr ui::Size kListSize{936, 410}, kClaimButton{150, 60};
constexpr Vec2 kListAt{0, -76};
// With the margin of 44, content up to 60 high still gets the least row height of 104.
constexpr float kRowWidth = 936, kRowMargin = 44, kLeastRow = 104, kIconX = 60, kTextX = 112, kRightX = 846;
constexpr float kContentWidth = 620, kNoticeWidth = 800, kNoticeTitleGap = 20;

constexpr LabelStyle kContentStyle{.size = 24, .wrapWidth = kContentWidth};
constexpr LabelStyle kTimeStyle{.size = 20, .color = ui::palette::kMuted, .maxWidth = 170};
constexpr LabelStyle kTitleStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 560};
constexpr LabelStyle kNoticeStyle{.size = 22, .wrapWidth = kNoticeWidth};
constexpr LabelStyle kEmptyStyle{.size = 28, .color = ui::palette::kMuted};

std::string text(std::string_view key) { return poker::text("MESSAGE", key); }

// The plate is 6 shorter than its row, which leaves a gap between neighbouring plates without any
// spacing in the list.
ui::Node& addPlate(ui::Node& row) {
  row.add<ui::NineSlice>({.at = row.center()}, Res::hall_popup_item_bg, ui::Size{row.width(), row.height() - 6});
  return row;
}

}  // namespace

MessagePopup::MessagePopup()
    : TabbedDialog(Res::message_pop_title,
                   {{"messages.mailTab", text("MEESAGE_TITLE")}, {"messages.noticeTab", text("NOTICE_TITLE")}},
                   {.name = "MessagePopup"}),
      messageList_(
          page(TAG_MESSAGE)
              .add<ui::PagedList>(
                  {.at = kListAt, .name = "messages.list"},
                  {.size = kListSize,
                   .emptyText = text("NO_MESSAGE"),
                   .requestPage = [this](int number, const base::Owner& owner) { requestMessage(number, owner); }})),
      noticeList_(page(TAG_NOTICE).add<ui::UIListView>({.at = kListAt, .name = "notices.list"}, kListSize)),
      noNotice_(
          page(TAG_NOTICE)
              .add<Label>({.at = kListAt, .name = "notices.empty", .visible = false}, text("NO_NOTICE"), kEmptyStyle)) {
  // The tab it will open on is lit while the popup opens.
  tabs().light(qv().consts.noticePoint == 1 ? TAG_NOTICE : TAG_MESSAGE);
}

// noticePoint is spent by one opening. The constructor reads it as well, to light the tab, so it
// may be reset only here, after the popup has been built.
void MessagePopup::onShowed() {
  if (qv().consts.noticePoint != 1) return tabs().select(TAG_MESSAGE);
  tabs().select(TAG_NOTICE);
  qv().consts.noticePoint = 0;
  qv().bus.pushEvent(app::events::EVT_NEW);
}

void MessagePopup::onTabSelected(std::size_t index) {
  if (index == TAG_MESSAGE) return messageList_.loadOnce();
  // The pending flag stops quick switching between tabs from sending a second request. If the
  // reply never gets as far as setting noticesLoaded_, a later visit to the tab asks again.
  if (!noticesLoaded_ && !noticePending_) requestNotice();
}

void MessagePopup::onExit() {
  TabbedDialog::onExit();
  qv().bus.pushEvent(app::events::EVT_NEW);
}

void MessagePopup::requestMessage(int page, const base::Owner& owner) {
  auto call = qv().web.call("Msg-messageByPage", {{"page", page}})
                  .withSpinner(app::Spinner::blocking)
                  .withTimeoutTip(timeouts_)
                  .keepingSpinnerOnFailure();
  app::fillPage(call, owner, messageList_, page, kPageRules, [this, page](const Json& rows, const Json&) {
    // Page 1 starts the copy afresh, so a reload doesn't list messages twice; later pages are
    // appended. An empty page adds no row, so nothing is redrawn for it.
    if (page == 1) messages_.clear();
    if (rows.empty()) return;
    for (const Json& row : rows.items()) messages_.push_back(row);
    setMessageNew();
    rebuildMessages();
  });
}

void MessagePopup::rebuildMessages() {
  // Redraws the messages of all pages loaded so far, because a claim can change the order across
  // page borders.
  messageList_.removeAllItems();
  for (const Json& message : messages_) addMessageRow(message);
}

void MessagePopup::addMessageRow(const Json& message) {
  const std::string id = message["id"].asString();
  // The label is built before its row because the row's height comes from the wrapped text:
  // content 90 high gives a row of 134, content 40 high gives the least height, 104.
  auto content = std::make_unique<Label>(message["content"].asString(), kContentStyle);
  const float height = std::max(kLeastRow, content->height() + kRowMargin);
  ui::Node& row = addPlate(messageList_.addRow({kRowWidth, height}, "messages.row." + id));
  row.adopt(std::move(content), {.at = {kTextX, height / 2}, .anchor = ui::anchors::kLeft, .name = "messages.content"});
  row.add<ui::Sprite>({.at = {kIconX, height / 2}}, Res::message_pop_msg);
  if (message["status"].asInt() != kRewardWaits) {
    row.add<Label>({.at = {kRightX, height / 2}, .name = "messages.time"}, message["time"].asString(), kTimeStyle);
    return;
  }
  // The callback holds its own copy of the id. The Json it came from lives in messages_, which is
  // sorted and refilled while the popup is open.
  row.add<ui::UIButton>({.at = {kRightX, height / 2}, .name = "messages.claim"},
                        {.normal = Res::Common_btn_green_2,
                         .size = kClaimButton,
                         .text = poker::text("SIGN", "REWARD"),
                         .textSize = 26,
                         .callback = [this, id] { requestMsgReward(id); }});
}

void MessagePopup::requestMsgReward(const std::string& id) {
  // The apply step credits the reward using services only and captures nothing of the popup. The
  // then step is tied to the popup, since markClaimed works on its members.
  qv().web.call("Msg-receiveMessage", {{"id", id}})
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .apply([](const Json& info) {
        const app::Reward reward = app::Reward::from(info);
        qv().player.storeReward(reward);
        qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        app::celebrate({.money = reward.money.added, .points = reward.points.added, .gold = reward.gold.added});
      })
      .then(*this, [this, id](const Json&) { markClaimed(id); });
}

void MessagePopup::markClaimed(const std::string& id) {
  // The list may have been reloaded between the press and the reply, so the id is looked up again,
  // and a message no longer held is left alone.
  const auto claimed = std::ranges::find_if(messages_, [&](const Json& row) { return row["id"].asString() == id; });
  if (claimed == messages_.end()) return;
  // A claimed message sinks below the others; a sort at the bottom of the range stays there.
  claimed->set("sort", base::saturatingSub((*claimed)["sort"].asInt64(), kClaimedSink)).set("status", 0);
  // Highest sort first; messages with equal sort keep their order. After this, claimed may point
  // at a different message, so it must not be used below.
  std::ranges::stable_sort(messages_,
                           [](const Json& a, const Json& b) { return a["sort"].asInt64() > b["sort"].asInt64(); });
  setMessageNew();
  rebuildMessages();
}

void MessagePopup::setMessageNew() {
  // Looks at the loaded messages only, and gives false for an empty list. The flag is set before
  // the event because EVT_NEW is pushed without data.
  qv().consts.isnew =
      std::ranges::any_of(messages_, [](const Json& row) { return row["status"].asInt() == kRewardWaits; });
  qv().bus.pushEvent(app::events::EVT_NEW);
}

void MessagePopup::requestNotice() {
  noticePending_ = true;
  qv().web.call("Msg-notice", {{"gid", qv().player.getGid()}})
      .withSpinner()
      .withTimeoutTip(timeouts_)
      .keepingSpinnerOnFailure()
      .withRefusalTip([](int, const Json&) { return poker::text("HTTP", "TIMEOUT"); })
      .settled(*this, [this] { noticePending_ = false; })
      .then(*this, [this](const Json& info) {
        noticesLoaded_ = true;
        addNoticeRows(info);
      });
}

void MessagePopup::addNoticeRows(const Json& notices) {
  // Exactly one of the two shows: the text for an empty reply, otherwise the list.
  noNotice_.setVisible(notices.size() == 0);
  noticeList_.setVisible(notices.size() > 0);
  for (const Json& notice : notices.items() | std::views::take(app::kMostRows)) {
    auto content = std::make_unique<Label>(notice["content"].asString(), kNoticeStyle);
    // Heights count from the row's bottom. Content 66 high gives a row of 150, with the title line
    // at 118 and the content centred at 55, so it spans 22 to 88 and stays clear of the title.
    const float height = content->height() + kRowMargin + kNoticeTitleGap * 2;
    ui::Node& row = addPlate(noticeList_.addRow({kRowWidth, height}, "notices.row"));
    const float top = height - kRowMargin / 2 - kNoticeTitleGap / 2;
    row.add<ui::Sprite>({.at = {kIconX, top}}, Res::hall_popup_msg_laba);
    row.add<Label>({.at = {kTextX, top}, .anchor = ui::anchors::kLeft, .name = "notices.title"},
                   notice["title"].asString(), kTitleStyle);
    row.add<Label>({.at = {kRightX, top}, .name = "notices.time"}, notice["time"].asString(), kTimeStyle);
    row.adopt(std::move(content), {.at = {kTextX, (height - kNoticeTitleGap * 2) / 2}, .anchor = ui::anchors::kLeft});
  }
}

}  // namespace social
