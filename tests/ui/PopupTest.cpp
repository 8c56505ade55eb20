/*
 * Checks how popups stack, close and share touches with the scene. Probe panels write their hooks
 * into the diary, and callbacks made with note() write there too, so one list shows the order
 * across popups, buttons and events. Tests that tap an animated popup first let 0.4 s pass for its
 * entrance. A closing popup still counts as open until its exit is over, which is why many checks
 * come after a further advance().
 */
#include <algorithm>

#include "engine/Sprite.h"
#include "ui/CommonPopup.h"
#include "ui/Events.h"
#include "ui/HelpBubble.h"
#include "ui/KitTest.h"
#include "ui/RulePopup.h"
#include "ui/ScrollView.h"
#include "ui/TabbedDialog.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCorner{50, 50};

class Probe : public Panel {
 public:
  Probe(std::vector<std::string>& diary, PanelOptions options) : Panel(sized(options)), diary_(diary) {}

 private:
  // Static, since it runs before the base class is constructed; it overrides whatever size the
  // caller gave.
  static PanelOptions sized(PanelOptions options) {
    options.size = {400, 300};
    return options;
  }
  void onShowPopUp() override { diary_.push_back(name() + " stacked"); }
  void onShowed() override { diary_.push_back(name() + " shown"); }
  void onClearPopup() override { diary_.push_back(name() + " cleared"); }
  void onLeftOnter() override { diary_.push_back(name() + " left"); }

  std::vector<std::string>& diary_;
};

// A strip that lets the touches beside it through and leaves at once, without an exit, when its answer is tapped.
class Strip : public Panel {
 public:
  Strip()
      : Panel({.name = "strip", .size = {400, 100}, .modal = false, .animated = false, .outside = Outside::Passes}) {
    add<UIButton>({.name = "strip.answer"}, {.size = Size{80, 80}, .callback = [this] { hide(); }});
  }

 private:
  // Running the step at once ends the strip within the tap itself, so no closing panel is left to
  // take the next touch.
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
};

class PopupTest : public KitTest {
 protected:
  using KitTest::KitTest;

  Panel& open(const PanelOptions& options) { return show<Probe>(diary, options); }
  Panel& ask() {
    auto& box = show<CommonPopup>({.text = "Leave?",
                                   .popType = CommonPopup::TWOBTN,
                                   .okCallbak = note("ok"),
                                   .cancelCallback = note("cancel"),
                                   .hideCallback = note("hide")});
    advance(0.4s);
    return box;
  }
  std::size_t openCount() { return services.popups.getPopups().size(); }
};

TEST_F(PopupTest, HooksRunOnceAndOnlyAnAnimatedShowEndsInOnShowed) {
  open({.name = "still", .animated = false});
  Panel& moving = open({.name = "moving"});
  advance(0.4s);
  moving.hide();
  moving.hide();
  EXPECT_EQ(openCount(), 2u);
  advance(0.2s);

  EXPECT_EQ(openCount(), 1u);
  EXPECT_THAT(diary, ElementsAre("still stacked", "moving stacked", "moving shown", "moving cleared"));
}

TEST_F(PopupTest, NothingReachesAPopupThatHasStartedToClose) {
  Panel& popup = open({.name = "a"});
  // The timer and the listener both belong to the popup. hide() silences them at once, although
  // the panel itself lives on until its exit is over.
  engine::after(popup, 0.05s, note("timer"));
  services.bus.addListener(EVT_SHARE_INPUT_STATE, popup, note("event"));
  popup.hide();
  services.bus.pushEvent(EVT_SHARE_INPUT_STATE);
  advance(0.5s);

  EXPECT_THAT(diary, ElementsAre("a stacked", "a cleared"));
  EXPECT_EQ(openCount(), 0u);
}

