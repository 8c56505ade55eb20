#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "games/qiuqiu/Types.h"
#include "room/RoomStyle.h"

namespace protocol {
struct CommandTable;
}

namespace qiuqiu {

// What a hand is played with: four dominoes laid out as two pairs, or three playing cards.
enum class Pieces { tiles, cards };

// Where one place of the table puts its things, from the screen's centre unless said.
struct Spot {
  Vec2 seat;
  Vec2 pieces;  // the first face-down piece, from the seat
  Vec2 bet;     // the bet, from the seat
  Vec2 dealer;  // the dealer's button, from the seat
  float lightAngle = 0, lightScale = 1;
  bool hugsEdge = false;  // on a narrow screen it keeps its distance from the edge instead of the centre
};

// The one table of QiuQiu and Sangong and what tells them apart: the seats and their places, the pieces and how many
// are dealt before the last, the art and the words.
struct Variant {
  int gameId = 0;
  std::string_view name;  // of the room, and the prefix of its parts' names
  std::string_view roomName, lobbyName;
  const protocol::CommandTable& (*commands)() = nullptr;
  Pieces pieces = Pieces::tiles;
  int seats = 0;
  Place ownPlace{};
  std::size_t firstDeal = 0;  // pieces, then one more
  float ownDealStep = 10;     // between the points where the own pieces of a deal land
  bool arranges = false;      // the players lay out their tiles as two pairs before the showdown
  int handTypes = 0;          // the pictures of hand types run from 1 to it
  std::vector<Spot> spots;    // by place, from 0
  // The own seat stands apart from the place it has turned to (QiuQiu), with its own bet and button.
  std::optional<Spot> ownSpot;
  std::vector<Vec2> pots;  // from the centre, in the order they fill
  Vec2 dealerAt, deck;     // from the centre
  std::string_view background, goldBackground, title, goldEmblem, chart, typeImage, lobbyTitle;
  Size chartSize;
  std::string_view rules;  // the picture behind the rules button at the top right; none without one
  std::string_view chatPhrases;
  room::RulesRow rulesRow = room::RulesRow::cardTypes;  // how the menu names the chart
  Vec2 blindsAt;                                        // from the title's right end
};

const Variant& qiuQiu();
const Variant& sangong();

// On the scene, for the screen as it is.
Vec2 onScreen(const Spot& spot, Vec2 offset = {});
Vec2 fromCentre(Vec2 offset);

}  // namespace qiuqiu
