#include "features/hall/games/GameTile.h"

#include <algorithm>

#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Particles.h"
#include "features/hall/games/GameIds.h"
#include "ui/Res.h"
#include "ui/Twinkle.h"

namespace hall {
namespace {

using namespace engine::actions;
using namespace games;
using ui::Sprite;
using ui::Vec2;

constexpr std::pair<int, std::string_view> kNames[] = {
    {kFishPrawnCrab, "yxx"}, {kPokDeng, "pokdeng"}, {kTexas, "texas"},    {kDummy, "dummy"},
    {kHiLo, "dice"},         {kGaple, "gaple"},     {kQiuQiu, "qiuqiu"},  {kKing, "king"},
    {kSangong, "sangong"},   {kHundred, "hundred"}, {kGoldLobby, "gold"},
};

constexpr int kFirstEditionGroup = 200, kLastEditionGroup = 1000;

// From the tile's centre.
constexpr Vec2 kBigRoomsAt{196, 64}, kRoomsAt{74, 64}, kLogoAt{-112, 6}, kTitleAt{104, -24};
constexpr Vec2 kBadgeInset{52, 24};  // from the top left corner
constexpr ui::Twinkling kStars[] = {
    {{-186, 58}, 0.7s, 1, 0.7s}, {{-34, 64}, 0.3s, 1, 0.6s}, {{186, -2}, 1.3s, 1, 0.6s}};

constexpr std::string_view kLogo = "image/hall/item/item_logo_%s.png", kStar = "image/hall/item/item_star.png";
constexpr std::string_view kGlitter = "image/hall/item_patical.particles";
constexpr std::string_view kLogoSheet = "image/hall/item/item_anim_500.sheet", kLogoFrame = "#item_anim_500_%s.png";
constexpr int kLogoFrames = 9, kShortestPause = 3, kLongestPause = 6;
constexpr base::Seconds kLogoFrameTime = 0.12s;

std::string_view nameOf(int gameId) {
  const auto found = std::ranges::find(kNames, gameId, &std::pair<int, std::string_view>::first);
  return found == std::end(kNames) ? "" : found->second;
}

// An edition that has no art of its own takes the nearest one's.
int editionGroup() { return std::clamp(qv().consts.GID / 100 * 100, kFirstEditionGroup, kLastEditionGroup); }

std::string artOf(int gameId, GameTile::Form form) {
  const std::string number = std::to_string(gameId) + (gameId == kGaple ? std::to_string(editionGroup()) : "");
  return base::fill(form == GameTile::Form::big ? Res::Hall_center_item_big : Res::Hall_center_item, number);
}

// Two editions leave the first stars out.
std::size_t firstStar() { return editionGroup() == 500 ? 2 : editionGroup() == 600 ? 1 : 0; }

}  // namespace

GameTile::GameTile(int gameId, Form form, const TileActions& actions)
    : UIButton({.normal = artOf(gameId, form),
                .popModel = form != Form::inPopup,
                .callback = [gameId, quickStart = actions.quickStart] { quickStart(gameId); }}) {
  setName(base::fill("tile.%s", nameOf(gameId)));
  const bool big = form == Form::big;
  if (big) addShowpiece(gameId);
  addBadge(gameId);
  if (!big && (gameId == kGoldLobby || gameId == kHundred)) return;

  const int roomsArt = big ? 0 : gameId == kGaple ? editionGroup() : gameId;
  rooms_ =
      &add<UIButton>({.at = center() + (big ? kBigRoomsAt : kRoomsAt), .name = base::fill("rooms.%s", nameOf(gameId))},
                     {.normal = base::fill(Res::Hall_game_item_room, roomsArt),
                      .popModel = form != Form::inPopup,
                      .callback = [gameId, showRooms = actions.showRooms] { showRooms(gameId); }});
}

void GameTile::addShowpiece(int gameId) {
  add<engine::Particles>({.at = center()}, kGlitter);
  if (gameId == kDummy) {
    addAnimatedLogo();
  } else {
    add<Sprite>({.at = center() + kLogoAt}, base::fill(kLogo, gameId));
  }
  add<Sprite>({.at = center() + kTitleAt}, base::fill(Res::Hall_center_item_title_big, gameId));
  for (const ui::Twinkling& star : std::span(kStars).subspan(firstStar())) add<ui::Twinkle>({}, kStar, star, center());
}

void GameTile::addAnimatedLogo() {
  logoSheet_ = engine::Sheet(kLogoSheet);
  playItemOnce(add<Sprite>({.at = center() + kLogoAt}, base::fill(kLogoFrame, 1)));
}

void GameTile::playItemOnce(Sprite& logo) {
  const base::Seconds pause{qv().random.between(kShortestPause, kLongestPause)};
  logo.run(sequence(animate(engine::numberedFrames(kLogoFrame, 1, kLogoFrames), kLogoFrameTime), delay(pause),
                    call([this, &logo] { playItemOnce(logo); })));
}

void GameTile::addBadge(int gameId) {
  const bool isNew = gameId == kPokDeng && qv().settings.LANG == app::LANG_ID;
  if (!isNew && gameId != kGoldLobby) return;
  add<Sprite>({.at = {kBadgeInset.x, height() - kBadgeInset.y}, .name = isNew ? "badge.new" : "badge.hot"},
              isNew ? Res::Hall_item_new : Res::Hall_item_hot);
}

}  // namespace hall
