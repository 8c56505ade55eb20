#pragma once

#include "base/Json.h"
#include "ui/TabbedDialog.h"

namespace ui {
class PagedList;
}

namespace social {

// The chip rank and the win rank, each paged in up to page 5 under a bar with the player's own place.
class RankListPopup : public ui::TabbedDialog {
 public:
  enum Tab : std::size_t { TAG_WIN, TAG_COIN };

  RankListPopup();

 private:
  struct Board {
    std::string_view command;
    ui::Node* bar;
    ui::PagedList* list;
  };

  void addBoard(Tab tab, std::string_view command, std::string_view name);
  void onShowed() override;
  void onTabSelected(std::size_t index) override;
  void requestPage(Board& board, int page, const base::Owner& owner);
  void addItemInfos(Board& board, const base::Json& rows);
  void updateMyselfTitle(Board& board, const base::Json& myself);

  Board boards_[2];
};

}  // namespace social
