/*
 * Builds a panel of four totals above a list with a row for each game, both without numbers until
 * updateGameInfo fills them from one reply. The rows come from the player's own game list,
 * filtered by the update configuration; the reply supplies their numbers. Each call rebuilds the
 * list, so the method can run again with a newer reply.
 */
#include "features/profile/Statistics.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIListView.h"
#include "update/UpdateController.h"

namespace profile {
namespace {

using app::MoneyUtil::splitMoney;
using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Size;
using ui::Vec2;

constexpr Size kListSize{570, 260}, kRowSize{570, 112}, kTotalsSize{570, 104};
constexpr Vec2 kTotalsAt{0, 192};
constexpr Vec2 kGamesAt{-262, 214}, kRoundsAt{8, 214}, kMostWonAt{-262, 170}, kMostChipsAt{8, 170};
constexpr float kTotalWidth = 258;
// From a row's bottom left corner.
constexpr Vec2 kIconAt{68, 56}, kNameAt{130, 75}, kRowRoundsAt{130, 36}, kRowMostWonAt{310, 36};
constexpr std::string_view kNoGames = "image/userinfo/no_games.png";

constexpr LabelStyle kCaptionStyle{.size = 22, .color = ui::palette::kMuted};
constexpr LabelStyle kNameStyle{.size = 28, .color = ui::palette::kGold, .bold = true, .maxWidth = 410};
constexpr LabelStyle kRoundsStyle{.size = 22, .color = ui::palette::kBody, .maxWidth = 170};
constexpr LabelStyle kMostWonStyle{.size = 22, .color = ui::palette::kBody, .maxWidth = 236};

// Keeps the order of the player's game list and drops games that the configuration does not know
// or that have no statistics.
std::vector<int> initGameList() {
  std::vector<int> games;
  for (const Json& entry : qv().player.getGameList().items()) {
    const int gameId = entry["gameid"].asInt();
    const auto& rows = qv().update.conf().m_configs;
    if (const auto row = rows.find(gameId); row != rows.end() && row->second.hasStatistics) games.push_back(gameId);
  }
  return games;
}

// Counts below zero are shown as 0, so -1 becomes 0.
std::int64_t countOf(const Json& value) { return std::max(value.asInt(), 0); }

}  // namespace

Statistics::Statistics() {
  add<ui::NineSlice>({.at = kTotalsAt}, Res::Common_pop_content, kTotalsSize);
  games_ = &addTotal("profile.games", "PLAY", kGamesAt);
  rounds_ = &addTotal("profile.rounds", "TOTAL_COUNTS", kRoundsAt);
  mostWon_ = &addTotal("profile.mostWon", "MOST_WIN", kMostWonAt);
  mostChips_ = &addTotal("profile.mostChips", "MOST_TOTAL", kMostChipsAt);

  add<ui::NineSlice>({}, Res::Common_pop_content, kListSize);
  // Hidden at first, since nothing is known about the player's rounds before a reply.
  noGames_ = &add<ui::Sprite>({.name = "profile.noGames", .visible = false}, kNoGames);
  list_ = &add<ui::UIListView>({.name = "profile.list"}, kListSize);
}

// Places the value right after its caption and gives it what is left of 258: a caption 100 wide
// leaves 158. The returned label starts empty.
Label& Statistics::addTotal(std::string_view name, std::string_view captionKey, Vec2 at) {
  const auto& caption =
      add<Label>({.at = at, .anchor = ui::anchors::kLeft}, poker::text("USERINFO", captionKey), kCaptionStyle);
  return add<Label>({.at = at + Vec2{caption.width(), 0}, .anchor = ui::anchors::kLeft, .name = name}, "",
                    LabelStyle{.size = kCaptionStyle.size, .bold = true, .maxWidth = kTotalWidth - caption.width()});
}

void Statistics::updateGameInfo(const Json& info) {
  games_->setText(poker::countText("USERINFO", "GAME", countOf(info["gameNum"])));
  const std::int64_t rounds = countOf(info["playNum"]);
  rounds_->setText(base::toText(rounds));
  mostWon_->setText(splitMoney(info["maxwin"].asInt64()));
  mostChips_->setText(splitMoney(info["maxmoney"].asInt64()));

  // Old rows go first, or a second reply would add each game again.
  list_->removeAllItems();
  for (const int gameId : initGameList()) {
    // Records are keyed by the id as text, so game 3 is looked up under "3". A game without a
    // record gets no row.
    const Json& record = info["poker"][base::toText(gameId)];
    if (!record.isNull()) addGameRow(gameId, record);
  }
  // Hundred keeps no row, so its rounds alone leave the list empty: the invitation is for a player with none.
  noGames_->setVisible(list_->getItems().empty() && rounds == 0);
}

void Statistics::addGameRow(int gameId, const Json& record) {
  Node& row = list_->addRow(kRowSize, "profile.game");
  const auto addText = [&row](Vec2 at, std::string text, const LabelStyle& style) {
    row.add<Label>({.at = at, .anchor = ui::anchors::kLeft}, std::move(text), style);
  };
  // The background goes in first, so that the icon and texts lie over it.
  row.add<ui::Sprite>({.at = row.center()}, Res::hall_userinfo_item);
  row.add<ui::Sprite>({.at = kIconAt}, base::fill(Res::hall_userinfo_gameicon, gameId));
  addText(kNameAt, poker::text("GAMENAME", base::toText(gameId)), kNameStyle);
  // The rounds are the sum of wins and losses, each raised to at least 0 first: 12 and 8 give 20,
  // -1 and 8 give 8.
  const std::int64_t rounds = countOf(record["win"]) + countOf(record["lose"]);
  addText(kRowRoundsAt, poker::text("INFO", "GAME_COUNT") + base::toText(rounds), kRoundsStyle);
  addText(kRowMostWonAt, poker::text("INFO", "MOST_WIN_COIN") + splitMoney(record["maxwin"].asInt64()), kMostWonStyle);
}

}  // namespace profile