TEST_F(PopupTest, OneShadeFollowsTheHighestModalPopup) {
  Panel& lower = open({.name = "lower"});
  Panel& upper = open({.name = "upper"});
  // The toast is topmost but not modal, so the shade stays between lower and upper.
  open({.name = "toast", .modal = false});
  EXPECT_GT(node("popup.shade").z(), lower.z());
  EXPECT_LT(node("popup.shade").z(), upper.z());

  upper.hide();
  advance(0.2s);
  EXPECT_LT(node("popup.shade").z(), lower.z());
  // While a modal popup remains, the shade moves down without fading; it fades only when the last
  // one closes.
  EXPECT_EQ(node("popup.shade").opacity(), 255);

  lower.hide();
  advance(0.1s);
  EXPECT_LT(node("popup.shade").opacity(), 200);
  advance(0.1s);
  EXPECT_EQ(scene().find("popup.shade"), nullptr);
}

TEST_F(PopupTest, ATouchOutsideFollowsThePopupsRule) {
  const struct {
    Outside outside;
    bool closes, reachesScene;
  } cases[] = {{Outside::Closes, true, false},
               {Outside::ClosesAndPasses, true, true},
               {Outside::Passes, false, true},
               {Outside::Blocked, false, false}};
  addSceneButton(kCorner);
  for (const auto& [outside, closes, reachesScene] : cases) {
    SCOPED_TRACE(static_cast<int>(outside));
    Panel& popup = open({.outside = outside});
    advance(0.4s);
    // Drops the opening hooks and what removing the previous case's popup wrote, so that the count
    // below covers these taps alone.
    diary.clear();
    tap("popup.body");
    EXPECT_FALSE(popup.isClosing());

    tap(kCorner);
    EXPECT_EQ(popup.isClosing(), closes);
    EXPECT_EQ(std::ranges::count(diary, "scene"), reachesScene);
    services.popups.removeAllPopup();
  }
}

// The strip vanishes with the first tap, so the second would land on the scene's button in the
// same place. It is held back until kSecondTap has passed, but only when a touch closed the popup,
// not a call to hide().
TEST_F(PopupTest, ADoubleTapThatClosesAPopupWithNoExitKeepsItsSecondTapWhereThePopupWas) {
  const Vec2 answer = engine::screen().center();
  addSceneButton(answer);
  show<Strip>();
  tap("strip.answer");
  EXPECT_EQ(openCount(), 0u);
  tap(answer);
  EXPECT_THAT(diary, IsEmpty());
  advance(Panel::kSecondTap);
  tap(answer);
  EXPECT_THAT(diary, ElementsAre("scene"));

  // One that the game closes keeps no press.
  advance(0.2s);
  show<Strip>().hide();
  tap(answer);
  EXPECT_THAT(diary, ElementsAre("scene", "scene"));
}

// A popup in a corner leaves a button that sleeps while popups are open far enough away for the press there to pass on.
TEST_F(PopupTest, ADoubleTapIsTimedFromTheEndOfTheLongPressThatClosedAPopupInACorner) {
  const Vec2 beside{1200, 100};
  scene().add<UIButton>({.at = beside}, {.size = Size{80, 80}, .popModel = true, .callback = note("scene")});
  open({.name = "corner", .at = Vec2{150, 600}, .modal = false, .animated = false});
  diary.clear();
  finger(Kind::Press, beside);
  // The next tap comes 0.45 s after this press but only 0.2 s after its release. Timed from the
  // release, it is still the second of a double tap and the button stays silent.
  advance(0.25s);
  finger(Kind::Release, beside);
  advance(0.2s);
  tap(beside);
  EXPECT_THAT(diary, ElementsAre("corner cleared"));

  advance(Panel::kSecondTap);
  tap(beside);
  EXPECT_THAT(diary, ElementsAre("corner cleared", "scene"));
}

// Popups are cleared from the bottom up. The message box's hook opens "late" before b has been
// cleared; it joins the top and is cleared last, in the same call.
TEST_F(PopupTest, RemovingAllRunsTheHooksOfPopupsThatHooksOpen) {
  open({.name = "a"});
  show<CommonPopup>({.hideCallback = [this] { open({.name = "late"}); }});
  open({.name = "b"});
  diary.clear();
  services.popups.removeAllPopup();

  EXPECT_THAT(diary, ElementsAre("a cleared", "late stacked", "b cleared", "late cleared"));
  EXPECT_EQ(openCount(), 0u);
  EXPECT_EQ(scene().find("popup.shade"), nullptr);
}

