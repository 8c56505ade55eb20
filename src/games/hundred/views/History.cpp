#include "games/hundred/views/History.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "room/popups/SidePanel.h"
#include "ui/UIButton.h"

namespace hundred {
namespace {

using room::Sprite;

constexpr std::string_view kButton = "image/hundredroom/historyButton.png";
constexpr std::string_view kPanel = "image/hundredroom/history_panel.png";
constexpr std::string_view kWin = "image/hundredroom/history_win.png", kLoss = "image/hundredroom/history_lose.png";
constexpr std::array<std::string_view, 4> kSuits{"image/hundredroom/spade.png", "image/hundredroom/heart.png",
                                                 "image/hundredroom/club.png", "image/hundredroom/diamond.png"};
constexpr float kWidth = 260, kTop = 360 - 56, kRowHeight = 40, kColumn = 52;
constexpr std::size_t kRows = 14;

}  // namespace

History::History(const std::deque<protocol::hundred::Record>& records) : records_(records) {
  add<ui::UIButton>({.name = "hundred.history"},
                    ui::UIButton::Options{.normal = kButton, .popModel = true, .callback = [this] { open(); }});
}

void History::open() {
  auto& panel = ui::show<room::SidePanel>(
      room::SidePanel::Options{.name = "hundred.historyPanel", .width = kWidth, .background = kPanel});
  for (int suit = 0; suit < 4; ++suit) {
    panel.add<Sprite>({.at = {kColumn * (static_cast<float>(suit) - 1.5f), kTop}, .scale = 0.42f}, kSuits[suit]);
  }
  std::size_t row = 0;
  for (auto record = records_.rbegin(); record != records_.rend() && row < kRows; ++record, ++row) {
    const int won[] = {record->spade, record->heart, record->club, record->diamond};
    const float y = kTop - kRowHeight * static_cast<float>(row + 1);
    for (int suit = 0; suit < 4; ++suit) {
      panel.add<Sprite>({.at = {kColumn * (static_cast<float>(suit) - 1.5f), y},
                         .name = base::fill("hundred.history.%s.%s", row + 1, suit + 1)},
                        won[suit] == 1 ? kWin : kLoss);
    }
  }
}

}  // namespace hundred
