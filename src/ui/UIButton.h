#pragma once

#include <functional>
#include <optional>

#include "ui/Types.h"

namespace engine {
enum class Align;
}

namespace ui {

// How a button answers the finger before it acts.
enum class PressLook { Shrinks, Still };

struct ButtonOptions {
  Picture normal;            // none makes an invisible touch area
  Picture press, disable;    // `normal` otherwise
  std::optional<Size> size;  // the pictures stretch to it as nine-slices

  std::string text;  // shrinks to fit
  float textSize = 24;
  Color textColor;
  std::optional<engine::Align> align;  // of the label's lines; centred otherwise
  Vec2 offset;                         // of the label, from the centre
  std::optional<std::string> textDisabled;
  std::optional<Color> textDisableColor;

  PressLook pressLook = PressLook::Shrinks;
  bool sound = true;
  // Ignores the finger while a popup is open, and the press that closes one; a popup that is closing no longer counts.
  bool popModel = false;

  std::function<void()> callback;
  std::function<void()> longcallback;     // in its place after a press of 2 s
  std::function<void()> precallback;      // at the press
  std::function<void()> releaseCallback;  // when the press ends without a click
};

// The button of every screen, anchored at its centre. Children are placed from its bottom left corner.
//   add<UIButton>({.at = {0, -142}, .name = "shop.buy"}, {.normal = Res::..., .text = ..., .callback = [this] {...}});
class UIButton : public Node {
 public:
  using Options = ButtonOptions;

  explicit UIButton(const Options& options);

  UIButton& setParam(std::function<void()> callback);
  // A release within the next 0.1 s gives no click.
  void setLastClickTime();

  Label* getLabel() const { return label_; }  // null until it has a text
  UIButton& setButtonLabelString(std::string text);
  UIButton& enableShadow(Color color, Vec2 offset);
  UIButton& setDimensions(Size box);  // the label wraps in it

  // One picture for all three states.
  UIButton& updateImage(Picture image);
  // Switches the pictures, and the label's text and colour where the options name them.
  UIButton& setButtonEnabled(bool enabled);
  bool isEnabled() const { return takesTouches(); }
  NineSlice& face() { return face_; }

  std::string shownText() const override;

 private:
  void onResize() override;
  bool touched(const Touch& touch);
  void press();
  void letGo();
  void click();
  bool isUnder(const Touch& touch) const;
  void showPicture(const Picture& picture);
  void fitLabel();

  Options options_;
  Picture resting_, pressed_;
  NineSlice& face_;
  Label* label_ = nullptr;
  std::optional<Vec2> restingScale_;  // while the press has changed the scale
  bool held_ = false;
  base::Seconds clickTime_{};
  std::optional<base::Seconds> lastClickTime_;
};

}  // namespace ui
