#pragma once

#include "app/net/WebApi.h"

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class Panel;
class PagedList;
}  // namespace ui

namespace social {

// The friends tab: every friend, page by page, with a gift of chips for each once a day.
class FriendListPage : public ui::Node {
 public:
  explicit FriendListPage(ui::Panel& popup);

  // Asks for page 1; its rows replace the list when they come.
  void reload();

 private:
  app::TimeoutFlag timeouts_;
  void requestFriendList(int page, const base::Owner& owner);
  void updateFriendList();
  void onDonateBtnClicked(int uid);
  void markGiven(int uid, bool lowered);

  ui::Panel& popup_;
  ui::PagedList& list_;
  base::Json::Array rows_;
};

}  // namespace social
