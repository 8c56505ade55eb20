#pragma once

#include <cstdint>
#include <string_view>

#include "base/Lifetime.h"
#include "engine/Scene.h"

namespace app {

// Chips that reach the player during a room visit but not from its table are no win of the visit. A credit of a known
// amount is taken off what the visit counts; a purchase, whose amount the delivery does not tell, leaves the visit
// uncounted.
void notePaidDuringVisit(std::int64_t chips);
void notePurchaseDuringVisit();

// The base of the login scene, the hall and the rooms. Making one names the current place and hooks up the back key.
class BaseScene : public engine::Scene {
 public:
  explicit BaseScene(std::string_view name);

  // What follows a room visit, once: after a winning one, the rating prompt and the day's share.
  void outRoomLogic();

  // Rooms answer these for leaveRoom().
  virtual bool isInHand() const { return false; }
  // True holds the player at the table; the room says why.
  virtual bool refusesToLeave() { return false; }
  // Whose lobby the hall reopens afterwards; 0 for none.
  virtual int lobbyAfterLeaving() const;
  // Runs while the room waits for the server to let the player go; renewing it stops the wait.
  base::Lifetime& exitWait() { return exitWait_; }
  // From an exit request to its refusal: an answer to a login that crossed the request must not seat the player again.
  bool isLeaving() const { return isLeaving_; }
  void setLeaving(bool leaving) { isLeaving_ = leaving; }

 protected:
  // Subclasses call this first.
  void onEnterTransitionFinish() override;

 private:
  void showRemarkPopup();
  // After a winning visit: the big-win share dialog, while the day has a share left.
  static void showGameSharePopup(std::int64_t winMoney);
  static bool canShowSharePop();

  base::Lifetime exitWait_;
  bool isLeaving_ = false;
};

}  // namespace app
