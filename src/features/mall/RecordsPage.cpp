/*
 * Lists who exchanged what and when in one mall, under fixed column captions. The captions are
 * drawn once at construction, while the rows come page by page from a request that names the mall
 * by `method_`. The goods and time columns take their x from the same constants in captions and
 * rows, so each moves as a whole.
 */
#include "features/mall/RecordsPage.h"

#include "app/NameUtil.h"
#include "app/Services.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "features/mall/Paging.h"
#include "ui/Palette.h"
#include "ui/Res.h"

namespace mall {
namespace {

// A page whose reply lacks its rows counts as failed.
constexpr app::PageRules kRules{.rows = "list"};

using base::Json;
using engine::LabelStyle;
using ui::Label;

constexpr int kNameLength = 20, kNameSize = 24;
// `kPlayerX` serves the caption alone; in the rows the gender sign stands at `kGenderX` and the
// name starts 24 after it, at 170.
constexpr float kAvatarX = 68, kGenderX = 146, kPlayerX = 200, kGoodsX = 566, kTimeX = 816;
constexpr ui::Size kHeadingSize{936, 52};
constexpr LabelStyle kHeadingStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 220};
constexpr LabelStyle kGoodsStyle{
    .size = 24, .color = ui::palette::kGold, .box = {270, 84}, .align = engine::Align::Center};
constexpr LabelStyle kTimeStyle{.size = 22, .color = ui::palette::kMuted, .maxWidth = 210};

}  // namespace

// Unlike the rank page, whose heading waits for a reply, the captions need no data and are added
// here.
RecordsPage::RecordsPage(std::string_view method)
    : PlayerListPage(poker::text("POINTSMALL", "NO_CHANGE_RECORD")), method_(method) {
  addRecordTitle();
}

void RecordsPage::addRecordTitle() {
  heading().add<ui::NineSlice>({.anchor = ui::anchors::kLeft}, Res::Common_pop_content, kHeadingSize);
  heading().add<Label>({.at = {kPlayerX, 0}}, poker::text("SETTING", "USER_TITLE"), kHeadingStyle);
  heading().add<Label>({.at = {kGoodsX, 0}}, poker::text("POINTSMALL", "CHANGE_GIFT"), kHeadingStyle);
  heading().add<Label>({.at = {kTimeX, 0}}, poker::text("POINTSMALL", "CHANGE_TIME"), kHeadingStyle);
}

void RecordsPage::requestPage(int page, const base::Owner& owner) {
  app::fillPage(qv().web.call("Pointshop-exchangeLog", {{"page", page}, {"method", method_}}).withSpinner(), owner,
                list(), page, kRules, [this](const Json& rows, const Json&) {
                  for (const Json& record : rows.items()) addRecord(record);
                });
}

void RecordsPage::addRecord(const Json& record) {
  ui::Node& row = addRow("mall.record");
  // The player's fields are put under the keys that `UserInfo::from` is to read. The record can't
  // be passed whole, as its own `name` is that of the goods.
  const auto player =
      app::UserInfo::from({{"name", record["uidName"]}, {"icon", record["uidIcon"]}, {"gender", record["gender"]}});
  addAvatar(row, kAvatarX, record["uid"].asInt(), player);
  addName(row, kGenderX, player.gender, app::NameUtil::getNewSplitName(player.nickName, kNameLength, kNameSize));
  row.add<Label>({.at = {kGoodsX, 0}}, record["name"].asString(), kGoodsStyle);
  row.add<Label>({.at = {kTimeX, 0}}, record["time"].asString(), kTimeStyle);
}

}  // namespace mall
