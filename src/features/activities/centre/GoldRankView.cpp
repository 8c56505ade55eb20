/*
 * Draws two page bodies for the activity centre: the gold ranking and the sales agents. For the
 * ranking, the record's "myself" object fills one line at the top, two buttons go at the foot, and
 * the entries of "result" become rows of a list. The player's line and the rows share the helpers
 * for gold and for the change, so an edit to one of those shows in both places. Claims leave
 * through the caller's callback.
 */
#include "app/Const.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/views/Avatar.h"
#include "base/Saturating.h"
#include "core/ImageLoader.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "features/activities/centre/PageViews.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace activities {
namespace {

using base::Json;
using ui::Vec2;

// Counted from 1 by place in the list, not by the ranking that the row carries.
constexpr int kHighlightedRow = 5;
constexpr float kMyLineY = 160, kMyRankX = -262, kMyNameX = -96, kMyGoldX = 90, kMyChangeX = 300;
// The own rank shrinks to end short of the name, as a longer language's words would run into it.
constexpr float kMyRankWidth = kMyNameX - kMyRankX - 12;
constexpr Vec2 kClaimAt{20, -228}, kSecondAt{240, -228};
constexpr Vec2 kListAt{103, -28};
constexpr ui::Size kList{740, 304}, kRow{740, 56};
constexpr float kRankX = 44, kAvatarX = 110, kNameX = 150, kGoldX = 380, kChangeX = 600, kValueGap = 22;
constexpr float kAvatar = 48, kNameWidth = 120;
constexpr Vec2 kAgentsAt{103, -36};
constexpr ui::Size kAgents{770, 470};
// The lower left corner of a 775 by 494 frame centred on kAgentsAt: 103 - 387.5 = -284.5 and -36 -
// 247 = -283.
constexpr Vec2 kAgentsCorner{kAgentsAt.x - 775.f / 2, kAgentsAt.y - 494.f / 2};
constexpr ui::Color kUp{111, 224, 74}, kDown{255, 107, 107};

constexpr engine::LabelStyle kText{.size = 20, .color = ui::palette::kBody};
constexpr engine::LabelStyle kGold{.size = 20, .color = ui::palette::kGold, .bold = true, .maxWidth = 150};

// Measured at size 20, the size kText draws with; if the two part, a name can outgrow kNameWidth.
std::string fitted(const Json& name) {
  return qv().native.getFixedWidthText("", 20, name.asString(), static_cast<int>(kNameWidth));
}

std::string goldOf(const Json& gold) {
  return app::MoneyUtil::splitMoney(app::MoneyUtil::formatGold(gold.asInt64(), app::MoneyUtil::GoldForm::always));
}

// A ranking above 0 is shown as it is, so 7 gives the prefix and "7". Otherwise lastRanking, when
// present, gets a plus, so 100 gives "100+"; with neither, the prefix stands alone.
std::string rankTextOf(const Json& record) {
  const std::string rank = poker::text("RANK", "RANK_TEXT");
  const Json& mine = record["myself"];
  if (mine["ranking"].asInt() > 0) return rank + mine["ranking"].asString();
  if (record.has("lastRanking")) return rank + record["lastRanking"].asString() + "+";
  return rank;
}

// An arrow, and the change beside it: as its size on the player's line, with its sign in the list.
void addChange(ui::Node& parent, Vec2 at, const Json& changes, bool signed_) {
  const std::int64_t change = changes.asInt64();
  if (change == 0) return;
  parent.add<ui::Sprite>({.at = at, .name = change > 0 ? "rank.up" : "rank.down"},
                         change > 0 ? Res::hall_activity_up : Res::hall_activity_down);
  // For a change of -35 the player's line shows 35 and leaves the direction to the arrow, while
  // the list shows -35. A plain negation would overflow for the lowest 64-bit value, hence the
  // saturating subtraction.
  const std::int64_t shown = signed_ || change > 0 ? change : base::saturatingSub(0, change);
  parent.add<ui::Label>({.at = at + Vec2{kValueGap, 0}, .anchor = ui::anchors::kLeft, .name = "rank.change"},
                        std::to_string(shown),
                        engine::LabelStyle{.size = 20, .color = change > 0 ? kUp : kDown, .bold = true});
}

void addGold(ui::Node& parent, Vec2 at, const Json& gold) {
  parent.add<ui::Sprite>({.at = at}, Res::Common_gold);
  if (!gold.isNull()) {
    parent.add<ui::Label>({.at = at + Vec2{kValueGap, 0}, .anchor = ui::anchors::kLeft, .name = "rank.gold"},
                          goldOf(gold), kGold);
  }
}

void addMyLine(ui::Node& page, const Json& record) {
  const Json& mine = record["myself"];
  page.add<ui::Label>(
      {.at = {kMyRankX, kMyLineY}, .anchor = ui::anchors::kLeft, .name = "rank.mine"}, rankTextOf(record),
      engine::LabelStyle{.size = 22, .color = ui::palette::kGold, .bold = true, .maxWidth = kMyRankWidth});
  if (mine.has("name")) {
    page.add<ui::Label>({.at = {kMyNameX, kMyLineY}, .anchor = ui::anchors::kLeft, .name = "rank.myName"},
                        fitted(mine["name"]), kText);
  }
  addGold(page, {kMyGoldX, kMyLineY}, mine["winGold"]);
  addChange(page, {kMyChangeX, kMyLineY}, mine["changes"], false);
}

void addRow(ui::UIListView& list, const Json& row, int position) {
  ui::Node& shown = list.addRow(kRow, "rank.row");
  if (position == kHighlightedRow) {
    shown.add<ui::Sprite>({.at = shown.center(), .name = "rank.highlight"}, Res::hall_activity_high_light)
        .setSize(kRow);
  }
  shown.add<ui::Sprite>({.at = {kRow.width / 2, 0}}, Res::hall_activity_hor_divider);
  // Sits at the row's left end, halfway up, so its children need only an x.
  ui::Node& line = shown.add({.at = {0, kRow.height / 2}});
  const auto ranking = row["ranking"].toInt();
  // Rankings 1 to 3 pick a medal picture by number, other numbers are written out, and a row
  // without a number leaves the place blank.
  if (ranking && *ranking >= 1 && *ranking <= 3) {
    line.add<ui::Sprite>({.at = {kRankX, 0}, .name = "rank.medal"}, base::fill(Res::hall_activity_rank, *ranking));
  } else if (ranking) {
    line.add<ui::Label>({.at = {kRankX, 0}, .name = "rank.place"}, std::to_string(*ranking), kGold);
  }
  // The default picture for the gender stands until the loaded one arrives, and stays when there
  // is no address or the load fails.
  auto& avatar = line.add<ui::Sprite>({.at = {kAvatarX, 0}, .name = "rank.avatar"},
                                      app::Avatar::defaultPicture(row["gender"].asInt()));
  avatar.setSize({kAvatar, kAvatar});
  // A guest's picture lies below the image host; anyone else's is a full address.
  const int lid = row["lid"].asInt() == app::Const::GUEST_LOGIN ? app::Const::GUEST_LOGIN : app::Const::FACEBOOK_LOGIN;
  const std::string address = app::Avatar::addressOf(row["icon"].asString(), lid, app::Avatar::IconRule::socialIfLid1);
  if (!address.empty()) {
    // The avatar is both the load's owner and the node the callback holds by reference. Keep the
    // two the same, as the reference is good only while that sprite lives.
    qv().images.loadImage(
        avatar, address,
        [&avatar](const poker::ImageLoader::Result& result) {
          if (!result) return;
          avatar.setPicture(result.picture);
          avatar.setSize({kAvatar, kAvatar});
        },
        poker::CACHE_TYPE_USER_HEAD_IMG);
  }
  line.add<ui::Label>({.at = {kNameX, 0}, .anchor = ui::anchors::kLeft, .name = "rank.name"}, fitted(row["name"]),
                      kText);
  // A row without winGold shows 0, whereas the player's line passes a null on and shows the coin
  // alone.
  addGold(line, {kGoldX, 0}, row.has("winGold") ? row["winGold"] : Json(0));
  addChange(line, {kChangeX, 0}, row["changes"], true);
}

}  // namespace