TEST_F(PopupTest, APopupThatAlwaysReopensCannotHangTheRemoval) {
  // The callback refers to this local, so the last popup holding it has to be gone before the test
  // body ends.
  std::function<void()> reopen = [&] { show<CommonPopup>({.hideCallback = reopen}); };
  reopen();
  services.popups.removeAllPopup();
  // The removal stops with one popup left rather than chase each new one; resetContainer() then
  // empties the stack for good.
  EXPECT_EQ(openCount(), 1u);
  services.popups.resetContainer();
  EXPECT_EQ(openCount(), 0u);
}

TEST_F(PopupTest, OkMayLeaveTheSceneAndTheNextScenesPopupSurvives) {
  show<CommonPopup>({.okCallbak =
                         [this] {
                           services.popups.removeAllPopup();
                           open({.name = "welcome"});
                           services.director.replaceScene(std::make_unique<engine::Scene>());
                         },
                     .hideCallback = note("hide")});
  advance(0.4s);
  tap("popup.ok");
  advance(0.4s);

  // "hide" follows "welcome stacked", so removeAllPopup() inside the OK callback does not run the
  // box's own hide on the spot. The popup opened before replaceScene() is carried over and
  // finishes its entrance on the new scene.
  EXPECT_THAT(diary, ElementsAre("welcome stacked", "hide", "welcome shown"));
  EXPECT_EQ(openCount(), 1u);
  EXPECT_TRUE(node("welcome").isShown());
}

TEST_F(PopupTest, AMessageBoxAnswersOnceAndShieldsThePopupBelowWhileItCloses) {
  Panel& below = open({.name = "below", .animated = false});
  services.bus.addListener(EVT_SHARE_INPUT_STATE, services.lifetime, note("gone"));
  ask();
  diary.clear();
  tap("popup.ok");
  advance(0.12s);
  // At 0.12 s into its exit the box still takes touches: these three taps neither answer it again
  // nor close the popup below.
  tap("popup.ok");
  tap("popup.cancel");
  tap(kCorner);
  advance(0.2s);

  EXPECT_THAT(diary, ElementsAre("ok", "hide", "gone"));
  EXPECT_FALSE(below.isClosing());
}

TEST_F(PopupTest, OnlyCancelCancelsAndAFingerStillOnOkDoesNotCount) {
  ask();
  tap("popup.cancel");
  advance(0.3s);
  ask();
  tap("popup.close");
  advance(0.3s);
  ask();
  finger(Kind::Press, placeOf("popup.ok"));
  // The box goes between press and release, so the release counts for nothing: hide runs and ok
  // does not. Earlier, cancel gave cancel and hide, and the close button hide alone.
  services.popups.removeTopPopupIf();
  finger(Kind::Release, placeOf("popup.ok"));

  EXPECT_THAT(diary, ElementsAre("cancel", "hide", "hide", "hide"));
}

