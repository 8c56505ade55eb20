/*
 * Builds one coin out of child nodes: a button with the bubble, an optional caption or steal mark,
 * and a face node that stays empty until setFace fills it. A tap goes from the button through the
 * stored options to their handler, which receives the coin itself. Whether the coin can be tapped
 * is kept in the button alone, while bobbing moves the whole coin with everything on it.
 */
#include "features/tree/TreeCoin.h"

#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace tree {
namespace {

using namespace engine::actions;
using ui::Label;
using ui::Sprite;

// Tags the bob so that stopBob can end it without touching other actions on the coin.
constexpr int kBobAction = 7;
constexpr float kBob = 8, kDimmed = 153, kGainRise = 30, kMarkGap = 4;
constexpr ui::Vec2 kCaptionAt{0, -52}, kGainAt{0, 20};
constexpr base::Seconds kBobTime = 1s, kGainTime = 0.2s;

}  // namespace

// The kind is held by reference and read again on each setFace, so it must outlive the coin.
TreeCoin::TreeCoin(const TreeKind& kind, Options options)
    : kind_(kind),
      options_(std::move(options)),
      button_(add<ui::UIButton>({.name = "tree.coin"}, {.normal = kind.coinPicture,
                                                        .pressLook = ui::PressLook::Still,
                                                        .callback =
                                                            [this] {
                                                              if (options_.onTap) options_.onTap(*this);
                                                            }})),
      faceNode_(add({.name = "tree.coin.face"})) {
  setName("tree.coin." + options_.field);
  button_.add<Sprite>({.at = button_.center()}, Res::moenytree_bubble);
  if (!options_.caption.empty()) {
    add<Label>({.at = kCaptionAt, .name = "tree.coin.caption"}, options_.caption,
               engine::LabelStyle{.size = 18,
                                  .color = {255, 246, 201},
                                  .bold = true,
                                  .maxWidth = 110,
                                  .outline = engine::TextOutline{{90, 40, 10}, 2}});
  }
  if (options_.stealable) {
    auto& mark = add({.at = kCaptionAt, .name = "tree.coin.steal"});
    auto& text = mark.add<Label>(
        {.anchor = ui::anchors::kRight}, poker::text("MONEYTREE", "CAN_STEAL"),
        engine::LabelStyle{
            .size = 18, .color = {255, 246, 201}, .bold = true, .outline = engine::TextOutline{{150, 20, 30}, 2}});
    auto& hand = mark.add<Sprite>({.anchor = ui::anchors::kLeft}, Res::newmoneytree_hand);
    // Centres text and hand as one row: with a text 60 wide and a hand 20 wide the row is 84, the
    // text ends at x = 18 and the hand starts at 22.
    const float width = text.width() + kMarkGap + hand.width();
    text.setX(-width / 2 + text.width());
    hand.setX(text.x() + kMarkGap);
    stealMark_ = &mark;
  }
}

// Replaces the old face entirely, and keeps the text because the gold digits are pictures.
void TreeCoin::setFace(const std::string& text) {
  face_ = text;
  faceNode_.removeAllChildren();
  if (kind_.isGold()) {
    auto& digits = faceNode_.add<ui::NumberImage>({}, kGoldDigits);
    digits.setNumber(text, 4);
    // The width is known only once the number is set, so the centring comes last.
    digits.setX(-digits.width() / 2);
  } else {
    faceNode_.add<Label>({}, text,
                         engine::LabelStyle{.size = 16,
                                            .color = {110, 50, 0},
                                            .bold = true,
                                            .maxWidth = 60,
                                            .outline = engine::TextOutline{{255, 246, 201}, 2}});
  }
}

// Dims to 153 of 255, which is 60% opacity, while touches are off.
void TreeCoin::setEnabled(bool enabled) {
  button_.setTouchEnabled(enabled);
  setOpacity(enabled ? 255 : kDimmed);
}

bool TreeCoin::isEnabled() const { return button_.takesTouches(); }

// Ends a running bob first, so repeated calls don't stack. The delay sits inside the loop and
// comes before each rise: with 0.5s a full cycle takes 2.5s.
void TreeCoin::bob(base::Seconds delayBy) {
  stopBob();
  run(forever(sequence(delay(delayBy), moveBy(kBobTime, {0, kBob}), moveBy(kBobTime, {0, -kBob}))), kBobAction);
}

void TreeCoin::stopBob() { stopAction(kBobAction); }

// Clearing the pointer makes a second call harmless.
void TreeCoin::removeStealMark() {
  if (stealMark_) stealMark_->removeFromParent();
  stealMark_ = nullptr;
}

// Takes the text without its plus sign. The label is the coin's child and removes itself after
// 0.4s, half rising and half standing.
void TreeCoin::riseGain(const std::string& text) {
  add<Label>({.at = kGainAt, .z = 2, .name = "tree.coin.gain"}, "+" + text,
             engine::LabelStyle{
                 .size = 30, .color = {255, 240, 150}, .bold = true, .outline = engine::TextOutline{{110, 50, 0}, 2}})
      .run(sequence(moveBy(kGainTime, {0, kGainRise}), delay(kGainTime), removeSelf()));
}

}  // namespace tree
