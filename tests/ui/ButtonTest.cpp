/*
 * Checks how buttons and the sliding switch answer a finger: what counts as a click, a long press
 * or a slide off, and how disabling, captions and open popups change that. Callbacks write words
 * into the diary, so a test can compare both what happened and in which order. Time moves only
 * when a test advances it.
 */
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/Audio.h"
#include "ui/KitTest.h"
#include "ui/Panel.h"
#include "ui/SlidingButton.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kAt{300, 300};

class ButtonTest : public KitTest {
 protected:
  // The picture and the click callback are set here for every button, replacing whatever the
  // caller gave.
  UIButton& add(ButtonOptions options, float scale = 1) {
    options.normal = Res::Common_btn_green_big;
    options.callback = note("click");
    return scene().add<UIButton>({.at = kAt, .scale = scale}, options);
  }
  void hold(Vec2 at, base::Seconds span) {
    finger(Kind::Press, at);
    advance(span);
    finger(Kind::Release, at);
  }
};

TEST_F(ButtonTest, ATrainOfQuickTapsIsOneClickAndLeavesTheScaleAlone) {
  auto& button = add({}, 0.8f);
  // The releases come at 0.05, 0.10, 0.15 and 0.20s, and the last three fall too close to the
  // first click to count. The next one, at 0.32s, counts again.
  for (int count = 0; count < 4; ++count) hold(kAt, 0.05s);
  EXPECT_EQ(diary.size(), 1u);

  hold(kAt, 0.12s);
  EXPECT_EQ(diary.size(), 2u);
  // Pressed is 0.95 of the button's own scale: 0.8 x 0.95 = 0.76. If each tap shrank the current
  // scale instead, four taps would leave about 0.65.
  EXPECT_FLOAT_EQ(button.scaleX(), 0.76f);
  advance(0.1s);
  EXPECT_FLOAT_EQ(button.scaleX(), 0.8f);
  EXPECT_EQ(audio.played().back(), Audio::Effects::CLICK_BUTTON);
}

TEST_F(ButtonTest, TellsClickFromLongPressFromSlidingOff) {
  auto& button = add({.longcallback = note("long"), .precallback = note("down"), .releaseCallback = note("off")});
  // Presses one unit inside the edge, where shrinking under the finger could move the button away
  // from it. The click must still count.
  hold({button.worldBox().left() + 1, kAt.y}, 0.5s);
  hold(kAt, 2.5s);
  drag(kAt, {0, 200});
  hold(kAt, 0.02s);
  hold(kAt, 0.02s);  // too soon after the last click
  // By gesture: down click, down long, down off, down click, down off. A long press gives no click
  // on release.
  EXPECT_THAT(diary, ElementsAre("down", "click", "down", "long", "down", "off", "down", "click", "down", "off"));
}

TEST_F(ButtonTest, PopModelSleepsWhileAPopupIsOpen) {
  auto& button = add({.popModel = true});
  // The panel lets outside touches through, so it is popModel that keeps the button quiet.
  show<Panel>(PanelOptions{.outside = Outside::Passes});
  hold(kAt, 0.2s);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_THAT(audio.played(), IsEmpty());
  EXPECT_EQ(button.scaleX(), 1);

  services.popups.removeAllPopup();
  tap(kAt);
  EXPECT_THAT(diary, ElementsAre("click"));
}

TEST_F(ButtonTest, DisablingSwitchesTheLookAndStopsClicks) {
  auto& button = add({.disable = Res::Common_btn_gray_big, .text = "Claim", .textDisabled = "Done"});
  button.setButtonEnabled(false);
  tap(kAt);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_EQ(button.shownText(), "Done");
  EXPECT_EQ(button.face().picture().name(), Res::Common_btn_gray_big);

  button.setButtonEnabled(true);
  EXPECT_EQ(button.shownText(), "Claim");
  EXPECT_EQ(button.face().picture().name(), Res::Common_btn_green_big);
}

TEST_F(ButtonTest, ANewLabelShrinksToFitAndSurvivesDisabling) {
  const std::string text = "A caption that is far too long for any button";
  auto& button = add({.text = "Claim"}).setButtonLabelString(text).setButtonEnabled(false);
  EXPECT_EQ(button.shownText(), text);
  // The caption is set before disabling, so this also shows that the change of look keeps the
  // shrunken size.
  EXPECT_LT(button.getLabel()->width(), button.width());
}

TEST_F(ButtonTest, ASwitchTurnsByTapOrDragButNotTwiceInARush) {
  auto& toggle = scene().add<SlidingButton>({.at = kAt});
  toggle.setCheckOnCallback(note("on"));
  toggle.setCheckOffCallback(note("off"));
  advance(0.5s);
  tap("switch.on");
  // A second tap 0.3s after the first is still ignored. With 0.2s more the switch answers again.
  advance(0.3s);
  tap("switch.off");
  EXPECT_THAT(diary, ElementsAre("off"));

  advance(0.2s);
  // Moving the knob by 15 is too little to turn the switch, while 25 is enough.
  drag(placeOf("switch.knob"), {15, 0});
  EXPECT_FALSE(toggle.isChecked());
  drag(placeOf("switch.knob"), {25, 0});
  // Setting the state from code moves the knob but calls no callback, so the diary gains no second
  // "off".
  toggle.setChecked(false);
  advance(0.2s);
  EXPECT_THAT(diary, ElementsAre("off", "on"));
  EXPECT_LT(placeOf("switch.knob").x, kAt.x);
}

}  // namespace
}  // namespace ui
