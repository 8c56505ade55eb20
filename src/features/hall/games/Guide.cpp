/*
 * Covers the screen with a shade and builds a second big tile at the same place as the real one,
 * with a pulsing frame and a hand that taps in a loop. The copy's two actions are wrapped so that
 * using either also removes the guide.
 */
#include "features/hall/games/Guide.h"

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"
#include "ui/Res.h"

namespace hall {
namespace {

using namespace engine::actions;
using ui::Vec2;

constexpr Vec2 kHandFromTile{235, -46}, kHandStroke{12, -24};
constexpr float kFrameSqueeze = 0.985f, kHandSwell = 1.17f;
constexpr base::Seconds kFramePulse = 0.39s, kHandTap = 0.32s;

}  // namespace

Guide::Guide(int gameId, Vec2 tileAt, const TileActions& actions) {
  setName("hall.guide");
  add<ui::NineSlice>({.at = engine::screen().center()}, Res::Common_half_tran, engine::screen().size);

  // The action is copied, since the wrapper is called long after the constructor has returned.
  // Removal comes last because nothing here may use the guide after it.
  const auto thenLeave = [this](const std::function<void(int)>& action) {
    return [this, action](int chosen) {
      action(chosen);
      removeFromParent();
    };
  };
  auto& tile = add<GameTile>({.at = tileAt}, gameId, GameTile::Form::big,
                             TileActions{thenLeave(actions.quickStart), thenLeave(actions.showRooms)});
  // The copy gets names of its own, so that a search by name can tell it from the tile underneath.
  tile.setName("guide.tile");
  tile.renameRoomsButton("guide.rooms");
  if (Node* hot = tile.find("badge.hot")) hot->setVisible(false);
  tile.add<ui::Sprite>({.at = tile.center()}, Res::hall_light_frame)
      .run(forever(sequence(scaleTo(kFramePulse, kFrameSqueeze), scaleTo(kFramePulse, 1))));

  // For a tile at (123, 464) the hand rests at (358, 418) and strokes to (370, 394), growing on
  // the way out and shrinking on the way back.
  const Vec2 handAt = tileAt + kHandFromTile;
  add<ui::Sprite>({.at = handAt}, Res::hall_guide_hand)
      .run(forever(sequence(spawn(scaleTo(kHandTap, kHandSwell), moveTo(kHandTap, handAt + kHandStroke)),
                            spawn(scaleTo(kHandTap, 1), moveTo(kHandTap, handAt)))));
}

}  // namespace hall
