#pragma once

#include <string>
#include <vector>

#include "room/RoomStyle.h"
#include "room/Types.h"
#include "ui/CornerPopup.h"

namespace ui {
class EditBox;
}

namespace room {

// The ready-made phrases in a section of the market's texts.
std::vector<std::string> chatPhrases(std::string_view section);

// A room's chat: phrases and a text input on one tab, and on the other what had been said when it opened. A line shows
// at the table only when the server relays it.
class RoomChatPopup : public ui::CornerPopup {
 public:
  RoomChatPopup(RoomSkin skin, std::vector<std::string> phrases);

 private:
  enum class Lines { phrases, history };

  void addTabs();
  void addList(Node& page, Lines kind, std::vector<std::string> lines);
  ui::EditBox& addInput();
  void sendTyped();
  void send(const std::string& text);

  RoomSkin skin_;
  Node& phrasePage_;
  Node& historyPage_;
  ui::EditBox& input_;
};

}  // namespace room
