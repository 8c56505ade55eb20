/*
 * Draws one game as a button whose art depends on its id, the tile's form and, for some games, the
 * edition. The big form adds glitter, a logo that may be animated, a title and stars. Badge and
 * rooms button follow from the market's row for the game. Both actions are copied into the button
 * callbacks, so the TileActions passed in need not outlive the constructor.
 */
#include "features/hall/games/GameTile.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "ui/Res.h"
#include "ui/Twinkle.h"
#include "update/UpdateController.h"

namespace hall {
namespace {

using namespace engine::actions;
using ui::Sprite;
using ui::Vec2;

constexpr int kFirstEditionGroup = 200, kLastEditionGroup = 1000;

// From the tile's centre.
constexpr Vec2 kBigRoomsAt{196, 64}, kRoomsAt{74, 64}, kLogoAt{-112, 6}, kTitleAt{104, -24};
constexpr Vec2 kBadgeInset{52, 24};  // from the top left corner
constexpr ui::Twinkling kStars[] = {
    {{-186, 58}, 0.7s, 1, 0.7s}, {{-34, 64}, 0.3s, 1, 0.6s}, {{186, -2}, 1.3s, 1, 0.6s}};

constexpr std::string_view kLogo = "image/hall/item/item_logo_%s.png", kStar = "image/hall/item/item_star.png";
constexpr std::string_view kGlitter = "image/hall/item_patical.particles";
constexpr std::string_view kLogoSheet = "image/hall/item/item_anim_%s.sheet", kLogoFrame = "#item_anim_%s_%s.png";
constexpr int kLogoFrames = 9, kShortestPause = 3, kLongestPause = 6;
constexpr base::Seconds kLogoFrameTime = 0.12s;

// A game that the market does not list has a plain tile.
const update::HallTile& tileOf(int gameId) {
  static constexpr update::HallTile kPlain;
  const update::GameConfig* row = qv().update.conf().rowOf(gameId);
  return row ? row->tile : kPlain;
}

// An edition that has no art of its own takes the nearest one's.
int editionGroup() { return std::clamp(qv().consts.GID / 100 * 100, kFirstEditionGroup, kLastEditionGroup); }

// Art by edition appends the edition's group to the game id. Game 400 with a GID of 437 gives
// group 400 and so the number "400400"; a GID of 1250 is held at group 1000.
std::string artOf(int gameId, GameTile::Form form) {
  const std::string number =
      std::to_string(gameId) + (tileOf(gameId).artByEdition ? std::to_string(editionGroup()) : "");
  return base::fill(form == GameTile::Form::big ? Res::Hall_center_item_big : Res::Hall_center_item, number);
}

// Two editions leave the first stars out.
std::size_t firstStar() { return editionGroup() == 500 ? 2 : editionGroup() == 600 ? 1 : 0; }

}  // namespace

GameTile::GameTile(int gameId, Form form, const TileActions& actions)
    : UIButton({.normal = artOf(gameId, form),
                .popModel = form != Form::inPopup,
                .callback = [gameId, quickStart = actions.quickStart] { quickStart(gameId); }}) {
  const update::HallTile& tile = tileOf(gameId);
  setName(base::fill("tile.%s", tile.key));
  const bool big = form == Form::big;
  if (big) addShowpiece(gameId);
  addBadge(tile.badge);
  // The big form always gets a rooms button, the others only when the market's row asks for it.
  // Without one rooms_ stays null, which is why renameRoomsButton() must not be called on such a
  // tile.
  if (!big && !tile.smallTileOpensLobby) return;

  // The big tile uses art number 0 whatever the game; smaller ones go by edition group or by game
  // id.
  const int roomsArt = big ? 0 : tile.artByEdition ? editionGroup() : gameId;
  rooms_ = &add<UIButton>({.at = center() + (big ? kBigRoomsAt : kRoomsAt), .name = base::fill("rooms.%s", tile.key)},
                          {.normal = base::fill(Res::Hall_game_item_room, roomsArt),
                           .popModel = form != Form::inPopup,
                           .callback = [gameId, showRooms = actions.showRooms] { showRooms(gameId); }});
}

void GameTile::addShowpiece(int gameId) {
  add<engine::Particles>({.at = center()}, kGlitter);
  if (tileOf(gameId).animatedLogo) {
    addAnimatedLogo(gameId);
  } else {
    add<Sprite>({.at = center() + kLogoAt}, base::fill(kLogo, gameId));
  }
  add<Sprite>({.at = center() + kTitleAt}, base::fill(Res::Hall_center_item_title_big, gameId));
  for (const ui::Twinkling& star : std::span(kStars).subspan(firstStar())) add<ui::Twinkle>({}, kStar, star, center());
}

void GameTile::addAnimatedLogo(int gameId) {
  // The sheet is loaded before the first sprite that uses a frame name, and is held in a member so
  // that it lasts as long as the tile.
  logoSheet_ = engine::Sheet(base::fill(kLogoSheet, gameId));
  // Fills in the game and puts the second placeholder back for the frame number: game 400 gives
  // "#item_anim_400_%s.png".
  const std::string frame = base::fill(kLogoFrame, gameId, "%s");
  playItemOnce(add<Sprite>({.at = center() + kLogoAt}, base::fill(frame, 1)), frame);
}

// Plays the nine frames, waits, then starts itself again from the sequence's last step, so the
// calls don't nest. A new pause between 3 and 6 seconds is drawn each round, which a plain repeat
// would not do. The lambda copies the frame name because the caller's string is gone by then; the
// logo can be a reference because the action runs on that very sprite.
void GameTile::playItemOnce(Sprite& logo, const std::string& frame) {
  const base::Seconds pause{qv().random.between(kShortestPause, kLongestPause)};
  logo.run(sequence(animate(engine::numberedFrames(frame, 1, kLogoFrames), kLogoFrameTime), delay(pause),
                    call([this, &logo, frame] { playItemOnce(logo, frame); })));
}

// An empty badge draws nothing, "new" has its own picture, and any other text gets the hot one.
// The node's name keeps the text, and Guide finds "badge.hot" by it.
void GameTile::addBadge(std::string_view badge) {
  if (badge.empty()) return;
  // Heights count from the bottom edge, so the inset from the top is taken off the height.
  add<Sprite>({.at = {kBadgeInset.x, height() - kBadgeInset.y}, .name = base::fill("badge.%s", badge)},
              badge == "new" ? Res::Hall_item_new : Res::Hall_item_hot);
}

}  // namespace hall
