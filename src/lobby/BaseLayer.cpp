/*
 * Gives a lobby layer the size of the screen, a back button and a place name, which is stored on
 * the node and in the app. The button only pushes an event and removes nothing itself.
 */
#include "lobby/BaseLayer.h"

#include "app/BaseScene.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace lobby {
namespace {

constexpr ui::Vec2 kBackAt{61, engine::kDesignHeight - 62};

}  // namespace

BaseLayer::BaseLayer(std::string_view place)
    : Node(engine::screen().size),
      backBtn_(add<ui::UIButton>({.at = kBackAt, .z = 1, .name = "lobby.back"},
                                 {.normal = Res::lobby_back, .popModel = true, .callback = [] {
                                    qv().bus.pushEvent(app::events::EVT_OUT_LOBBY);
                                  }})) {
  setName(place);
  qv().app.name = place;
}

void BaseLayer::outRoomLogic() {
  // The cast gives null when another kind of scene, or none, is running, and the call is then
  // skipped.
  if (auto* scene = dynamic_cast<app::BaseScene*>(qv().director.runningScene())) scene->outRoomLogic();
}

}  // namespace lobby
