#pragma once

#include <string>

#include "protocol/messages/Hundred.h"
#include "room/Types.h"
#include "ui/Panel.h"

namespace hundred {

using room::Vec2;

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
  room::Label& bestWinName_;
};

// The jackpot paid out in the game: the game's best winner and the own share. It goes by itself.
class JackpotWon : public room::Node {
 public:
  explicit JackpotWon(const protocol::hundred::GameOver& over);

 private:
  room::Label& winnerName_;
};

}  // namespace hundred
