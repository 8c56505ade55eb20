#include "games/gaple/views/PotView.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"
#include "games/gaple/RoomViewPosition.h"
#include "room/table/PotView.h"

namespace gaple {
namespace {

constexpr Vec2 kBetAt{0, -48};
constexpr engine::LabelStyle kBetStyle{.size = 24, .color = {24, 176, 161}, .bold = true, .maxWidth = 170};
constexpr float kTotalScale = 0.9f, kTotalWidth = 170;

room::PotLook potLook() {
  return {.plate = DiceRes::Gaple_room_pot_bg,
          .coin = DiceRes::Gaple_room_coin,
          .digits = DiceRes::winNumberPath,
          .coinAt = potCoinPosition() - potPosition(),
          .largest = kTotalScale,
          .widest = kTotalWidth};
}

}  // namespace

PotView::PotView()
    : bet_(add<Label>({.at = kBetAt, .name = "gaple.bet"}, "", kBetStyle)),
      total_(add<room::PotView>({.z = -1, .name = "gaple.pot"}, potLook())) {
  setPosition(potPosition());
  setBetTx(0);
}

void PotView::setBetTx(std::int64_t money) {
  bet_.setText(poker::text("GAPLE", "BET") + ":" + app::MoneyUtil::splitMoney(money));
}

void PotView::setPotTx(std::int64_t money) { total_.setAmount(money); }

}  // namespace gaple
