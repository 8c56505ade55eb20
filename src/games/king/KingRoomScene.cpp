/*
 * Puts the King table's screen together: fixed options go to the shared turn scene, then the title
 * and the animated waiting tip are added. The header's member order matters, since the layers must
 * exist before the seats and the controller that are handed them.
 */
#include "games/king/KingRoomScene.h"

#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/king/DiceRes.h"
#include "room/turns/ReadyCountdown.h"
#include "ui/RulePopup.h"

namespace king {
namespace {

using namespace engine::actions;

constexpr float kRulesWidth = 868;
constexpr Vec2 kTitleAt{0, 100}, kWaitTipAt{-15, 104};
constexpr float kDotsHeight = 88, kFirstDot = 190, kDotStep = 10;
constexpr base::Seconds kDotStepTime = 0.5s;
constexpr int kDots = 3;

room::RoomOptions roomOptions() {
  return {.name = KingRoomScene::kName,
          .background = DiceRes::King_room_bg,
          .chatPhrases = "GAPLECHAT",
          .buttons = {.onlineBox = {-66, 66}}};
}

}  // namespace

KingRoomScene::KingRoomScene()
    : TurnRoomScene(roomOptions()),
      countdownNode_(add({.z = 0})),
      readyCountdown_(countdownNode_.add<room::ReadyCountdown>({}, DiceRes::King_shuffle, DiceRes::King_count_down)) {
  tableArt().add<Sprite>({.at = engine::screen().center() + kTitleAt}, DiceRes::Gaple_table_title);
  addWaitTip();
}

void KingRoomScene::openRulePop() { ui::show<ui::RulePopup>(DiceRes::King_rule_content, kRulesWidth); }

// The three dots count up while the tip shows.
void KingRoomScene::addWaitTip() {
  const float cx = engine::screen().center().x;
  Node& tip = nodes_.notStartTipNode;
  tip.add<Sprite>({.at = {cx + kWaitTipAt.x, kWaitTipAt.y}}, DiceRes::King_waiting_to_start);
  std::vector<engine::Action> steps;
  std::vector<Sprite*> dots;
  // The dots start hidden at 190, 200 and 210 right of the centre; the loop below decides which of
  // them show.
  for (int i = 0; i < kDots; ++i) {
    dots.push_back(
        &tip.add<Sprite>({.at = {cx + kFirstDot + kDotStep * static_cast<float>(i), kDotsHeight}, .visible = false},
                         DiceRes::King_waiting_to_start_dian));
  }
  // One step more than there are dots: 0, 1, 2, then 3 dots show for 0.5 s each, so the cycle
  // starts bare and takes 2 s.
  for (int shown = 0; shown <= kDots; ++shown) {
    steps.push_back(call([dots, shown] {
      for (int i = 0; i < kDots; ++i) dots[i]->setVisible(i < shown);
    }));
    steps.push_back(delay(kDotStepTime));
  }
  tip.run(forever(sequence(std::move(steps))));
}

}  // namespace king
