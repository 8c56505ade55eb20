#pragma once

#include "app/net/WebApi.h"

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class EditBox;
class Panel;
class UIListView;
}  // namespace ui

namespace social {

// The tab for finding friends: players whom the server recommends, and a search by id.
class AddFriendPage : public ui::Node {
 public:
  explicit AddFriendPage(ui::Panel& popup);

  // Empties the list and asks for recommendations.
  void show();

  // The id in a typed text: the first run of digits without its leading zeros, "" for a blank text, nullopt for none.
  static std::optional<std::string> idIn(std::string_view typed);

 private:
  app::TimeoutFlag timeouts_;
  void onChangeFriendBtnClicked();
  void onEdited(const std::string& typed);
  void onSearchBtnClicked();
  void onReply(const base::Json& reply, bool search);
  void updateRecommendFriendList(const base::Json& rows);

  ui::Panel& popup_;
  ui::UIListView& list_;
  ui::Label& empty_;
  ui::EditBox& field_;
  bool searched_ = false;  // the add-tab action
};

}  // namespace social
