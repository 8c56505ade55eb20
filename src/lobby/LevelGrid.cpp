/*
 * Turns a list of levels into rows of tile buttons. The constructor works out the rows, takes
 * positions from layoutOf and a parent node from addBoard, then walks the levels in order: lookOf
 * picks a tile's picture and colours, fillTile writes its figures, and playEntrance brings it in.
 * The quick-start tile also gets a light that starts to pulse once its entrance is over.
 */
#include "lobby/LevelGrid.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "lobby/Entrance.h"
#include "lobby/Levels.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/ScrollView.h"
#include "ui/UIButton.h"

namespace lobby {
namespace {

using namespace engine::actions;
using app::MoneyUtil::splitMoneyFormat;
using ui::Vec2;

// From the screen's centre to the first tile's, and from one tile to the next.
struct Layout {
  Vec2 first, pitch;
};
constexpr Layout kThreeAcross{{-357, 148}, {345, 260}};
constexpr Layout kDiceThreeAcross{{-350, 148}, {345, 256}};
constexpr Layout kFourAcross{{-443, 148}, {293, 260}};
constexpr float kLoneRowOfFourY = 5;
constexpr int kRowsOnScreen = 2;
constexpr float kWindowTop = 630, kWindowHeight = 516;

struct Tone {
  std::string_view digits;
  ui::Color online;
};
constexpr Tone kBlue{"image/lobby/blue_%s.png", {18, 90, 167}};
constexpr Tone kPurple{"image/lobby/purple_%s.png", {103, 41, 182}};
constexpr Tone kFurtherRows{kBlue.digits, engine::kWhite};

struct Look {
  std::string tile;
  Tone tone;
};
constexpr int kPokerPictures[kRowsOnScreen][3] = {{1, 1, 2}, {3, 4, 4}};

// From a tile's centre.
constexpr Vec2 kStakeAt{10, 5}, kCarryAt{12, -50}, kOnlineAt{-3, -82};
constexpr float kDigitGap = -10, kStakeRoom = 210, kCarryRoom = 220, kOnlineRoom = 110;

constexpr int kBusyLevels = 6, kCrowdPerLevel = 50;
constexpr base::Seconds kPulse = 2s;
constexpr float kPulseFrom = 0.8f, kPulseTo = 1.15f;

Layout layoutOf(const LobbyOptions& options, int rows) {
  if (options.columns == Columns::three) return options.art == TileArt::dice ? kDiceThreeAcross : kThreeAcross;
  return rows > 1 ? kFourAcross : Layout{{kFourAcross.first.x, kLoneRowOfFourY}, kFourAcross.pitch};
}

// Rows and columns count from 0. Rows beyond the second repeat the pictures of one above.
Look lookOf(const LobbyOptions& options, int row, int column) {
  // Four across is settled before the art is looked at: it takes dice pictures 1 to 4, with purple
  // for the last.
  if (options.columns == Columns::four) {
    return {base::fill(Res::lobby_dice_item, column + 1), column < 3 ? kBlue : kPurple};
  }
  if (options.art == TileArt::dice) {
    return {base::fill(Res::lobby_dice_item, column + (row == 0 ? 1 : 4)), row == 0 ? kBlue : kPurple};
  }
  const Tone tone = row == 0 ? kBlue : row == 1 ? kPurple : kFurtherRows;
  // Dominoes show pictures 4 to 6 in row 1 and 1 to 3 in the other rows.
  if (options.art == TileArt::dominoes) return {base::fill(Res::lobby_gaple_item, column + (row == 1 ? 4 : 1)), tone};
  return {base::fill(Res::lobby_poker_item, row < kRowsOnScreen ? kPokerPictures[row][column] : 1), tone};
}

std::string_view lightOf(TileArt art) {
  if (art == TileArt::dominoes) return Res::lobby_gaple_light;
  return art == TileArt::dice ? Res::lobby_dice_light : Res::lobby_poker_light;
}

// The server counts no players for these lobbies: the figure is its `people` and a crowd that thins with the level.
std::int64_t onlineFigure(const app::RoomLevel& level, int number) {
  // Level 1 draws between 250 and 300, level 6 between 0 and 50. Past level 6 the bounds go below
  // zero, -50 to 0 for level 7, and abs turns the draw positive.
  const std::int64_t least = std::int64_t{kBusyLevels - number} * kCrowdPerLevel;
  return std::abs(qv().random.between64(least, least + kCrowdPerLevel)) + level["people"].asInt();
}

void fillTile(ui::Node& tile, const app::RoomLevel& level, int number, const app::Game& game, const Tone& tone) {
  auto& stake = tile.add<ui::NumberImage>(
      {.at = tile.center() + kStakeAt, .anchor = ui::anchors::kBottom, .name = "level.stake"}, tone.digits);
  stake.setNumber(splitMoneyFormat(stakeOf(level, game)), kDigitGap);
  // Only shrinks: a number 280 wide is scaled by 210 / 280 = 0.75, and one that fits keeps its
  // size.
  if (stake.width() > kStakeRoom) stake.setScale(kStakeRoom / stake.width());

  tile.add<ui::Label>({.at = tile.center() + kCarryAt, .name = "level.carry"},
                      base::fill(poker::text("DICELOBBY", "MAXCARRY"), splitMoneyFormat(level.leastTake())),
                      engine::LabelStyle{.bold = true, .maxWidth = kCarryRoom, .shadow = engine::TextShadow{}});

  engine::LabelStyle online{.size = 23, .color = tone.online, .bold = true, .maxWidth = kOnlineRoom};
  if (tone.online == engine::kWhite) online.outline = engine::TextOutline{kBlue.online};
  tile.add<ui::Label>({.at = tile.center() + kOnlineAt, .anchor = ui::anchors::kLeft, .name = "level.online"},
                      std::to_string(onlineFigure(level, number)), online);
}

void playLightAnim(ui::Node& light) {
  light.setVisible(true);
  // Each round starts small and opaque and ends large and clear: halfway, the scale is 0.975 and
  // the opacity about 127.
  light.run(forever(tween(kPulse, [](ui::Node& node, float share) {
    node.setScale(kPulseFrom + (kPulseTo - kPulseFrom) * share);
    node.setOpacity(255 * (1 - share));
  })));
}

}  // namespace

LevelGrid::LevelGrid(const LobbyOptions& options, std::span<const app::RoomLevel> levels, std::size_t quickStart,
                     const OnChosen& onChosen) {
  const int count = static_cast<int>(levels.size()), columns = static_cast<int>(options.columns);
  // Rounds up, so that a part-filled row counts: 7 levels three across give (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Layout layout = layoutOf(options, rows);
  ui::Node& board = addBoard(rows, layout.pitch.y);

  for (int index = 0; index < count; ++index) {
    const int row = index / columns, column = index % columns;
    const Look look = lookOf(options, row, column);
    // Lower rows have a smaller y. In kThreeAcross, index 4 is row 1, column 1, at (-357 + 345,
    // 148 - 260) = (-12, -112).
    const Vec2 at = layout.first + Vec2{column * layout.pitch.x, -row * layout.pitch.y};
    // The button keeps its own copies of the level and of onChosen, because the span and the
    // reference need not outlive this constructor.
    auto& tile = board.add<ui::UIButton>(
        {.at = at, .z = 1, .name = base::fill("lobby.level.%d", index + 1)},
        {.normal = look.tile, .popModel = true, .callback = [onChosen, level = levels[index]] { onChosen(level); }});
    fillTile(tile, levels[index], index + 1, *qv().games.find(options.gameId), look.tone);

    if (std::cmp_not_equal(index, quickStart)) {
      playEntrance(tile);
      continue;
    }
    tile.add<ui::Sprite>({.at = tile.center(), .name = "level.light"}, lightOf(options.art));
    // This second light is the tile's sibling, not its child, so its pulse leaves the tile's scale
    // and opacity alone. The callback holds it by reference, so the light must stay on the board
    // as long as the tile can call back.
    auto& light = board.add<ui::Sprite>({.at = at, .visible = false}, lightOf(options.art));
    playEntrance(tile, {}, [&light] { playLightAnim(light); });
  }
}

// A node whose origin is the screen's centre, until it is scrolled.
ui::Node& LevelGrid::addBoard(int rows, float rowPitch) {
  const ui::Rect screen = engine::screen();
  if (rows <= kRowsOnScreen) return add({.at = screen.center()});
  auto& view = add<ui::ScrollView>({.at = {0, kWindowTop}, .anchor = ui::anchors::kTopLeft, .name = "lobby.levels"},
                                   ui::Size{screen.size.width, kWindowHeight});
  // The window already shows two rows, so only the rest add length: four rows 260 apart give 516 +
  // 2 * 260 = 1036.
  view.setContentLength(kWindowHeight + static_cast<float>(rows - kRowsOnScreen) * rowPitch);
  // Taking off the window's top edge puts the origin back at the screen's centre, so tile
  // positions are the same with and without scrolling.
  return view.content().add({.at = screen.center() - Vec2{0, kWindowTop}});
}

}  // namespace lobby
