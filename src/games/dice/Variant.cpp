/*
 * Holds the fixed settings of the Hi-Lo and fish-prawn-crab tables and turns a game id into one of
 * them. The views keep references or pointers to these constants, which live as long as the
 * program. The rest converts design offsets, counted from the centre, the top centre or the bottom
 * right corner, to points on the actual screen.
 */
#include "games/dice/Variant.h"

#include "engine/Services.h"

namespace dice {
namespace {

constexpr int kHiLoGame = 600, kFishPrawnCrabGame = 200, kGoldOffset = 10'000;
// The side columns' distance from the edge of a 16:9 screen.
constexpr float kHiLoSide = 578, kCrabSide = 590;

// Fields not named here keep the defaults in the struct, which are Hi-Lo's behaviour, so a changed
// default changes this table.
const Variant kHiLo{
    .gameId = kHiLoGame,
    .rules = rules::dice::Variant::HiLo,
    .roomName = "DiceRoomScene",
    .lobbyName = "DiceLobbyScene",
    .background = "platform/image/diceyxxroom/room_bg_normal.jpg",
    .goldBackground = "platform/image/diceyxxroom/room_bg.jpg",
    .areas = "image/diceyxxroom/areas.png",
    .music = Audio::DICE_MUSIC,
    .chatPhrases = "DICECHAT",
    .roomUpdate = app::events::DICE_ROOM_UPDATE,
    .seats = {{{208, 300},
               {366, 300},
               {kHiLoSide, 146},
               {kHiLoSide, -16},
               {-520, -300},
               {-kHiLoSide, -16},
               {-kHiLoSide, 146},
               {-363, 300},
               {-204, 300}}},
    .chipButtons = {{{-850, 62}, {-710, 62}, {-570, 62}, {-430, 62}}},
    .repeatButton = {-235, 62},
};

const Variant kFishPrawnCrab{
    .gameId = kFishPrawnCrabGame,
    .rules = rules::dice::Variant::FishPrawnCrab,
    .roomName = "YXXRoomScene",
    .lobbyName = "YxxLobbyScene",
    .background = "image/diceroom/room_bg.jpg",
    .areas = "image/yxxroom/yxx_room_bg.png",
    .music = Audio::YXX_MUSIC,
    .chatPhrases = "DICECHAT",
    .roomUpdate = app::events::YXX_ROOM_UPDATE,
    .betsOnTouchDown = false,
    .hasBetLimit = false,
    .hidesFreeSeats = false,
    .sitRequest = room::SitRequest::anySeat,
    .hasStreaks = false,
    .hasDoubling = false,
    .hasOverlay = false,
    .amountsOnPlates = true,
    .seats = {{{218, 309},
               {363, 309},
               {kCrabSide, 122},
               {kCrabSide, -20},
               {-354, -285},
               {-kCrabSide, -20},
               {-kCrabSide, 122},
               {-363, 309},
               {-218, 309}}},
    .chipButtons = {{{-861, 54}, {-720, 54}, {-594, 54}, {-466, 54}}},
    .repeatButton = {-308, 57},
};

}  // namespace

const Variant& hiLo() { return kHiLo; }
const Variant& fishPrawnCrab() { return kFishPrawnCrab; }

// The remainder drops the gold offset: 10'200 and 200 both give fish-prawn-crab. An id that
// matches neither game falls back to Hi-Lo.
const Variant& variantOf(int gameId) { return gameId % kGoldOffset == kFishPrawnCrabGame ? kFishPrawnCrab : kHiLo; }

Vec2 seatPoint(const Variant& variant, room::Place place) {
  // Places count from 1 and the array from 0; at() throws for a place outside 1 to 9.
  const Vec2 offset = variant.seats.at(number(place) - 1);
  const float halfWidth = engine::screen().size.width / 2;
  // The exact float comparison below works because the seat tables use these same constants; a
  // side seat given another x would stay put on a narrow screen.
  const float side = variant.rules == rules::dice::Variant::HiLo ? kHiLoSide : kCrabSide;
  const float edge = engine::kDesignWidth / 2 - side;  // from the edge of a 16:9 screen
  // Only a narrower screen pulls the side columns in; a wider one keeps them beside the table.
  if (std::abs(offset.x) == side && halfWidth < engine::kDesignWidth / 2) {
    // With half a screen 40 units narrower than the design, Hi-Lo's right column moves from 578 to
    // 538 and the left one from -578 to -538, which keeps the gap to the edge.
    return fromCentre({offset.x > 0 ? halfWidth - edge : edge - halfWidth, offset.y});
  }
  return fromCentre(offset);
}

Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }
Vec2 fromBottomRight(Vec2 offset) { return Vec2{engine::screen().right(), 0} + offset; }
Vec2 fromTopCentre(Vec2 offset) { return Vec2{engine::screen().center().x, engine::screen().top()} + offset; }

}  // namespace dice
