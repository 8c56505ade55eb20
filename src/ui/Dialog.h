#pragma once

#include "ui/Panel.h"
#include "ui/UIButton.h"

namespace ui {

// The artwork of a titled popup, and where its title and close button go.
struct Frame {
  Size size;
  std::string_view background;
  float titleY;
  Vec2 close;
  bool flowers;  // on both sides of the title

  constexpr Frame on(std::string_view picture) const { return {size, picture, titleY, close, flowers}; }
  constexpr Frame sized(Size other) const { return {other, background, titleY, close, flowers}; }
  constexpr Frame withFlowers(bool shown = true) const { return {size, background, titleY, close, shown}; }
};

inline constexpr Frame kSmallFrame{{648, 430}, Res::common_small_pop_title, 172, {277, 172}, false};
inline constexpr Frame kMediumFrame{{828, 550}, Res::Common_popup_bg_mid_2, 234, {367, 231}, true};
inline constexpr Frame kLargeFrame{{1008, 610}, Res::Common_popup_bg_2, 264, {457, 261}, true};
inline constexpr Frame kTabbedFrame = kLargeFrame.on(Res::hall_popup_big_tabbg);

enum class CloseButton { Shown, None };

// A popup with a frame, a title picture and a close button: Dialog(kMediumFrame, Res::invite_title, {.name = ...}).
class Dialog : public Panel {
 public:
  // The frame gives the options their size and background.
  Dialog(const Frame& frame, Picture title, PanelOptions options = {}, CloseButton close = CloseButton::Shown);

 protected:
  enum class Slot { Left, Middle, Right };

  // A large button in the row along the bottom edge.
  UIButton& addBottomButton(Slot slot, std::string_view name, Picture picture, std::string text,
                            std::function<void()> callback);
  Vec2 placeOf(Slot slot) const;
  Sprite& title() { return title_; }
  // At the height that TITLEY of this section of the market's style gives, from the top edge.
  void placeTitleByStyle(std::string_view section);

 private:
  Sprite& title_;
};

}  // namespace ui
