/*
 * Draws one activity's page from its server record and keeps the button and goal marks in step
 * with later records. Drawing begins once the background picture is handed over; the page button,
 * help button and goal gifts each wait for a picture of their own, so the button may not exist yet
 * when a new state comes in. `record_` is the shared state: showState and showStart replace it,
 * and later taps and additions read the newest one. The button's text comes from one of two
 * schemes, chosen by the page's type.
 */
#include "features/activities/centre/ActivityPage.h"

#include "app/Services.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/activities/Glory.h"
#include "features/activities/centre/ActivityHelp.h"
#include "features/activities/centre/ActivityList.h"
#include "features/activities/centre/ServerPicture.h"
#include "ui/HelpBubble.h"
#include "ui/Palette.h"
#include "ui/PressTint.h"
#include "ui/Res.h"

namespace activities {
namespace {

using namespace engine::actions;
using base::Json;
using ui::Vec2;

constexpr Vec2 kBackgroundAt{103, -36}, kButtonAt{150, -220}, kProgressAt{174, 85}, kHelpAt{445, 170};
constexpr Vec2 kRuleButtonAt{448, 188}, kLuckyLabelOffset{0, 4};
constexpr std::array<Vec2, 3> kFrames{{{-134, -40}, {102, -40}, {339, -40}}};
// Within a goal frame, from its centre.
constexpr Vec2 kTagAt{0, 86}, kGiftRewardAt{0, -84};
constexpr float kDefaultFontSize = 26, kBob = 10;
constexpr base::Seconds kBobStill = 2s, kBobMove = 0.2s, kBobRest = 0.5s;

// The page's `reward`.
enum State { kOpen = 0, kDone = 1, kToClaim = 2, kTaken = 3 };

// The defaults, an empty text on a live and visible button, also serve a button without a label
// and a `reward` that a scheme has no case for.
struct ButtonState {
  std::string text;
  bool enabled = true, visible = true;
};

bool hasReward(const Json& record) { return record["reward"].toInt().has_value(); }

// Scheme A: news, goal and recharge pages.
ButtonState plainScheme(const Json& record, const std::array<std::string, 3>& labels) {
  // A numeric `reward` settles the button alone; the goals count only without one. A state of 3
  // has no label here and leaves an empty text on a live button.
  if (hasReward(record)) {
    switch (*record["reward"].toInt()) {
      case kOpen:
        return {labels[0]};
      case kDone:
        return {labels[2], false};
      case kToClaim:
        return {labels[1]};
      default:
        return {};
    }
  }
  const Json& goals = record["details"]["desc"];
  // Goals with `can` 2, 1, 0 give the second label, since one can be claimed; 2, 2, 0 give the
  // first.
  if (goals.isArray() && !goals.empty()) return {labels[hasClaimableGoal(goals) ? 1 : 0]};
  if (record["type"].asInt() == kRechargeGoals) return {labels[0]};
  return {};
}

// Scheme B: the lucky-number pages.
ButtonState luckyScheme(const Json& record, const std::array<std::string, 3>& labels) {
  // The labels are used in another order than in scheme A: the second belongs to the open state,
  // the first to `kToClaim`. A missing `reward` becomes -1 and takes the default. The summary page
  // hides its button while open.
  switch (record["reward"].toInt().value_or(-1)) {
    case kOpen:
      return {labels[1], true, record["type"].asInt() != kLuckySummary};
    case kDone:
      return {poker::text("LOTTERY", "STATUS2"), false};
    case kToClaim:
      return {labels[0]};
    case kTaken:
      return {labels[2], false};
    default:
      return {};
  }
}

bool hasPageButton(int type) { return type != kWinners && type != kGoldRanking && type != kAgents; }
bool hasHelpButton(int type) { return !isLuckyNumberPage(type) && type != kWinners && type != kRechargeGoals; }

std::array<std::string, 3> labelsOf(const Json& record) {
  // The record's own labels count only as a full set of three, because the schemes index all
  // three; otherwise the standard texts stand in.
  const Json& own = record["buttonFont"];
  if (own.isArray() && own.size() == 3) return {own[0].asString(), own[1].asString(), own[2].asString()};
  return {poker::text("ACTIVITY", "BUTTONLABLEL1"), poker::text("ACTIVITY", "BUTTONLABLEL2"),
          poker::text("ACTIVITY", "BUTTONLABLEL3")};
}

std::string_view ruleButtonOf(int type) {
  switch (type) {
    case kLuckyDrawDay:
      return Res::hall_activity_rule_1;
    case kLuckySummary:
      return Res::hall_activity_rule_3;
    case kLuckyBanner:
      return Res::hall_activity_type_10_rule;
    default:
      return Res::hall_activity_rule;
  }
}

// The left edge of the rule button, worked out from its picture because the view that needs it is
// added before the button: a picture 60 wide gives 448 - 30 = 418.
float ruleButtonLeft(int type) { return kRuleButtonAt.x - ui::Picture(ruleButtonOf(type)).size().width / 2; }

// One round lasts 2 + 2 x 0.4 + 0.5 = 3.3 seconds. Each dip goes 10 down and 10 up again, so the
// button does not drift however long it runs.
engine::Action bobbing() {
  const auto dip = [] {
    return sequence(moveBy(kBobMove, {0, -kBob}).eased(easeIn(2)), moveBy(kBobMove, {0, kBob}).eased(easeOut(2)));
  };
  return forever(sequence(delay(kBobStill), dip(), dip(), delay(kBobRest)));
}

}  // namespace

// The labels are taken once, from the first record; records passed to showState later do not
// change them. The agents page is finished here without a background, so draw does not run for it.
ActivityPage::ActivityPage(const Json& record, PageHooks hooks)
    : record_(record), hooks_(std::move(hooks)), labels_(labelsOf(record)) {
  if (record_["type"].asInt() == kAgents) {
    addAgentsView(*this);
    return;
  }
  loadServerPicture(*this, record_["image"], [this](ui::Picture background) { draw(background); });
}

void ActivityPage::draw(ui::Picture background) {
  add<ui::Sprite>({.at = kBackgroundAt, .name = "activity.background"}, background);
  const int type = record_["type"].asInt();
  if (hasPageButton(type)) {
    loadServerPicture(*this, record_["button"], [this](ui::Picture picture) { addButton(picture); });
  }
  addView();
  if (isLuckyNumberPage(type)) {
    addRuleButton();
  } else if (hasHelpButton(type)) {
    loadServerPicture(*this, record_["ruleImg"], [this](ui::Picture picture) { addHelpButton(picture); });
  }
  if (type == kGoals) {
    addProgress();
    addGoals();
  }
}

void ActivityPage::addButton(ui::Picture picture) {
  // `buttonArea` shifts the button from its usual place: "10,-5" puts it at 160, -225.
  auto& button =
      add<ui::Sprite>({.at = kButtonAt + offsetOf(record_["buttonArea"]), .name = "activity.button"}, picture);
  ui::onTapWithTint(button, [this] {
    if (hooks_.act) hooks_.act();
  });
  button_ = button;
  const int type = record_["type"].asInt();
  const bool labelled = type == kNews || type == kPrize || type == kGoals || type == kRechargeGoals;
  // Types outside both groups keep the bare picture, with no label and no state applied.
  if (!labelled && !isLuckyNumberPage(type)) return;
  const Vec2 offset = offsetOf(record_["buttonTextArea"], isLuckyNumberPage(type) ? kLuckyLabelOffset : Vec2{});
  const float size = static_cast<float>(record_["buttonFontSize"].toDouble().value_or(kDefaultFontSize));
  label_ = button.add<ui::Label>(
      {.at = button.center() + offset, .name = "activity.buttonLabel"}, "",
      engine::LabelStyle{
          .size = size, .bold = true, .maxWidth = button.width() - 16, .outline = engine::TextOutline{}});
  // The record may have changed while the picture was loading; this brings the new button up to
  // date.
  showState(record_);
}

void ActivityPage::holdButton() {
  // The hold lasts until showState or showStart; the label stays as it was.
  if (!button_) return;
  button_->setGray(true);
  button_->setTouchEnabled(false);
}

void ActivityPage::showState(const Json& record) {
  record_ = record;
  if (record_["type"].asInt() == kGoals) showGoalMarks(record_["details"]["desc"]);
  if (!button_) return;
  const int type = record_["type"].asInt();
  const bool labelled = static_cast<bool>(label_);
  // A button without a label takes the default state, so this call also frees it after holdButton.
  const ButtonState state = !labelled                 ? ButtonState{}
                            : isLuckyNumberPage(type) ? luckyScheme(record_, labels_)
                                                      : plainScheme(record_, labels_);
  if (labelled) label_->setText(state.text);
  button_->setGray(!state.enabled);
  button_->setTouchEnabled(state.enabled);
  button_->setVisible(state.visible);
}

// Sets the button directly instead of asking a scheme, so `reward` has no say in it; visibility
// and goal marks stay as they are.
void ActivityPage::showStart(const Json& record) {
  record_ = record;
  if (!button_) return;
  if (label_) label_->setText(labels_[0]);
  button_->setGray(false);
  button_->setTouchEnabled(true);
}

void ActivityPage::addView() {
  const int type = record_["type"].asInt();
  switch (type) {
    case kLuckyDraw:
    case kLuckyDrawDay:
    case kLuckySummary:
    case kLuckyBanner:
      return addLuckyNumberView(*this, record_, ruleButtonLeft(type));
    case kWinners:
      return addWinnersView(*this, record_, hooks_.claim);
    case kRechargeGoals:
      return addRechargeGoalsView(*this, record_, hooks_.claim);
    case kGoldRanking:
      return addGoldRankView(*this, record_, hooks_.act, hooks_.claim);
    default:
      return;
  }
}

void ActivityPage::addRuleButton() {
  const int type = record_["type"].asInt();
  auto& button = add<ui::Sprite>({.at = kRuleButtonAt, .name = "activity.rules"}, ruleButtonOf(type));
  ui::onTapWithTint(button, [this, &button] {
    // Copied at the tap, so that the inner callback, which runs when the picture comes, depends
    // neither on a later record nor on the page.
    const Json record = record_;
    if (record["ruleImg"].asString().empty()) return (void)ui::show<RulePanel>(record);
    loadServerPicture(button, record["ruleImg"],
                      [record](ui::Picture picture) { ui::show<RulePanel>(record, picture); });
  });
  if (type == kLuckyDraw || type == kLuckyDrawDay) button.run(bobbing());
}

void ActivityPage::addHelpButton(ui::Picture picture) {
  helpOffset_ = offsetOf(record_["ruleImgArea"]);
  auto& button = add<ui::Sprite>({.at = kHelpAt + helpOffset_, .name = "activity.help"}, picture);
  ui::onTapWithTint(button, [this] { onHelpTap(); });
}

void ActivityPage::onHelpTap() {
  // Asked once a tap, since the centre's answer also records the time of an allowed tap.
  if (hooks_.helpTapAllowed && !hooks_.helpTapAllowed()) return;
  if (record_["type"].asInt() == kGoldRanking) {
    ui::show<RankingPanel>(helpOffset_, record_["details"], record_["ruleContent"].asString());
    return;
  }
  ui::showHelp(record_["ruleTitle"].asString(), record_["ruleContent"].asString(), helpOffset_);
}

void ActivityPage::addProgress() {
  const Json& details = record_["details"];
  add<ui::Label>(
      {.at = kProgressAt + offsetOf(details["completeArea"]), .name = "activity.progress"},
      details["complete"].asString("0"),
      engine::LabelStyle{.size = 28, .color = ui::palette::kGold, .bold = true, .outline = engine::TextOutline{}});
}

void ActivityPage::addGoals() {
  const Json& goals = record_["details"]["desc"];
  // All three frames are made whatever the number of goals: two goals leave the third frame with a
  // bare tag, and a fourth goal is not drawn.
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    auto& frame = add<ui::Sprite>({.at = kFrames[i], .name = "goal.frame"}, Res::hall_activity_gift_frame);
    frames_.push_back(&frame);
  }
  // Needs the frames in `frames_`. The `z` values, not the order of adding, set the layers: light
  // 0, gift 1, tag and reward text 2, claimed cover 3.
  showGoalMarks(goals);
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    ui::Node& frame = *frames_[i];
    auto& tag = frame.add<ui::Sprite>({.at = frame.center() + kTagAt, .z = 2}, Res::hall_activity_gift_tag);
    if (i >= goals.size()) continue;
    const Json& goal = goals[i];
    tag.add<ui::Label>({.at = tag.center(), .name = "goal.aim"}, goal["aim"].asString(),
                       engine::LabelStyle{.size = 20, .bold = true, .maxWidth = tag.width() - 20});
    frame.add<ui::Label>(
        {.at = frame.center() + kGiftRewardAt, .z = 2, .name = "goal.reward"}, goal["reward"].asString(),
        engine::LabelStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = frame.width() - 20});
    loadServerPicture(frame, goal["img"], [&frame](ui::Picture gift) {
      frame.add<ui::Sprite>({.at = frame.center(), .z = 1, .name = "goal.gift"}, gift);
    });
  }
}

