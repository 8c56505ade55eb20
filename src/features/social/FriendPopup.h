#pragma once

#include <optional>

#include "ui/TabbedDialog.h"

namespace social {

class FriendListPage;
class AddFriendPage;
class FriendInboxPage;

// The hall's friends: the list with chip gifts and following, finding new friends, and the inbox of requests and gifts.
class FriendPopup : public ui::TabbedDialog {
 public:
  // The tab numbers that openers use.
  static constexpr int TAG_FRIENDLIST = 1, TAG_ADDFRIEND = 2, TAG_REQUESTFRIEND = 3;

  explicit FriendPopup(std::optional<int> defaultIndex);

  void gotoTab(int tab);
  // Asks for the hall's configuration, which says whether gifts wait to be claimed; the popup's badge follows while it
  // is open.
  static void requestRedPoint(ui::Ref<FriendPopup> popup);

 private:
  void onShowed() override;
  void onTabSelected(std::size_t index) override;
  void onClearPopup() override;
  void showBadge();

  std::optional<int> defaultIndex_;
  FriendListPage& friends_;
  AddFriendPage& finder_;
  FriendInboxPage& inbox_;
  ui::Sprite& badge_;
};

}  // namespace social
