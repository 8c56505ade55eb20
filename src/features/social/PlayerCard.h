#pragma once

#include "app/net/WebApi.h"

#include "app/Routes.h"
#include "base/Json.h"
#include "ui/Panel.h"

namespace social {

// The hall's card of another player: who they are, their balances, level and record, and a friend button.
class PlayerCard : public ui::Panel {
 public:
  // Asks the server for the player's record, and opens the card on it.
  static void request(int uid, app::CardAvatar avatar);

  PlayerCard(base::Json info, app::CardAvatar avatar);

 private:
  void addAvatar(app::CardAvatar avatar);
  void addBalances();
  void addLevel();
  void addStatistics();
  void addFriendButton();
  void askForFriendship(ui::UIButton& button);
  void removeFriend(ui::UIButton& button);

  base::Json info_;
  int uid_;
};

}  // namespace social
