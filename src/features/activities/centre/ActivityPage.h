#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "features/activities/centre/PageViews.h"
#include "ui/Types.h"

namespace activities {

// What a page hands back to the centre.
struct PageHooks {
  std::function<void()> act;  // the page button, and the gold ranking's second button
  Claim claim;                // a view's own claim button
  // Whether a tap on the help button may open the help: not too soon after the last one that did, on any page.
  std::function<bool()> helpTapAllowed;
};

// One activity's page in the centre: the server's background, the page button with its label, the rule or help
// control, the progress and goals of a goal page, and the view of its type. It is placed at the popup's centre, and
// everything it draws goes there in the order that its pictures allow.
class ActivityPage : public ui::Node {
 public:
  ActivityPage(const base::Json& record, PageHooks hooks);

  // The page button while a claim of the page is on its way: grey, and deaf to the finger.
  void holdButton();
  // The button's label and state, and the goal marks, as the record now gives them.
  void showState(const base::Json& record);
  // The first label on a button that takes the finger again, after a claim that the page no longer offers.
  void showStart(const base::Json& record);

 private:
  void draw(ui::Picture background);
  void addButton(ui::Picture picture);
  void addView();
  void addRuleButton();
  void addHelpButton(ui::Picture picture);
  void onHelpTap();
  void addProgress();
  void addGoals();
  void showGoalMarks(const base::Json& goals);

  base::Json record_;
  PageHooks hooks_;
  std::array<std::string, 3> labels_;
  ui::Ref<ui::Sprite> button_;
  ui::Ref<ui::Label> label_;
  std::vector<ui::Node*> frames_;
  ui::Vec2 helpOffset_;
};

}  // namespace activities
