/*
 * Shows the points ranking page by page, with the player's own place in the heading. Each record
 * of a reply becomes a row with badge, avatar, name and points, while the `myself` part of the
 * first page rebuilds the heading. Rows and heading share `addScore`, which fits both because
 * their x is counted from the left edge.
 */
#include "features/mall/RankPage.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/player/UserRecord.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/mall/Paging.h"
#include "ui/PagedList.h"
#include "ui/Palette.h"
#include "ui/Res.h"

namespace mall {
namespace {

// A page whose reply lacks its rows counts as failed.
constexpr app::PageRules kRules{.rows = "rankList"};

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Sprite;

constexpr int kMedals = 3, kNameLength = 25, kNameSize = 25;
constexpr std::string_view kCup = "image/pointsmall/own_rank.png";
constexpr float kBadgeX = 62, kAvatarX = 176, kCupX = 36, kCaptionX = 66, kGenderX = 290, kIconX = 720, kPointsX = 748;
constexpr ui::Size kOwnPlateSize{936, 56};
constexpr LabelStyle kRankStyle{.size = 26, .color = ui::palette::kBody, .bold = true, .maxWidth = 42};
constexpr LabelStyle kCaptionStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 196};
constexpr LabelStyle kPointsStyle{.size = 28, .color = ui::palette::kGold, .bold = true, .maxWidth = 170};

// `position` is the row's place in the list, from 1, and picks the medal; `rank` comes from the
// reply. Ranks 1, 1, 2, 3 give medals 1, 2, 3 and then a plain circle with a 3, as the fourth row
// is past the medals. A rank of 0 or less gives a circle without a number.
void addBadge(ui::Node& row, int rank, std::size_t position) {
  const bool medal = rank >= 1 && rank <= kMedals && position <= kMedals;
  row.add<Sprite>({.at = {kBadgeX, 0}}, base::fill(Res::rank_img, medal ? std::to_string(position) : "circle_bg"));
  if (!medal && rank > 0) row.add<Label>({.at = {kBadgeX, 0}}, std::to_string(rank), kRankStyle);
}

}  // namespace

void RankPage::requestPage(int page, const base::Owner& owner) {
  app::fillPage(qv().web.call("User-pointRank", {{"page", page}}).withSpinner(), owner, list(), page, kRules,
                [this, page](const Json& rows, const Json& info) {
                  for (const Json& record : rows.items()) addRank(record);
                  if (page == 1 && info.has("myself")) updateMyselfTitle(info["myself"]);
                });
}

void RankPage::addRank(const Json& record) {
  ui::Node& row = addRow("mall.rank");
  const auto player = app::UserInfo::from(record);
  // The size is taken after `addRow`, so it includes this row: the first has position 1.
  addBadge(row, record["rank"].asInt(), list().getItems().size());
  addAvatar(row, kAvatarX, record["uid"].asInt(), player);
  addScore(row, record, player.gender);
}

void RankPage::updateMyselfTitle(const Json& own) {
  // A rank of 0 is shown as 50+, not as a place.
  const int rank = own["rank"].asInt();
  // Page 1 can come again on a reload, and the old plate and labels would otherwise stay
  // underneath.
  heading().removeAllChildren();
  heading().add<ui::NineSlice>({.anchor = ui::anchors::kLeft}, Res::light_bg, kOwnPlateSize);
  heading().add<Sprite>({.at = {kCupX, 0}}, kCup);
  heading().add<Label>({.at = {kCaptionX, 0}, .anchor = ui::anchors::kLeft, .name = "mall.ownRank"},
                       poker::text("RANK", "RANK_TEXT") + (rank == 0 ? "50+" : std::to_string(rank)), kCaptionStyle);
  addScore(heading(), own, own["gender"].asInt(app::UserRecord::SEX_BOY));
}

void RankPage::addScore(ui::Node& row, const Json& record, int gender) {
  addName(row, kGenderX, gender,
          app::NameUtil::getNewSplitName(app::UserInfo::from(record).nickName, kNameLength, kNameSize));
  row.add<Sprite>({.at = {kIconX, 0}}, Res::Common_points);
  row.add<Label>({.at = {kPointsX, 0}, .anchor = ui::anchors::kLeft}, std::to_string(record["point"].asInt64()),
                 kPointsStyle);
}

}  // namespace mall