void addGoldRankView(ui::Node& page, const Json& record, std::function<void()> act, const Claim& claim) {
  addMyLine(page, record);
  // Rewards 0 and 2 close the button; other numbers, and a missing one through -1, leave it open.
  const int reward = record["reward"].toInt().value_or(-1);
  auto& button =
      page.add<ui::UIButton>({.at = kClaimAt, .name = "rank.claim"},
                             {.normal = Res::hall_activity_type9_btn1, .disable = Res::hall_activity_type9_btn3});
  const bool open = reward != 0 && reward != 2;
  button.setButtonEnabled(open);
  // Unlike the other claim buttons, this one stays off until the page is drawn again, whatever the reply.
  if (open) {
    // Disabling comes before the call, so a second tap can't send a second claim. The settle
    // passed is an empty function, so whoever carries out the claim must test it first: calling an
    // empty std::function throws.
    button.setParam([&button, claim] {
      button.setButtonEnabled(false);
      claim(Json(), {});
    });
  }
  page.add<ui::UIButton>({.at = kSecondAt, .name = "rank.more"},
                         {.normal = Res::hall_activity_type9_btn2, .callback = std::move(act)});
  auto& list = page.add<ui::UIListView>({.at = kListAt, .name = "rank.list"}, kList);
  int position = 0;
  for (const Json& row : record["result"].items()) addRow(list, row, ++position);
}

void addAgentsView(ui::Node& page) {
  // Clearing must come first, as the background and the agents' node are added to this same page.
  page.removeAllChildren();
  page.add<ui::NineSlice>({.at = kAgentsAt}, Res::gift_common_bg, kAgents);
  // The agents' view grows from its lower left corner.
  qv().routes.addVipTopUp(page.add({.at = kAgentsCorner, .name = "activity.agents"}));
}

}  // namespace activities
