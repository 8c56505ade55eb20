#pragma once

#include <functional>

#include "base/Json.h"
#include "base/Lifetime.h"

namespace hall {

// Shows the popups that follow a sign-in, each when the one before it has closed. The entries live in Const: when a
// lobby or a room sweeps a popup away, the rest wait for the player's return to the hall.
class LoginPopupQueue {
 public:
  LoginPopupQueue(const base::Owner& hall, std::function<void()> onEnd);

  void start(const base::Json& entries);
  // Goes on with the entries that were left waiting, if there are any.
  void resume();
  // The popup on show is done.
  void advance();
  // Whether the gift bag is on show or still to come.
  bool holdsGiftBag() const;

 private:
  void showLoginNextPop();
  // False when nothing was opened.
  bool show(const base::Json& entry);

  base::Lifetime lifetime_, nextStep_{base::Owner(lifetime_)};
  std::function<void()> onEnd_;
};

}  // namespace hall
