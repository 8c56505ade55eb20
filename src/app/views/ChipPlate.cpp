/*
 * Lays a coin, a plus sign and a label on a plate; the amount is read from the player at
 * construction and again only when updateChips() is called, so the owner has to call it after a
 * change of balance.
 */
#include "app/views/ChipPlate.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Label.h"
#include "ui/Res.h"

namespace app {
namespace {

// From the plate's bottom left corner.
constexpr ui::Vec2 kCoinAt{21, 21}, kPlusAt{35, 10}, kChipsAt{54, 21};
constexpr float kTextSize = 28, kTextRoom = 106;

}  // namespace

ChipPlate::ChipPlate(ui::Color textColor)
    : Sprite(Res::Hall_top_text_bg),
      chips_(add<ui::Label>(
          {.at = kChipsAt, .anchor = ui::anchors::kLeft}, "",
          engine::LabelStyle{.size = kTextSize, .color = textColor, .bold = true, .maxWidth = kTextRoom})) {
  add<Sprite>({.at = kCoinAt}, Res::Hall_top_coin_new);
  add<Sprite>({.at = kPlusAt}, Res::Hall_top_coin_add);
  updateChips();
}

void ChipPlate::updateChips() { chips_.setText(MoneyUtil::splitMoney(qv().player.getMoney())); }

}  // namespace app
