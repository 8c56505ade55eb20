#include "games/gaple/views/PotView.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"
#include "games/gaple/RoomViewPosition.h"
#include "ui/NumberImage.h"

namespace gaple {
namespace {

constexpr Vec2 kBetAt{0, -48};
constexpr engine::LabelStyle kBetStyle{.size = 24, .color = {24, 176, 161}, .bold = true, .maxWidth = 170};
constexpr float kTotalScale = 0.9f, kTotalWidth = 170;

}  // namespace

PotView::PotView()
    : bet_(add<Label>({.at = kBetAt, .name = "gaple.bet"}, "", kBetStyle)),
      total_(add<ui::NumberImage>({.anchor = anchors::kCenter, .name = "gaple.pot"}, DiceRes::winNumberPath)) {
  setPosition(potPosition());
  add<Sprite>({.z = -1}, DiceRes::Gaple_room_pot_bg);
  add<Sprite>({.at = potCoinPosition() - potPosition()}, DiceRes::Gaple_room_coin);
  setBetTx(0);
  setPotTx(0);
}

void PotView::setBetTx(std::int64_t money) {
  bet_.setText(poker::text("GAPLE", "BET") + ":" + app::MoneyUtil::splitMoney(money));
}

void PotView::setPotTx(std::int64_t money) {
  total_.setNumber(money);
  total_.setScale(std::min(kTotalScale, kTotalWidth / total_.width()));
}

}  // namespace gaple
