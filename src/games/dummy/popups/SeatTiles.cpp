/*
 * Holds what both result popups share: filling a view into a picture's pattern, choosing a rank's
 * picture, looking up a player by uid and writing the words of an empty seat.
 */
#include "games/dummy/popups/SeatTiles.h"

#include <algorithm>

#include "app/Services.h"
#include "app/Util.h"
#include "base/Text.h"
#include "engine/Label.h"
#include "ui/Palette.h"

namespace dummy::tiles {
namespace {

constexpr std::string_view kRanks[] = {"image/dummyroom/rank_1.png", "image/dummyroom/rank_2.png",
                                       "image/dummyroom/rank_3.png", "image/dummyroom/rank_4.png"};
constexpr float kWordsGap = 20;

}  // namespace

std::string pictureOf(std::string_view pattern, int view) { return app::Util::formatVipRes(base::fill(pattern, view)); }

// Ranks outside 1 to 4 are pulled to the nearest end, which keeps the index inside the table: 0
// gives the first picture, 7 the fourth.
std::string_view rankPicture(int rank) { return kRanks[std::clamp(rank, 1, static_cast<int>(std::size(kRanks))) - 1]; }

// find() leaves the map as it is; operator[] would not work on a const one.
app::UserInfo playerOf(const GameEnd& end, int uid) {
  const auto found = end.players.find(uid);
  return found == end.players.end() ? app::UserInfo{} : found->second;
}

void addNoPlayer(Node& tile, Vec2 offset) {
  // The two lines stand 20 above and 20 below this point.
  const Vec2 at = tile.center() + offset;
  tile.add<ui::Label>({.at = at + Vec2{0, kWordsGap}}, poker::text("DUMMY", "NO_PLAYER"),
                      engine::LabelStyle{.size = 28, .bold = true, .shadow = engine::TextShadow{}});
  tile.add<ui::Label>({.at = at - Vec2{0, kWordsGap}}, poker::text("DUMMY", "NO_DATA"),
                      engine::LabelStyle{.size = 22, .color = ui::palette::kBody});
}

}  // namespace dummy::tiles
