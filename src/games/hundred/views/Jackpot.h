#pragma once

#include <functional>
#include <string>

#include "base/Time.h"
#include "protocol/messages/Hundred.h"
#include "room/Types.h"
#include "ui/Panel.h"

namespace app {
class Avatar;
}

namespace hundred {

using room::Vec2;

// The face, sign and name of a player whom the jackpot names, filled in when the server has told who it is.
struct Winner {
  app::Avatar& avatar;
  room::Sprite* gender = nullptr;
  room::Label& name;

  // Asks for the player's name, icon, gender and login type, and then runs `then`; nothing for uid 0.
  void lookUp(int uid, const base::Owner& owner, std::function<void()> then = {});
};

// The jackpot's news, from a tap on its button: the pot, the last best winner and the room's prize table.
class PotPopup : public ui::Panel {
 public:
  static constexpr std::string_view kName = "PotPopup";

  // `prizes` is the room row's `prize`: entries of a type and its share, "type:share,type:share".
  PotPopup(const protocol::hundred::PotInfo& info, const std::string& prizes);

 private:
  void onShowed() override;
  void onClearPopup() override;

  int bestWinUid_ = 0;
  Winner bestWinner_;
};

// The jackpot paid out in the game: the game's best winner and the own share. It closes by itself once it has stood a
// while, or at a tap beside it, and then says so once.
class JackpotWon : public ui::Panel {
 public:
  static constexpr std::string_view kName = "hundred.jackpot";
  // From its start until it closes itself.
  static constexpr base::Seconds kShown = 2.95s;

  JackpotWon(const protocol::hundred::GameOver& over, std::function<void()> onClosed);

 private:
  void onClearPopup() override;

  room::Node& content_;
  Winner winner_;
  std::function<void()> onClosed_;
};

}  // namespace hundred
