#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/Routes.h"
#include "app/net/WebApi.h"
#include "base/Json.h"
#include "features/activities/centre/PageViews.h"
#include "ui/Panel.h"

namespace ui {
class UIButton;
class UIListView;
}  // namespace ui

namespace activities {

class ActivityPage;
class GiftCodePage;

// The activity centre: a tab for each of the server's activities and for the gift code, and the page of the one
// selected. The list is loaded once a login; the pages each time they are first chosen in an opening.
class ActivityPopup : public ui::Panel {
 public:
  // Opens on that activity, or on the first; the callback runs once, as soon as the centre starts to close.
  ActivityPopup(std::optional<int> aid, app::Routes::OnClosed closeCallback);

  void gotoItemIndex(std::size_t index);

 private:
  void onShowed() override;
  void onClearPopup() override;

  void requestActivities();
  void setLeftListView();
  void requestActivityDetail(int id, std::size_t index);
  void setRightPage(std::size_t index);
  const base::Json& entry(std::size_t index) const { return list_[index]; }
  ActivityPage* shownPage(int id) const;

  void dealClickEvent();
  void requestBtnClick(int id);
  void requestActivityReward(int id, const base::Json& arg, Settle settle);
  void markClaimed(int id, const base::Json& arg);
  void claimPage(int id, const base::Json& arg);
  bool helpTapAllowed();

  int aid_;
  app::Routes::OnClosed closeCallback_;
  app::TimeoutFlag timeouts_;
  base::Json list_;
  std::map<int, base::Json> activityDetails_;
  std::optional<std::size_t> itemIndex_;
  ui::UIListView& tabList_;
  std::vector<ui::UIButton*> itemBtn_;
  std::vector<ui::Node*> redPoint_;
  std::vector<ui::Node*> activityNodes_;
  ui::Ref<ActivityPage> page_;
  std::optional<base::Seconds> lastHelpClickTime_;
  GiftCodePage& giftCode_;
};

}  // namespace activities
