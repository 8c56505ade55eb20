/*
 * Puts a button on the table that opens a side panel with the results of past games. The panel is
 * built afresh at each tap from the list that the constructor was given by reference, so it shows
 * the games known at that moment and does not follow later ones. open turns the stored order
 * round, cuts it to the newest rows and lays out four marks a row under four suit heads.
 */
#include "games/hundred/views/History.h"

#include <array>
#include <vector>

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "room/popups/SidePanel.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace hundred {
namespace {

using room::Label;
using room::Sprite;

constexpr std::string_view kButton = "image/hundredroom/historyButton.png";
constexpr std::string_view kPanel = "platform/image/diceyxxroom/history_popup_bg.png";
constexpr std::string_view kNewest = "image/diceyxxroom/dice_item_first_bg.png";
constexpr std::string_view kNewMark = "image/diceyxxroom/history_new.png";
// The order fixes the columns: the heads follow it, and the won array in open must list the
// record's fields in the same order.
constexpr std::array<std::string_view, 4> kSuits{"spade", "heart", "club", "diamond"};
constexpr float kWidth = 220, kRowHeight = 60;
// Ten rows of 60 fill the list's 600; the others are reached by scrolling.
constexpr room::Size kList{kWidth, 600};
constexpr float kListBelowCentre = 35, kHeadsBelowTop = 80;
// Heads are placed from the panel's middle, marks from the row's left edge, so open adds half the
// list's width to a mark: 110 - 74 = 36 for the first.
constexpr std::array<float, 4> kHeadX{-75, -25, 25, 75}, kMarkX{-74, -24, 26, 76};
constexpr Vec2 kNewMarkAt{-128, 252};
// The panel shows the last 21 games; with none yet, a row of four wins stands in.
constexpr std::size_t kShownRows = 21;
constexpr protocol::hundred::Record kPlaceholder{1, 1, 1, 1};

}  // namespace

History::History(const std::deque<protocol::hundred::Record>& records) : records_(records) {
  add<ui::UIButton>({.name = "hundred.history"},
                    ui::UIButton::Options{.normal = kButton, .popModel = true, .callback = [this] { open(); }});
}

void History::open() {
  auto& panel = ui::show<room::SidePanel>(
      room::SidePanel::Options{.name = "hundred.historyPanel", .width = kWidth, .background = kPanel});
  const float top = engine::kDesignHeight / 2;
  for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
    panel.add<Sprite>({.at = {kHeadX[suit], top - kHeadsBelowTop}},
                      base::fill("image/hundredroom/history_%s_big.png", kSuits[suit]));
  }
  // Reading from the back puts the newest first. With 30 records this copies indexes 29 down to 9;
  // the min keeps the range inside a shorter list.
  std::vector<protocol::hundred::Record> newestFirst(records_.rbegin(),
                                                     records_.rbegin() + std::min(records_.size(), kShownRows));
  if (newestFirst.empty()) newestFirst.push_back(kPlaceholder);
  auto& rows = panel.add<ui::UIListView>({.at = {0, -kListBelowCentre}, .name = "hundred.history.list"}, kList);
  const std::string win = poker::text("HUNDRED", "WIN"), loss = poker::text("HUNDRED", "LOSE");
  for (std::size_t n = 0; n < newestFirst.size(); ++n) {
    const auto& record = newestFirst[n];
    room::Node& row = rows.addRow({kList.width, kRowHeight}, base::fill("hundred.history.%s", n + 1));
    if (n == 0) row.add<Sprite>({.at = {kList.width / 2, kRowHeight / 2}}, kNewest);
    const int won[] = {record.spade, record.heart, record.club, record.diamond};
    for (std::size_t suit = 0; suit < kSuits.size(); ++suit) {
      auto& mark = row.add<Sprite>(
          {.at = {kList.width / 2 + kMarkX[suit], kRowHeight / 2},
           .name = base::fill("hundred.history.%s.%s", n + 1, suit + 1)},
          won[suit] == 1 ? "image/hundredroom/history_win_big.png" : "image/hundredroom/history_lose_big.png");
      mark.add<Label>({.at = mark.center()}, won[suit] == 1 ? win : loss,
                      engine::LabelStyle{.size = 18, .maxWidth = 44});
    }
  }
  // Belongs to the panel and not to the first row, so it stays put when the list scrolls.
  panel.add<Sprite>({.at = kNewMarkAt, .z = 2, .name = "hundred.history.new"}, kNewMark);
}

}  // namespace hundred
