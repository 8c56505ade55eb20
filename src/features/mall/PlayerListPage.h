#pragma once

#include "app/UserInfo.h"
#include "ui/Types.h"

namespace ui {
class PagedList;
}

namespace mall {

// A mall's tab that lists players, page by page, under a heading row.
class PlayerListPage : public ui::Node {
 public:
  explicit PlayerListPage(std::string emptyText);

  void loadIfEmpty();

 protected:
  virtual void requestPage(int page, const base::Owner& owner) = 0;

  // Both place their children from the middle of their left edge.
  ui::Node& heading() { return heading_; }
  ui::Node& addRow(std::string_view name);
  ui::PagedList& list() { return list_; }

  // An avatar that opens the player's card.
  static void addAvatar(ui::Node& row, float x, int uid, const app::UserInfo& player);
  // The gender sign, and after it the name.
  static void addName(ui::Node& row, float x, int gender, std::string name);

 private:
  ui::Node& heading_;
  ui::PagedList& list_;
};

}  // namespace mall
