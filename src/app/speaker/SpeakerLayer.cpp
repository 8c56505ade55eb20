/*
 * Draws the bar and sends one line at a time through a clipped window. addContent() puts title and
 * message side by side in a fresh node and runs a single sequence on it, whose last step removes
 * the node and calls back. isPlaying() reads the reference to that node, so it tells whether a
 * line is under way.
 */
#include "app/speaker/SpeakerLayer.h"

#include "app/speaker/SendLabaPopup.h"
#include "base/Utf8.h"
#include "engine/Actions.h"
#include "engine/ClipRect.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "ui/UIButton.h"

namespace app {
namespace {

using namespace engine::actions;
using ui::Node;

constexpr ui::Size kSize{902, 42}, kWindow{725, 42}, kIconArea{120, 60};
constexpr float kWindowLeft = -365, kIconX = -405, kIconScale = 0.65f;
constexpr float kFontSize = 21, kTitleGap = 6;
constexpr ui::Color kTitleColor{218, 52, 64};
constexpr base::Seconds kFirstPause = 2s, kLastPause = 1.1s, kPerPixel = 0.013s;
constexpr float kOvershoot = 2;

void openSendPopup() { ui::show<SendLabaPopup>(); }

// The time follows the distance, which keeps the speed equal for short and long lines: 500 takes
// 6.5 s and moves the text by 502.
engine::Action scrollLeft(float distance) { return moveBy(kPerPixel * distance, {-distance - kOvershoot, 0}); }

// Gives the label's right end.
float addWords(Node& text, float x, std::string_view words, const engine::LabelStyle& style) {
  return x + text.add<ui::Label>({.at = {x, kWindow.height / 2}, .anchor = ui::anchors::kLeft},
                                 base::utf8::oneLine(words, SpeakerLine::kMostCharacters), style)
                 .width();
}

}  // namespace

SpeakerLayer::SpeakerLayer()
    : window_(add<engine::ClipRect>({.at = {kWindowLeft, 0}, .anchor = ui::anchors::kLeft, .z = 1}, kWindow)) {
  add<ui::UIButton>(
      {.name = "speaker.bar"},
      {.normal = Res::laba_bg, .size = kSize, .pressLook = ui::PressLook::Still, .callback = openSendPopup});
  auto& icon = add<ui::UIButton>({.at = {kIconX, 0}}, {.size = kIconArea, .callback = openSendPopup});
  icon.add<ui::Sprite>({.at = icon.center(), .scale = kIconScale}, Res::speaker_icon);
}

void SpeakerLayer::addContent(const SpeakerLine& line, std::function<void()> onEnded) {
  text_.remove();
  Node& text = window_.add({.name = "speaker.line"});
  text_ = text;
  const float titleEnd = addWords(text, 0, line.title, {.size = kFontSize, .color = kTitleColor, .bold = true});
  const float length = addWords(text, titleEnd + kTitleGap, line.msg, {.size = kFontSize});
  // The node goes first, so that isPlaying() is already false when the callback asks for the next
  // line.
  const auto end = [&text, onEnded = std::move(onEnded)] {
    text.removeFromParent();
    onEnded();
  };
  // The first pass starts with the text at the window's left end, the second from beyond its right
  // end. A length of 300 moves to -302, jumps to 725, then travels 1027 to reach -302 again.
  text.run(sequence(delay(kFirstPause), scrollLeft(length), moveTo(0s, {kWindow.width, 0}),
                    scrollLeft(length + kWindow.width), delay(kLastPause), call(end)));
}

}  // namespace app
