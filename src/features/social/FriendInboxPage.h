#pragma once

#include "app/net/WebApi.h"

#include "base/Json.h"
#include "ui/Types.h"

namespace ui {
class UIListView;
}

namespace social {

class FriendPopup;

// The inbox tab: requests for friendship to answer, and chips that friends have given to claim.
class FriendInboxPage : public ui::Node {
 public:
  explicit FriendInboxPage(FriendPopup& popup);

  void reload();

 private:
  app::TimeoutFlag timeouts_;
  void updateFriendMessageList(const base::Json& rows);
  void addRequest(ui::Node& line, int uid);
  void addGift(ui::Node& line, const base::Json& row);
  void onRewardBtnClicked(const base::Json& id);
  // After an answer or a claim: the inbox and the red point again.
  void refreshAll();

  FriendPopup& popup_;
  ui::UIListView& list_;
  ui::Label& empty_;
};

}  // namespace social
