/*
 * Sets up the Gaple room on top of the shared turn-room scene: the options go to the base, and the
 * constructor then adds the countdown, the table title and the waiting tip.
 */
#include "games/gaple/GapleRoomScene.h"

#include "core/Services.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/gaple/DiceRes.h"
#include "room/turns/ReadyCountdown.h"
#include "room/views/DominoView.h"
#include "ui/RulePopup.h"

namespace gaple {
namespace {

constexpr float kRulesWidth = 922, kWaitTipHeight = 123;
constexpr engine::LabelStyle kWaitTipStyle{.size = 40, .color = {251, 233, 76}, .bold = true, .maxWidth = 300};

room::RoomOptions roomOptions() {
  return {.name = GapleRoomScene::kName,
          .sheets = {DominoView::kSheet, "gaple_coin_small.sheet", "gaple_coin_small1.sheet"},
          .background = DiceRes::Gaple_room_bg,
          .chatPhrases = "GAPLECHAT",
          .buttons = {.onlineBox = {-66, 66}},
          .hasSmallSlot = true};
}

}  // namespace

// The countdown hangs from nodes_, which must be ready before this member is initialised.
GapleRoomScene::GapleRoomScene()
    : TurnRoomScene(roomOptions()),
      readyCountdown_(nodes_.countdownNode.add<room::ReadyCountdown>({}, DiceRes::Gaple_shuffle)) {
  tableArt().add<Sprite>({.at = engine::screen().center()}, DiceRes::Gaple_table_title);
  addWaitTip();
}

void GapleRoomScene::openRulePop() { ui::show<ui::RulePopup>(DiceRes::Gaple_rule_content, kRulesWidth); }

// Picture and words share one point, centred across the screen, and one parent, so showing or
// hiding notStartTipNode takes both.
void GapleRoomScene::addWaitTip() {
  const Vec2 at{engine::screen().center().x, kWaitTipHeight};
  nodes_.notStartTipNode.add<Sprite>({.at = at}, DiceRes::Gaple_count_down);
  nodes_.notStartTipNode.add<Label>({.at = at}, poker::text("TEXAS", "WAIT_NEXT"), kWaitTipStyle);
}

}  // namespace gaple
