#pragma once

#include "core/SchedulerPool.h"
#include "games/gaple/TableModel.h"
#include "games/gaple/TableNodes.h"

namespace gaple {

class ChainView;
class DealPile;
class DropHints;
class HandView;
class ResultMarks;
class SeatManager;

// Moves the tiles: from the pile to the players, and from the players to the chain, one flight at a time. It also
// turns the own player's drag into a request to the server.
class BottomManager {
 public:
  BottomManager(const TableNodes& nodes, const TableModel& model, SeatManager& seats);

  void reset();
  // Shows the model's hand and chain at once.
  void restore();
  // Stacks the model's hand and the tiles of these players; dealerCardAnim hands them out.
  void initCards(std::vector<int> uids);
  void dealerCardAnim();

  void beginTurn();
  // Dims the own tiles that may not be played now.
  void showPlayable();
  void checkMyPoker();
  void lay(const PlayedTile& played);
  void fadeChain();
  void showCardRate(int rate);

 private:
  void showDealt(int uid, int count);
  void shakeCard();
  void tipsCard(Domino tile);
  bool touchEndSendCard(Domino tile, Vec2 point);
  void discardAnim(const PlayedTile& played, bool animated);
  std::unique_ptr<DominoView> tileOf(const PlayedTile& played);
  void closeHandSoon();
  void outputFinish();

  const TableModel& model_;
  SeatManager& seats_;
  DropHints& hints_;
  ChainView& chain_;
  DealPile& pile_;
  HandView& hand_;
  ResultMarks& resultMarks_;
  std::vector<int> dealtUids_;
  std::vector<PlayedTile> outputCard_;  // plays that came during a flight
  bool isOutcardAnim_ = false, needShake_ = false;
  poker::SchedulerPool timers_;
};

}  // namespace gaple
