/*
 * Draws one gold lobby tab from a room list: up to three level tiles with stake and least carry,
 * then the online count, or a coming-soon picture when the tab has nothing to offer.
 * showRoomList() clears the node and rebuilds it, so it can be called again with a newer list.
 * postOnline() fetches the count separately and needs the label that showRoomList() makes. The
 * count is stored beside the label and so survives a rebuild.
 */
#include "features/hall/gold/GoldLevels.h"

#include <algorithm>

#include "app/GameCatalogue.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/net/WebApi.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/hall/gold/GoldAmount.h"
#include "lobby/Levels.h"
#include "ui/NumberImage.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace hall {
namespace {

using base::Json;
using engine::LabelStyle;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

constexpr int kShownLevels = 3;
constexpr float kTilePitch = 291, kTileY = 40, kCarryY = -138;
constexpr Vec2 kPeopleAt{-30, -216}, kOnlineAt{-8, -216}, kComingSoonArtAt{0, 20}, kComingSoonAt{0, -130};
constexpr std::string_view kComingSoonArt = "image/lobby/gold_coming_soon.png";

constexpr std::string_view kDigits = "image/lobby/gold_num%s.png", kUnit = "platform/image/lobby/gold_numbtc.png";
constexpr float kStakeRoom = 180, kStakeScale = 0.7f, kStackedStakeScale = 0.66f;
constexpr Vec2 kStackedStakeAt{0, 7}, kStackedUnitAt{0, -32};
constexpr float kWideGap = 10, kUsualGap = 4, kNarrowGap = 1;

// The Indonesian market's numbers are longer, so the unit goes below them.
void addStackedStake(ui::Node& tile, const std::string& text) {
  auto& stake = tile.add<ui::NumberImage>(
      {.at = tile.center() + kStackedStakeAt, .anchor = ui::anchors::kCenter, .name = "level.stake"}, kDigits);
  stake.setNumber(text, text.size() >= 4 ? kNarrowGap : kUsualGap);
  // Long numbers shrink to fit and short ones are not enlarged: at a width of 400 the scale is 180
  // / 400 = 0.45, at 200 it stays 0.66.
  stake.setScale(std::min(kStackedStakeScale, kStakeRoom / stake.width()));
  tile.add<Sprite>({.at = tile.center() + kStackedUnitAt, .scale = kStackedStakeScale}, kUnit);
}

void addStakeWithUnit(ui::Node& tile, const std::string& text) {
  // The unit counts as one more glyph. "5" makes two and gets the wide gap of 10, "50" makes three
  // and gets 4, and "500" makes four and gets 1.
  const std::size_t glyphs = text.size() + 1;
  const float gap = glyphs >= 4 ? kNarrowGap : glyphs <= 2 ? kWideGap : kUsualGap;
  auto& stake =
      tile.add<ui::NumberImage>({.at = tile.center(), .anchor = ui::anchors::kCenter, .name = "level.stake"}, kDigits);
  stake.setNumber(text, gap);
  auto& unit = stake.add<Sprite>({.at = {stake.width() + gap, stake.center().y}, .anchor = ui::anchors::kLeft}, kUnit);
  // The unit is a child of the number, so they scale together. Widening the number's box to the
  // unit's right edge makes the centre anchor and the fit below apply to the pair; without it the
  // unit would hang out to the right.
  stake.setSize({unit.box().right(), stake.height()});
  stake.setScale(std::min(kStakeScale, kStakeRoom / stake.width()));
}

// Takes the counts keyed by level or as a plain list; an empty reply adds up to 0.
std::int64_t sumOf(const Json& counts) {
  std::int64_t sum = 0;
  for (const auto& [level, count] : counts.members()) sum += count.asInt();
  for (const Json& count : counts.items()) sum += count.asInt();
  return sum;
}

}  // namespace

void GoldLevels::showRoomList(const app::RoomList& list) {
  removeAllChildren();
  const auto levels = list.levels(tab_.gameId);
  // A closed tab, or a game that the list does not carry, ends here without an online label.
  if (!tab_.open || !list.lists(tab_.gameId)) return setComingsoonGame();

  const int count = std::min(static_cast<int>(levels.size()), kShownLevels);
  // Centres the row for any count: three levels stand at -291, 0 and 291, two at -145.5 and 145.5.
  // Numbers in the names start at 1.
  for (int index = 0; index < count; ++index)
    addLevel(levels[index], index + 1, (index - (count - 1) / 2.f) * kTilePitch);
  if (count > 0) add<Sprite>({.at = kPeopleAt}, Res::lobby_people_num);
  // Starts with the last count fetched, so a rebuild does not blank it while a new request is out.
  onlineText_ = add<Label>({.at = kOnlineAt, .anchor = ui::anchors::kLeft, .name = "gold.online"}, onlineCount_,
                           LabelStyle{.size = 23, .color = ui::palette::kBody});
}

void GoldLevels::setComingsoonGame() {
  add<Sprite>({.at = kComingSoonArtAt}, kComingSoonArt);
  add<Label>({.at = kComingSoonAt, .name = "gold.comingSoon"}, poker::text("GOLD", "COMESOON"),
             LabelStyle{.size = 30, .color = ui::palette::kGold, .bold = true});
}

void GoldLevels::addLevel(const app::RoomLevel& level, int number, float x) {
  auto& tile = add<ui::UIButton>({.at = {x, kTileY}, .name = base::fill("lobby.level.%d", number)},
                                 {.normal = Res::lobby_gold_item, .popModel = true});
  // Of a game that is not built in there is neither a stake to show nor a room to enter.
  if (const app::Game* game = qv().games.find(tab_.gameId)) {
    const std::string stake = goldText(lobby::stakeOf(level, *game));
    qv().settings.LANG == app::LANG_ID ? addStackedStake(tile, stake) : addStakeWithUnit(tile, stake);
    // The level is copied into the tap's action, which may run after the list passed to
    // showRoomList() is gone.
    tile.setParam([gameId = tab_.gameId, level] { lobby::goToRoom(gameId, level); });
  }
  // A closed level still shows its stake. The cover and the lock are added after it so that they
  // lie on top, and the tile takes no touch.
  if (level["open"].asInt() != 1) {
    tile.setTouchEnabled(false);
    tile.add<Sprite>({.at = tile.center()}, Res::lobby_gold_item_black);
    tile.add<Sprite>({.at = tile.center(), .name = "level.lock"}, Res::lobby_gold_item_lock);
  }

  // The carry plate is a child of this node and not of the tile, so a closed level's cover leaves
  // it readable.
  auto& carry = add<Sprite>({.at = {x, kCarryY}}, Res::lobby_least_take_bg);
  carry.add<Label>({.at = carry.center(), .name = "level.carry"},
                   base::fill(poker::text("DICELOBBY", "MAXCARRY"), goldText(level.leastTake())),
                   LabelStyle{.size = 20, .color = ui::palette::kGold, .bold = true, .maxWidth = 180});
}

void GoldLevels::postOnline() {
  if (!onlineText_) return;
  qv().web.call("Room-getOnline", {{"gid", tab_.gameId}}).then(*this, [this](const Json& info) {
    // A reply that is no table leaves the last count in place.
    if (!info.isTable()) return;
    onlineCount_ = std::to_string(sumOf(info));
    // The label is checked again because the node may have been rebuilt between the request and
    // the reply. The count is stored either way, for the next label.
    if (onlineText_) onlineText_->setText(onlineCount_);
  });
}

}  // namespace hall
