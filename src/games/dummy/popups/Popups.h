#pragma once

#include <functional>
#include <map>

#include "app/UserInfo.h"
#include "protocol/messages/Dummy.h"

// What the Dummy room opens over its table: the result of a game with its score detail, and a player's card.
namespace dummy {

// A finished game as the result draws it.
struct GameEnd {
  protocol::dummy::GameOver over;
  int ownSeat = -1;  // the own server seat, -1 while watching
  int ownUid = 0;
  int firstCard = 0;                     // the game's first card, marked in the score detail
  std::map<int, app::UserInfo> players;  // by uid: who sat at the table, as the seats knew them
};

// What the result asks of the room. The result and its detail call exactly one of them as they close.
struct ResultHooks {
  // CONTINUE: ask for the next game (CLI_DUMMY_REQUEST_READY); the ready button and dial stay hidden.
  std::function<void()> ready;
  // Closed in any other way, including by hideResults(): show the ready button if the own player is seated and not
  // ready, and the room's ready dial while its count-down runs.
  std::function<void()> notReady;
};

// The result: a tile for each seat, the own rank, the next game's count-down, DETAIL and CONTINUE. DETAIL or a tile
// replaces it with the score detail.
void showResult(const GameEnd& end, const ResultHooks& hooks);
// Every seat's melds, hand and flowers with their scores.
void showScoreDetail(const GameEnd& end, const ResultHooks& hooks);
// Closes both, at a game's start and when the server says that the own player is ready.
void hideResults();

// The card of the player at a seat (the own seat too): profile, Dummy statistics, friend button and props.
void openPlayerCard(int uid);

}  // namespace dummy
