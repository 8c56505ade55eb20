/*
 * Sets up the Dummy table's scene by handing its look, menu and music to TurnRoomScene, and opens
 * the rules on request.
 */
#include "games/dummy/DummyRoomScene.h"

#include "games/dummy/DummyRes.h"
#include "room/turns/ReadyCountdown.h"
#include "ui/Audio.h"
#include "ui/RulePopup.h"

namespace dummy {
namespace {

constexpr float kRulesWidth = 842;

room::RoomOptions roomOptions() {
  return {.name = DummyRoomScene::kName,
          .background = DummyRes::room_bg,
          .goldBackground = DummyRes::vip_room_bg,
          .chatPhrases = "DUMMYCHAT",
          .music = Audio::DUMMY_MUSIC,
          .menu = {.skin = room::RoomSkin::dummy},
          .buttons = {.onlineBox = {-66, 66}},
          .hasSmallSlot = true};
}

}  // namespace

// nodes_ must stay declared before readyCountdown_, which is created inside one of its nodes, and
// before the seats and the controller, which take it by reference.
DummyRoomScene::DummyRoomScene()
    : TurnRoomScene(roomOptions()),
      readyCountdown_(nodes_.countdownNode.add<room::ReadyCountdown>({}, DummyRes::shuffle)) {}

void DummyRoomScene::openRulePop() { ui::show<ui::RulePopup>(DummyRes::rule_dummy, kRulesWidth); }

}  // namespace dummy