void ActivityPage::showGoalMarks(const Json& goals) {
  // Does nothing before addGoals has filled `frames_`. Each mark is looked up by name first, so
  // calling again adds no second one; a goal going from 1 to 2 loses its light and gains the
  // cover.
  for (std::size_t i = 0; i < frames_.size() && i < goals.size(); ++i) {
    ui::Node& frame = *frames_[i];
    const int can = goals[i]["can"].asInt();
    const bool claimed = can == kClaimed, claimable = can == kClaimable;
    ui::Node* cover = frame.find("goal.claimed");
    if (claimed && !cover) {
      auto& dark =
          frame.add<ui::Sprite>({.at = frame.center(), .z = 3, .name = "goal.claimed"}, Res::hall_activity_gift_dark);
      dark.add<ui::Sprite>({.at = dark.center()}, Res::hall_activity_gift_gou);
    } else if (!claimed && cover) {
      cover->removeFromParent();
    }
    ui::Node* light = frame.find("goal.light");
    if (claimable && !light) {
      auto& turning = frame.add({.at = frame.center(), .z = 0, .name = "goal.light"});
      addTurningLight(turning, {}, Res::hall_activity_gift_light);
    } else if (!claimable && light) {
      light->removeFromParent();
    }
  }
}

}  // namespace activities
