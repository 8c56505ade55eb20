/*
 * Runs two ranks through the same code, each with a Board that holds its server command, its paged
 * list and the bar for the player's own place. Selecting a tab makes its list load if it is empty;
 * the list then asks for pages through requestPage, which appends rows and refreshes the bar from
 * the same reply. The bar and the rows share the column positions and the helpers for sign, name
 * and money.
 */
#include "features/social/RankListPopup.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/NameUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/PageCall.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/PagedList.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace social {
namespace {

using app::MoneyUtil::splitMoney;
using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Vec2;

constexpr int kLastPage = 5;
// Applies to the player's own bar only; in the rows a logo shows from level 1.
constexpr int kOwnVipShownFrom = 8;
constexpr app::PageRules kPageRules{.rows = "rankList"};

constexpr ui::Size kDividerSize{3, 56}, kBarSize{936, 84}, kListSize{936, 316}, kRowSize{936, 100},
    kAvatarButton{84, 84};
constexpr Vec2 kBarAt{0, 96}, kListAt{0, -124};
// Along a row, from its left edge
constexpr float kBadgeX = 60, kAvatarX = 160, kGenderX = 232, kNameX = 256, kVipX = 620, kChipX = 700, kMoneyX = 726;
constexpr float kAvatarSize = 80, kVipScale = 0.8f;
// Along the bar, from its left edge
constexpr float kPlaceX = 122, kDividerX = 230, kOwnGenderX = 270, kOwnNameX = 294;
constexpr int kNameWidth = 24, kNameFontSize = 24;

constexpr LabelStyle kPlaceStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 200};
constexpr LabelStyle kNameStyle{.size = 24, .bold = true, .maxWidth = 330};
constexpr LabelStyle kMoneyStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 190};
constexpr LabelStyle kBadgeStyle{.size = 26, .bold = true, .maxWidth = 50};

std::string shortName(const Json& record) {
  return app::NameUtil::getNewSplitName(record["name"].asString(), kNameWidth, kNameFontSize);
}

std::string_view genderSign(int gender) {
  return gender == app::UserRecord::SEX_BOY ? Res::common_male_icon : Res::common_female_icon;
}

// Rank 2 fills the picture name with 2 and needs no text. Rank 4 gets the plain circle with its
// number on top, and so does a rank of 0 or less.
void addPlaceBadge(ui::Node& row, const Json& record) {
  const int rank = record["rank"].asInt();
  // A medal follows the place, so that players who tie share it.
  if (rank >= 1 && rank <= 3) {
    row.add<ui::Sprite>({.at = {kBadgeX, 0}, .name = base::fill("rank.medal.%s", rank)},
                        base::fill(Res::rank_img, rank));
    return;
  }
  row.add<ui::Sprite>({.at = {kBadgeX, 0}}, base::fill(Res::rank_img, "circle_bg"));
  row.add<Label>({.at = {kBadgeX, 0}, .name = "rank.place"}, std::to_string(rank), kBadgeStyle);
}

// Expects a node whose origin is the left edge at mid-height. Rows and the bar both offer that,
// which keeps their money columns in line.
void addMoney(ui::Node& row, std::int64_t money) {
  row.add<ui::Sprite>({.at = {kChipX, 0}}, Res::Common_coin_2);
  row.add<Label>({.at = {kMoneyX, 0}, .anchor = ui::anchors::kLeft, .name = "rank.money"}, splitMoney(money),
                 kMoneyStyle);
}

}  // namespace

RankListPopup::RankListPopup()
    : TabbedDialog(
          Res::rank_list_title,
          {{"ranks.winTab", poker::text("RANK", "WIN_RANK")}, {"ranks.coinTab", poker::text("RANK", "COIN_RANK")}},
          {.name = "RankListPopup"}) {
  // Both boards have to be filled before any tab is selected, since onTabSelected uses the list
  // pointer without a check.
  addBoard(TAG_WIN, "User-winMoneyRank", "ranks.win");
  addBoard(TAG_COIN, "User-moneyRank", "ranks.coin");
  tabs().light(TAG_COIN);  // lit while the popup opens
}

void RankListPopup::addBoard(Tab tab, std::string_view command, std::string_view name) {
  // The request callback keeps this reference. That holds because boards_ is a member array whose
  // elements stay put as long as the popup does.
  Board& board = boards_[tab];
  // Only a view is stored, so the command must outlive the popup, as the string literals passed by
  // the constructor do.
  board.command = command;
  // Moved left by half its width, to x -468, so that its children count from the left edge as in a
  // row. It stays hidden until a reply brings the player's own record.
  board.bar = &page(tab).add(
      {.at = kBarAt - Vec2{kBarSize.width / 2, 0}, .name = base::fill("%s.bar", name), .visible = false});
  board.list = &page(tab).add<ui::PagedList>(
      {.at = kListAt, .name = base::fill("%s.list", name)},
      {.size = kListSize, .lastPage = kLastPage, .requestPage = [this, &board](int number, const base::Owner& owner) {
         requestPage(board, number, owner);
       }});
}