TEST_F(PopupTest, AConfirmationOutlivingItsOwnerDoesNothing) {
  base::Lifetime owner;
  confirm(owner, "Sure?", note("ok"));
  advance(0.4s);
  // The box can still be tapped after this, but its callback is tied to the owner's lifetime and
  // no longer runs.
  owner.endLifetime();
  tap("popup.ok");
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(PopupTest, ADelegateChoosesWhenTheStepRuns) {
  Panel& popup = open({.name = "a", .animated = false});
  std::function<void()> later;
  popup.delegatePopup = [&](std::function<void()> step) { later = std::move(step); };
  services.popups.onLeftDelegatePopupPanel(popup);
  EXPECT_THAT(diary, ElementsAre("a stacked"));
  later();
  services.popups.removeAllPopup();
  step();
  // A delegate may keep the step longer than the popup lives: run again after the removal and a
  // frame, it adds nothing.
  later();
  EXPECT_THAT(diary, ElementsAre("a stacked", "a left", "a cleared"));
}

TEST_F(PopupTest, RulesScrollOnlyWhenTheyAreTallerThanTheView) {
  for (const int height : {400, 900}) {
    addResource("rules.png", platform::encodePng(platform::Bitmap({860, height})));
    // Each pass puts a different picture under the same name, so a texture kept from the last pass
    // must go first.
    services.textures.clear();
    show<RulePopup>("rules.png", 900.f);
    advance(0.4s);
    const Rect view = node("rules.view").worldBox();
    EXPECT_FLOAT_EQ(node("rules.picture").worldBox().top(), view.top());
    EXPECT_LE(node("rules.picture").worldBox().right(), view.right());

    drag(view.center(), {0, 100});
    // A picture up to 475 high stays put, as 400 does; the one of 900 follows the finger, its top
    // rising 100 above the view's.
    EXPECT_NEAR(node("rules.picture").worldBox().top() - view.top(), height > 475 ? 100 : 0, 0.1);
    services.popups.removeAllPopup();
  }
}

TEST_F(PopupTest, TheHelpBubbleStandsRightOfTheCentreUnlessMovedAndPointsFromEitherEnd) {
  const struct {
    Vec2 offset;
    bool arrowLeft;
  } cases[] = {{{}, false}, {{-325, 20}, true}};
  for (const auto& [offset, arrowLeft] : cases) {
    showHelp("Rules", "", offset, arrowLeft);
    advance(0.4s);
    const auto& bubble = dynamic_cast<const Panel&>(node("HelpBubble"));
    // Unmoved, the bubble's centre lies (210, -27) from the screen's. The offset is added to that:
    // (-325, 20) gives (-115, -7), left of the centre.
    const Vec2 centre = bubble.worldBox().center() - engine::screen().center();
    EXPECT_NEAR(centre.x, 210 + offset.x, 0.1);
    EXPECT_NEAR(centre.y, -27 + offset.y, 0.1);
    EXPECT_EQ(bubble.bodySize(), Size(566, 287));
    // The arrow is taken to be the first sprite child with a positive y, so another sprite placed
    // there before it would be mistaken for it.
    const auto arrow = std::ranges::find_if(bubble.children(), [](const auto& child) {
      return dynamic_cast<const engine::Sprite*>(child.get()) && child->position().y > 0;
    });
    ASSERT_NE(arrow, bubble.children().end());
    EXPECT_EQ((*arrow)->position().x < 0, arrowLeft);
    EXPECT_EQ(node("help.title").shownText(), "Rules");
    services.popups.removeAllPopup();
  }
}

TEST_F(PopupTest, TabsSwitchPagesAndTheSelectedTabIgnoresTaps) {
  struct Tabs : TabbedDialog {
    explicit Tabs(std::vector<std::string>& diary)
        : TabbedDialog(Res::tips_title, {{"tab.a", "A"}, {"tab.b", "B"}}), diary(diary) {
      page(0).add({.name = "page.a"});
      page(1).add({.name = "page.b"});
      // Selecting here, not in the base constructor, lets the call reach the override below with
      // diary already bound; it writes the "0".
      tabs().select(0);
    }
    void onTabSelected(std::size_t index) override { diary.push_back(std::to_string(index)); }
    std::vector<std::string>& diary;
  };
  show<Tabs>(diary);
  advance(0.4s);
  tap("tab.a");
  tap("tab.b");

  EXPECT_THAT(diary, ElementsAre("0", "1"));
  EXPECT_FALSE(node("page.a").isShown());
  EXPECT_TRUE(node("page.b").isShown());
}

struct WidePopupTest : PopupTest {
  WidePopupTest() : PopupTest({.window = {1440, 720}}) {}
};

TEST_F(WidePopupTest, ATapAtTheScreensEdgeClosesTheDialogAndNothingElse) {
  addSceneButton({30, 360});
  ask();
  tap({30, 360});
  // A tap outside dismisses the box with hide alone: it neither cancels nor goes on to the button
  // beneath.
  EXPECT_THAT(diary, ElementsAre("hide"));
}

struct NarrowPopupTest : PopupTest {
  NarrowPopupTest() : PopupTest({.window = {960, 720}}) {}
};

TEST_F(NarrowPopupTest, ALargeDialogShrinksOntoTheScreen) {
  show<Dialog>(kLargeFrame, Res::tips_title);
  advance(0.4s);
  const Rect body = node("popup.body").worldBox();
  EXPECT_GE(body.left(), 0);
  EXPECT_LE(body.right(), 960);
}

}  // namespace
}  // namespace ui
