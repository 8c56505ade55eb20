#include "features/hall/games/ItemPopup.h"

#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"

namespace hall {
namespace {

using namespace engine::actions;

constexpr std::string_view kShade = "image/hall/more_games_shade.png";
constexpr int kColumns = 3, kRowsAtFullSize = 2;
constexpr ui::Vec2 kFirstAt{-267, 122}, kPitch{266, 243};
constexpr float kRowShift = 11.2f;
// A third row fits once the grid is this much smaller and stands in the middle.
constexpr float kThreeRowScale = 0.92f;
constexpr base::Seconds kFadeIn = 0.2s;

}  // namespace

ItemPopup::ItemPopup(std::span<const int> gameIds, const TileActions& actions)
    : Panel({.name = "ItemPopup",
             .size = {engine::kDesignWidth, engine::kDesignHeight},
             .background = Res::Hall_item_popup_bg,
             .animated = false,
             .shade = kShade}) {
  poker::TouchHelper::onClick(backGround(), [this] { hide(); });
  const auto afterClosing = [this](const std::function<void(int)>& action) {
    return [this, action](int gameId) {
      hide();
      action(gameId);
    };
  };
  const TileActions closing{afterClosing(actions.quickStart), afterClosing(actions.showRooms)};

  const int count = static_cast<int>(gameIds.size());
  ui::Node& grid = add();
  if (count > kColumns * kRowsAtFullSize) {
    grid.setScale(kThreeRowScale);
    grid.setY((kPitch.y - kFirstAt.y) * kThreeRowScale);
  }
  for (int index = 0; index < count; ++index) {
    const int row = index / kColumns, column = index % kColumns;
    const ui::Vec2 step{column * kPitch.x + (row == 1 ? -kRowShift : kRowShift), -row * kPitch.y};
    grid.add<GameTile>({.at = kFirstAt + step}, gameIds[index], GameTile::Form::inPopup, closing);
  }
  setOpacity(0);
  run(fadeIn(kFadeIn));
}

}  // namespace hall
