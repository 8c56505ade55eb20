#pragma once

#include "core/SchedulerPool.h"
#include "games/gaple/AnimManager.h"
#include "games/gaple/TableNodes.h"
#include "games/gaple/views/SeatView.h"
#include "room/seats/Seats.h"

namespace room {
class AnimManager;
}

namespace gaple {

class TableModel;

// The four seats, with what a game of Gaple shows at them: tile counts, chip flights and rising amounts.
class SeatManager : public room::SeatsOf<SeatView> {
 public:
  SeatManager(const TableNodes& nodes, room::AnimManager& effects);

  void showHandCard(int uid, int count);
  void showHandCards(const TableModel& model);
  void hideHandCards();

  // The ante flies to the pot.
  void playSendChipAnim(int uid);
  void playPass(int uid);
  void passAnim(int fromUid, int toUid);
  void showPassIncome(int uid, std::int64_t amount);
  void gameResultAnim(int uid, std::int64_t change);
  // Drops the amounts that have yet to rise.
  void cancelAmounts() { amounts_.clearAll(); }

 private:
  void playResultAddMoney(int uid, std::int64_t change);

  AnimManager animManager_;
  room::AnimManager& effects_;
  poker::SchedulerPool amounts_{*this};
};

}  // namespace gaple
