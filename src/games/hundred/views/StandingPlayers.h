#pragma once

#include <vector>

#include "base/Json.h"
#include "room/Types.h"
#include "ui/Dialog.h"

namespace ui {
class PagedList;
}

namespace hundred {

// The players without a seat, as the server lists their uids: how many, and a card for each with avatar, name and
// balance, three to a row. Profiles come a page of 15 uids at a time as the list is scrolled; a page starts after the
// uids already asked for, however many records came back. The cards are for looking only.
class StandingPlayersPopup : public ui::Dialog {
 public:
  static constexpr std::string_view kName = "NoSeatPlayerInfoPopup";
  static constexpr std::size_t kPage = 15;

  explicit StandingPlayersPopup(std::vector<int> uids);

 private:
  void onShowed() override;
  void requestPage(int page, const base::Owner& owner);
  void addCards(const base::Json& records);

  std::vector<int> uids_;
  ui::PagedList& list_;
  std::size_t cards_ = 0;
};

}  // namespace hundred
