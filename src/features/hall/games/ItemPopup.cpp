/*
 * Fills a full-size panel with popup-form tiles for the games it is given and fades it in. Placing
 * depends only on a game's index and the number of games. Both tile actions are wrapped to hide
 * the panel first, and a tap on the background or the back button closes it without a choice.
 */
#include "features/hall/games/ItemPopup.h"

#include <algorithm>

#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"
#include "engine/Sprite.h"

namespace hall {
namespace {

using namespace engine::actions;

constexpr std::string_view kShade = "image/hall/more_games_shade.png";
constexpr std::string_view kTitle = "image/hall/more_games_title.png";
constexpr ui::Vec2 kTitleAt{0, 300}, kBackFromCorner{61, -62};
constexpr int kUsualColumns = 3;
constexpr ui::Vec2 kPitch{266, 243};
constexpr float kRowShift = 11.2f;
constexpr base::Seconds kFadeIn = 0.2s;

// The screen has room for two rows: more than six games widen them, and a lone row stands in the middle.
ui::Vec2 placeOf(int index, int count) {
  // Two games stand at x -133 and 133, and a single one at 0.
  if (count <= kUsualColumns) return {(index - (count - 1) / 2.f) * kPitch.x, 0};
  // Seven games make four columns. Index 3 ends the upper row at 399 + 11.2 = 410.2, and index 4
  // starts the lower one at -410.2; the opposite shifts stagger the rows.
  const int columns = std::max(kUsualColumns, (count + 1) / 2);
  const float x = (index % columns - (columns - 1) / 2.f) * kPitch.x;
  return index < columns ? ui::Vec2{x + kRowShift, kPitch.y / 2} : ui::Vec2{x - kRowShift, -kPitch.y / 2};
}

}  // namespace

ItemPopup::ItemPopup(std::span<const int> gameIds, const TileActions& actions)
    : Panel({.name = "ItemPopup",
             .size = {engine::kDesignWidth, engine::kDesignHeight},
             .background = Res::Hall_item_popup_bg,
             .animated = false,
             .shade = kShade}) {
  poker::TouchHelper::onClick(backGround(), [this] { hide(); });
  add<ui::Sprite>({.at = kTitleAt}, kTitle);
  // A screen wider than the design moves the back button out to its real left edge; a narrower one
  // keeps the design's corner.
  const ui::Vec2 corner{-std::max(engine::screen().size.width, engine::kDesignWidth) / 2, engine::kDesignHeight / 2};
  addClose(corner + kBackFromCorner, Res::lobby_back);

  const auto afterClosing = [this](const std::function<void(int)>& action) {
    return [this, action](int gameId) {
      hide();
      action(gameId);
    };
  };
  const TileActions closing{afterClosing(actions.quickStart), afterClosing(actions.showRooms)};

  const int count = static_cast<int>(gameIds.size());
  for (int index = 0; index < count; ++index) {
    add<GameTile>({.at = placeOf(index, count)}, gameIds[index], GameTile::Form::inPopup, closing);
  }
  // The panel's own animation is switched off above, so the fade is done here and has to start
  // from fully clear.
  setOpacity(0);
  run(fadeIn(kFadeIn));
}

}  // namespace hall