// The constructor only lights the tab; the selection that starts loading waits until the popup has
// been shown.
void RankListPopup::onShowed() { tabs().select(TAG_COIN); }

// The win rank is not requested until its tab is first visited, and going back to a filled board
// sends nothing.
void RankListPopup::onTabSelected(std::size_t index) { boards_[index].list->loadIfEmpty(); }

void RankListPopup::requestPage(Board& board, int page, const base::Owner& owner) {
  qv().loading.hide();
  auto call = qv().web.call(board.command, {{"page", page}}).withSpinner();
  // rows is the "rankList" part and info the whole reply. A page without "myself" leaves the bar
  // as the earlier page drew it.
  app::fillPage(call, owner, *board.list, page, kPageRules, [this, &board](const Json& rows, const Json& info) {
    addItemInfos(board, rows);
    if (info.has("myself")) updateMyselfTitle(board, info["myself"]);
  });
}

void RankListPopup::addItemInfos(Board& board, const Json& rows) {
  const int own = qv().player.getUid();
  for (const Json& record : rows.items()) {
    const int uid = record["uid"].asInt();
    ui::Node& row = board.list->addRow(kRowSize, base::fill("rank.row.%s", uid));
    const bool isOwn = uid == own;
    row.add<ui::NineSlice>({.at = row.center()}, isOwn ? Res::rank_item_self_bg : Res::rank_item_other_bg, kRowSize);
    // A node at the row's left edge and mid-height, 50 up in a row of 100. The parts of a row can
    // then all use y 0, just as in the bar.
    ui::Node& line = row.add({.at = {0, row.height() / 2}});
    addPlaceBadge(line, record);
    line.add<app::Avatar>({.at = {kAvatarX, 0}}, kAvatarSize).show(record, app::Avatar::IconRule::socialIfLid1);
    // A button without a picture over the avatar. It captures the uid by value, because the record
    // belongs to the reply and the row outlives it.
    line.add<ui::UIButton>(
        {.at = {kAvatarX, 0}, .name = base::fill("rank.avatar.%s", uid)},
        {.size = kAvatarButton, .callback = [uid] { qv().routes.openPlayerCard(uid, app::CardAvatar::enlarges); }});
    line.add<ui::Sprite>({.at = {kGenderX, 0}}, genderSign(record["gender"].asInt()));
    line.add<Label>({.at = {kNameX, 0}, .anchor = ui::anchors::kLeft, .name = "rank.name"}, shortName(record),
                    kNameStyle);
    // Levels above the highest known one are drawn with the highest logo, so the picture name
    // always points at a level that Avatar knows.
    if (const int vip = record["vip"].asInt(); vip > 0) {
      line.add<ui::Sprite>({.at = {kVipX, 0}, .scale = kVipScale, .name = "rank.vip"},
                           base::fill(Res::vip_logo, std::min(vip, app::Avatar::kHighestVip)));
    }
    addMoney(line, record["money"].asInt64());
  }
}

void RankListPopup::updateMyselfTitle(Board& board, const Json& myself) {
  ui::Node& bar = *board.bar;
  // Every page may carry the player's record again; without clearing, the new labels would pile up
  // on the old ones.
  bar.removeAllChildren();
  bar.setVisible(true);
  bar.add<ui::NineSlice>({.at = {kBarSize.width / 2, 0}}, Res::rank_item_self_bg, kBarSize);
  // A rank of 0 or less, as for a missing value, reads as 50+ after the caption.
  const int rank = myself["rank"].asInt();
  bar.add<Label>({.at = {kPlaceX, 0}, .name = "rank.ownPlace"},
                 poker::text("RANK", "RANK_TEXT1") + (rank > 0 ? std::to_string(rank) : "50+"), kPlaceStyle);
  bar.add<ui::NineSlice>({.at = {kDividerX, 0}}, Res::Common_line_2, kDividerSize);
  // Gender and VIP level come from the local player, while place, name and money come from the
  // reply.
  bar.add<ui::Sprite>({.at = {kOwnGenderX, 0}}, genderSign(qv().player.getGender()));
  bar.add<Label>({.at = {kOwnNameX, 0}, .anchor = ui::anchors::kLeft, .name = "rank.ownName"}, shortName(myself),
                 kNameStyle);
  if (const int vip = qv().player.getVip(); vip >= kOwnVipShownFrom) {
    bar.add<ui::Sprite>({.at = {kVipX, 0}, .scale = kVipScale, .name = "rank.ownVip"},
                        base::fill(Res::vip_logo, std::min(vip, app::Avatar::kHighestVip)));
  }
  addMoney(bar, myself["money"].asInt64());
}

}  // namespace social
