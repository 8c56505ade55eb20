/*
 * Shows the gold ranking as a scrolling list, or a notice when it is empty. load feeds
 * updateRankList twice, first with the stored reply and then with the server's, so both take the
 * same path of checking, clearing and adding rows. A reply that passes the check is stored for the
 * next visit.
 */
#include "features/hall/gold/GoldRankList.h"

#include <ranges>

#include "app/Const.h"
#include "app/NameUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/net/WebApi.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "features/hall/gold/GoldAmount.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace hall {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

// From the panel's centre.
constexpr Vec2 kTitleAt{0, 252}, kListAt{0, -28};
constexpr ui::Size kListSize{220, 490}, kRowSize{220, 109};
// From a row's bottom left corner.
constexpr Vec2 kAvatarAt{46, 45}, kNameAt{92, 62}, kCoinAt{102, 30}, kAmountAt{117, 30}, kMedalAt{12, 74};
constexpr float kAvatarSize = 75, kCoinScale = 0.62f;
constexpr int kNameLimit = 7, kNameSize = 17, kMedals = 3;

}  // namespace

GoldRankList::GoldRankList()
    : Sprite(Res::lobby_gold_rank_bg),
      list_(add<ui::UIListView>({.at = center() + kListAt, .name = "gold.ranks"}, kListSize)),
      noRanks_(add<Label>({.at = center() + kListAt, .name = "gold.noRanks", .visible = false},
                          poker::text("MESSAGE", "NO_MESSAGE"),
                          LabelStyle{.color = ui::palette::kMuted, .wrapWidth = 190, .align = engine::Align::Center})) {
  add<Label>({.at = center() + kTitleAt}, poker::text("GOLD", "RANK"),
             LabelStyle{.color = ui::palette::kGold, .bold = true, .maxWidth = 200});
}

void GoldRankList::load() {
  updateRankList(Json::decode(qv().state.getString(app::Const::KEY_GOLD_RANK)));
  // Only an accepted reply is stored. A failed one leaves both the rows on screen and the stored
  // copy as they were.
  qv().web.call("User-goldRank").replied(*this, [this](const Json& reply) {
    if (updateRankList(reply)) qv().state.putString(app::Const::KEY_GOLD_RANK, reply.encode());
  });
}

bool GoldRankList::updateRankList(const Json& reply) {
  // A missing ret counts as -1 and is refused like an error code. This check comes before the list
  // is cleared, so a bad reply cannot empty it.
  if (reply["ret"].asInt(-1) != 0 || !reply["info"].isTable()) return false;
  const auto& rows = reply["info"]["rankList"].items();
  // An empty ranking is still a valid reply: the notice appears, the old rows go, and the result
  // is true, so load stores it.
  noRanks_.setVisible(rows.empty());
  list_.removeAllItems();
  int rank = 0;
  // Ranks come from the order of the reply, not from a field in it; the first entry gets rank 1.
  for (const Json& entry : rows | std::views::take(app::kMostRows)) addRow(entry, ++rank);
  return true;
}

void GoldRankList::addRow(const Json& entry, int rank) {
  const auto user = app::UserInfo::from(entry);
  ui::Node& slot = list_.addRow(kRowSize);
  // The uid is read when the row is built and kept by value, because the entry need not outlive
  // this call. An entry without a uid still gets its row, but a tap on it does nothing.
  auto& row = slot.add<ui::UIButton>(
      {.at = slot.center(), .name = base::fill("gold.rank.%d", rank)},
      {.normal = Res::lobby_rank_item_bg, .popModel = true, .callback = [uid = entry["uid"].toInt()] {
         if (uid) qv().routes.openPlayerCard(*uid, app::CardAvatar::enlarges);
       }});
  row.add<app::Avatar>({.at = kAvatarAt}, kAvatarSize).show(user.icon, user.gender);
  row.add<Label>({.at = kNameAt, .anchor = ui::anchors::kLeft},
                 app::NameUtil::getNewSplitName(user.nickName, kNameLimit, kNameSize),
                 LabelStyle{.size = kNameSize, .bold = true, .maxWidth = 100});
  row.add<Sprite>({.at = kCoinAt, .scale = kCoinScale}, Res::Common_gold_icon);
  row.add<Label>({.at = kAmountAt, .anchor = ui::anchors::kLeft}, goldText(entry["gold"].asInt64()),
                 LabelStyle{.size = 18, .color = ui::palette::kGold, .bold = true, .maxWidth = 76});
  // Ranks 1 to 3 get a medal, and the rank is filled into the picture's name.
  if (rank <= kMedals) row.add<Sprite>({.at = kMedalAt, .name = "gold.medal"}, base::fill(Res::lobby_rank, rank));
}

}  // namespace hall
