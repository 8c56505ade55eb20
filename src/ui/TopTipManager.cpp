#include "ui/TopTipManager.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/ClipRect.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"
#include "ui/Layers.h"
#include "ui/Res.h"

namespace ui {
namespace {

using namespace engine::actions;

constexpr base::Seconds DEFAULT_STAY_TIME = 3s;
constexpr float X_GAP = 191, Y_GAP = 0, TIP_HEIGHT = 56, LABEL_X_GAP = 16, ICON_SIZE = 56;
constexpr float LABEL_ROLL_VELOCITY = 80;
constexpr base::Seconds kSlide = 0.3s, kRollDelay = 1.5s, kResumeDelay = 1s;
constexpr float kFontSize = 28;
constexpr Color kHighlight{255, 174, 112};

Vec2 hiddenPlace() { return {engine::screen().center().x, engine::screen().top() + TIP_HEIGHT / 2}; }
Vec2 shownPlace() { return hiddenPlace() - Vec2{0, TIP_HEIGHT + Y_GAP}; }

}  // namespace

class TopTipManager::Bar : public NineSlice {
 public:
  explicit Bar(TopTipManager& manager)
      : NineSlice(Res::Common_top_tip_bg, Size{engine::screen().size.width - 2 * X_GAP, TIP_HEIGHT}),
        manager_(manager),
        icon_(add<Sprite>({.at = {LABEL_X_GAP + ICON_SIZE / 2, TIP_HEIGHT / 2}})),
        textArea_(add<engine::ClipRect>({}, size())),
        label_(textArea_.add<Label>({.anchor = anchors::kLeft, .name = "tip.text"}, "",
                                    engine::LabelStyle{.size = kFontSize})) {}

  void play(const TopTip& tip, std::function<void()> done) {
    const base::Seconds rollTime = layOut(tip);
    setPosition(hiddenPlace());
    setVisible(true);
    arrived_ = false;
    run(sequence(moveTo(kSlide, shownPlace()), call([this] { arrived_ = true; }), delay(DEFAULT_STAY_TIME + rollTime),
                 moveTo(kSlide, hiddenPlace()), vanish(), call(std::move(done))));
  }

 private:
  base::Seconds layOut(const TopTip& tip) {
    const float left = tip.image ? 2 * LABEL_X_GAP + ICON_SIZE : LABEL_X_GAP;
    const Rect area{{left, 0}, {width() - LABEL_X_GAP - left, TIP_HEIGHT}};
    textArea_.setClipRect(area);
    icon_.setPicture(tip.image);
    icon_.setScale(ICON_SIZE / std::max({icon_.width(), icon_.height(), ICON_SIZE}));

    label_.stopAllActions();
    label_.setText(base::replaceAll(tip.text, "\n", " "));
    label_.setTextColor(tip.messageType == TopTip::kHighlighted ? kHighlight : engine::kWhite);
    // A long text starts at its beginning, which centring would cut off.
    label_.setPosition({std::max(left, (width() - label_.width()) / 2), TIP_HEIGHT / 2});
    const float overflow = std::max(label_.width() - area.size.width, 0.f);
    const base::Seconds rollTime(overflow / LABEL_ROLL_VELOCITY);
    if (overflow > 0) label_.run(sequence(delay(kRollDelay), moveBy(rollTime, {-overflow, 0})));
    return rollTime;
  }

  void onExit() override {
    // A tip that is still sliding in has been read by nobody, and moves on with the bar.
    if (!isVisible() || !arrived_) return;
    stopAllActions();
    setVisible(false);
    manager_.sceneLeft();
  }

  TopTipManager& manager_;
  Sprite& icon_;
  engine::ClipRect& textArea_;
  Label& label_;
  bool arrived_ = false;
};

TopTipManager::TopTipManager() : container_("tips", layers::kTips) {}

void TopTipManager::showTopTip(std::string text) {
  if (std::ranges::count(waitQueue_, text, &TopTip::text) == 0) showTopTip(TopTip{.text = std::move(text)});
}

void TopTipManager::showTopTip(TopTip tip) {
  waitQueue_.push_back(std::move(tip));
  if (!isPlaying_) playNext();
}

void TopTipManager::playNext() {
  isPlaying_ = !waitQueue_.empty() && container_.exists();
  if (!isPlaying_) return;
  if (!bar_) bar_ = container_.node().add<Bar>({.name = "tip"}, *this);
  bar_->play(waitQueue_.front(), [this] { playNext(); });
  waitQueue_.pop_front();
}

void TopTipManager::sceneLeft() {
  engine::after(resumption_, kResumeDelay, [this] { playNext(); });
}

}  // namespace ui
