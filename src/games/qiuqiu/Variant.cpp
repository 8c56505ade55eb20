/*
 * Holds the two tables of settings, one for each game, and turns their offsets into points on the
 * scene. Seats and the table's top read a Variant rather than ask which game is played, so a
 * difference between the games belongs in these tables. Positions are kept relative to the
 * screen's centre or to a seat, and become scene points when onScreen or fromCentre is called. A
 * point worked out earlier therefore doesn't follow a later change of the screen's size.
 */
#include "games/qiuqiu/Variant.h"

#include <algorithm>

#include "engine/Services.h"
#include "protocol/Tables.h"

namespace qiuqiu {
namespace {

// Seven places clockwise from the top right; the own seat turns to place 3 and stands a little left of it.
Variant makeQiuQiu() {
  // The list of spots is indexed by place, so it needs as many entries as there are seats, here 0
  // to 6. With firstDeal at 3 the last deal brings piece 4, which completes the two pairs. The
  // sign of a spot's pieces.x also tells the seat on which side its gift and chat go.
  return {.gameId = 800,
          .name = "qiuqiu",
          .roomName = "QiuqiuRoomScene",
          .lobbyName = "QiuqiuLobbyScene",
          .commands = &protocol::QIUQIU_SOCKET_PROTOCOL,
          .pieces = Pieces::tiles,
          .seats = 7,
          .ownPlace = Place{3},
          .firstDeal = 3,
          .ownDealStep = 41,
          .arranges = true,
          .handTypes = 4,
          .spots = {{{282, 270}, {60, -18}, {0, -104}, {-74, -103}, 143, 1},
                    {{522, 102}, {-60, -18}, {-114, -64}, {-189, -64}, 175, 1.25f, true},
                    {{341, -175}, {60, -18}, {0, 83}, {-74, 82}, 214, 1},
                    {{0, -170}, {60, -18}, {0, 83}, {74, 85}, -90, 0.5f},
                    {{-343, -175}, {60, -18}, {0, 83}, {72, 85}, -33, 1},
                    {{-523, 100}, {60, -18}, {114, -64}, {186, -63}, 4, 1.25f, true},
                    {{-281, 270}, {60, -18}, {0, -104}, {73, -104}, 39, 1}},
          .ownSpot = Spot{{-81, -170}, {86, -25}, {0, 97}, {-90, 80}, -70, 0.6f},
          .pots = {{0, 88}, {130, 88}, {-130, 88}, {-130, 37}, {0, 37}, {130, 37}},
          .dealerAt = {2, 271},
          .deck = {119, 165},
          .background = "image/qiuqiuroom/room_bg.jpg",
          .goldBackground = "image/qiuqiuroom/gold_room_bg.jpg",
          .title = "platform/image/qiuqiuroom/table_title.png",
          .goldEmblem = "platform/image/qiuqiuroom/desk_gold_icon.png",
          .chart = "platform/image/qiuqiuroom/cardtype.png",
          .typeImage = "platform/image/qiuqiuroom/type_%s.png",
          .lobbyTitle = "platform/image/lobby/lobby_qiuqiu_title.png",
          .chartSize = {449, 585},
          .rules = "platform/image/qiuqiuroom/rule_content.png",
          .chatPhrases = "QIUQIUCHAT",
          .rulesRow = room::RulesRow::cardTypes,
          .blindsAt = {8, 0}};
}

// Nine places clockwise from the top right; the own seat turns to place 4, the bottom centre.
Variant makeSangong() {
  // Without an ownSpot the own seat uses spots[4] like any other player. With firstDeal at 2 the
  // last deal brings card 3, and with no rules picture that field stays empty.
  return {.gameId = 1000,
          .name = "sangong",
          .roomName = "SangongRoomScene",
          .lobbyName = "SangongLobbyScene",
          .commands = &protocol::SANGONG_SOCKET_PROTOCOL,
          .pieces = Pieces::cards,
          .seats = 9,
          .ownPlace = Place{4},
          .firstDeal = 2,
          .ownDealStep = 10,
          .arranges = false,
          .handTypes = 5,
          .spots = {{{242, 269}, {62, -20}, {0, -104}, {-74, -103}, 139, 1},
                    {{472, 171}, {-62, -20}, {-114, -64}, {-189, -64}, 166, 1.25f, true},
                    {{542, -9}, {-62, -20}, {-133, 13}, {-209, 13}, 187, 1, true},
                    {{332, -173}, {62, -20}, {0, 83}, {-74, 82}, 214, 1},
                    {{0, -169}, {62, -20}, {0, 98}, {74, 96}, -90, 0.5f},
                    {{-331, -175}, {62, -20}, {-2, 84}, {72, 85}, -35, 1},
                    {{-541, -10}, {62, -20}, {132, 14}, {205, 15}, -7, 1.25f, true},
                    {{-472, 171}, {62, -20}, {114, -64}, {186, -63}, 14, 1, true},
                    {{-241, 269}, {62, -20}, {0, -104}, {73, -104}, 40, 0.6f}},
          .pots = {{0, 92}, {-130, 92}, {130, 92}, {-130, 43}, {0, 43}, {130, 43}, {-130, -6}, {0, -6}},
          .dealerAt = {2, 271},
          .deck = {119, 165},
          .background = "image/sangongroom/room_bg.jpg",
          .goldBackground = "image/sangongroom/gold_room_bg.jpg",
          .title = "platform/image/sangongroom/table_title.png",
          .goldEmblem = "platform/image/sangongroom/desk_gold_icon.png",
          .chart = "platform/image/sangongroom/cardtype.png",
          .typeImage = "platform/image/sangongroom/type_%s.png",
          .lobbyTitle = "platform/image/lobby/lobby_sangong_title.png",
          .chartSize = {449, 585},
          .chatPhrases = "QIUQIUCHAT",
          .rulesRow = room::RulesRow::rules,
          .blindsAt = {8, 0}};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so views may keep the
// reference.
const Variant& qiuQiu() {
  static const Variant variant = makeQiuQiu();
  return variant;
}

const Variant& sangong() {
  static const Variant variant = makeSangong();
  return variant;
}

// On a screen narrower than the design the side seats keep their distance from its edge.
Vec2 onScreen(const Spot& spot, Vec2 offset) {
  // With a screen 100 narrower than the design the squeeze is 50: a seat at x 522 moves to 472 and
  // one at -523 to -473, as far from their edges as before. A wider screen gives 0, so seats never
  // move outwards. The extra offset is added unsqueezed.
  const float squeeze = spot.hugsEdge ? std::max(0.f, engine::kDesignWidth - engine::screen().size.width) / 2 : 0;
  return fromCentre(spot.seat + Vec2{spot.seat.x > 0 ? -squeeze : squeeze, 0}) + offset;
}

// The screen is asked on each call, so the result fits its present size.
Vec2 fromCentre(Vec2 offset) { return engine::screen().center() + offset; }

}  // namespace qiuqiu
