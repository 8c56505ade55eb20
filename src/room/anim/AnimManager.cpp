/*
 * Plays the short effects over the seats. Faces and props go to two permanent children, while
 * bubbles, gifts, envelopes and amounts are nodes added for each play that remove themselves at
 * the end of their action sequence. The money methods differ in how they write the amount and
 * which glyphs they use, and all end in playDiceMoneyResult.
 */
#include "room/anim/AnimManager.h"

#include <algorithm>

#include "app/MoneyUtil.h"
#include "app/picture/GiftPicture.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Services.h"
#include "room/GiftPictures.h"
#include "room/anim/ExpressionAnim.h"
#include "room/anim/HddjAnim.h"
#include "ui/NumberImage.h"

namespace room {
namespace {

// A long amount at a seat by the screen's edge moves in, as it stands and once risen, just far enough to be read whole.
void keepOnTheScreen(Node& amount, float rise) {
  // With the screen's top at 640, a box top at 620 and a rise of 30, the amount would end at 650,
  // so it starts 10 lower. Only an upward rise counts at the top and only a downward one at the
  // bottom. If the box is too large for the screen, the later test wins: the right edge, and the
  // bottom.
  const Rect box = amount.worldBox();
  const Rect screen = engine::screen();
  Vec2 shift;
  if (box.left() < screen.left()) shift.x = screen.left() - box.left();
  if (box.right() > screen.right()) shift.x = screen.right() - box.right();
  if (box.top() + std::max(rise, 0.0f) > screen.top()) shift.y = screen.top() - box.top() - std::max(rise, 0.0f);
  if (box.bottom() + std::min(rise, 0.0f) < screen.bottom()) {
    shift.y = screen.bottom() - box.bottom() - std::min(rise, 0.0f);
  }
  amount.setPosition(amount.position() + shift);
}

using namespace engine::actions;

constexpr std::string_view kEnvelope = "image/room/mailer.png";
constexpr base::Seconds kGiftFlight = 0.5s, kMailFlight = 1s, kMailFade = 0.2s, kHeartFade = 1s;
constexpr float kDigitGap = -3;

// The anchor is the part of the amount that lies on the point: one that ends there is held by its
// right edge and grows to the left.
Vec2 anchorOf(AmountAnchor anchor) {
  if (anchor == AmountAnchor::centred) return anchors::kCenter;
  return anchor == AmountAnchor::endsAt ? anchors::kRight : anchors::kLeft;
}

// A text that already has its minus is left alone; zero becomes "+0".
std::string withPlus(std::string amount) { return amount.starts_with('-') ? amount : "+" + amount; }

std::string shortened(std::int64_t amount) {
  if (amount >= 0) return withPlus(app::MoneyUtil::splitMoney(amount));
  // The sign is put in front of the shortened magnitude. The clamp to -INT64_MAX keeps the
  // negation from overflowing for the smallest value.
  return "-" + app::MoneyUtil::splitMoney(-std::max(amount, -INT64_MAX));
}

}  // namespace

AnimManager::AnimManager() : expressions_(add<ExpressionAnim>()), hddjAnim_(add<HddjAnim>()) {}

void AnimManager::playChatMsg(Vec2 position, const std::string& text, app::Const::Direction direction) {
  if (direction == app::Const::DIRECTION_TOP_LEFT) return;
  add<ChatBubbleAnim>({.name = "effect.chat"}, position, text, direction, bubbleLayout_);
}

void AnimManager::playExpression(Vec2 position, int expressionId) { expressions_.play(position, expressionId); }

void AnimManager::playHddj(Vec2 from, Vec2 to, int propId, std::function<void()> onDone) {
  hddjAnim_.playHddj(from, to, propId, std::move(onDone));
}

// The sprite is made only when the picture is there, and starts from the point given at the call.
// An empty onLanded is allowed; it is called on arrival, just before the sprite goes.
void AnimManager::playSendGift(Vec2 from, Vec2 to, int giftId, std::function<void()> onLanded) {
  app::loadGiftPicture(*this, giftId, [this, from, to, onLanded = std::move(onLanded)](const Picture& picture) {
    auto& gift = add<Sprite>({.at = from, .name = "effect.gift"});
    showGiftPicture(gift, picture);
    const auto land = [onLanded] {
      if (onLanded) onLanded();
    };
    gift.run(sequence(moveTo(kGiftFlight, to), call(land), removeSelf()));
  });
}

void AnimManager::playAddFriendAnim(Vec2 from, Vec2 to) {
  mailerAnim(add<Sprite>({.at = from, .name = "effect.mail"}, kEnvelope), to);
}

// Flight and half turn share one second, then the envelope fades for 0.2 s. It removes the node it
// is given, so the caller must not use it afterwards.
void AnimManager::mailerAnim(Node& envelope, Vec2 to) {
  envelope.run(sequence(spawn(moveTo(kMailFlight, to).eased(sineOut), rotateTo(kMailFlight, 180)), fadeOut(kMailFade),
                        removeSelf()));
}

// The heart is reused, so whatever an earlier play left behind, running actions, hidden state or
// faded opacity, is reset first.
void AnimManager::playBankerHeartAnim(Sprite& heart, std::vector<Picture> frames, base::Seconds perFrame) {
  heart.stopAllActions();
  heart.setVisible(true);
  heart.setOpacity(255);
  heart.run(sequence(spawn(animate(std::move(frames), perFrame), fadeOut(kHeartFade)), vanish()));
}

void AnimManager::playDiceMoneyResult(std::string_view digits, std::string_view text, Vec2 at, float scale,
                                      AmountAnchor anchor, float rise, base::Seconds over) {
  auto& amount =
      add<ui::NumberImage>({.at = at, .anchor = anchorOf(anchor), .scale = scale, .name = "effect.amount"}, digits);
  amount.setNumber(text, kDigitGap);
  // The box depends on the digits, so this must follow setNumber. The rise is relative and starts
  // from the corrected position.
  keepOnTheScreen(amount, rise);
  amount.run(sequence(moveBy(over, {0, rise}).eased(sineOut), removeSelf()));
}

void AnimManager::playGapleAddMoneyResult(std::string_view digits, std::int64_t amount, Vec2 at, float scale,
                                          AmountAnchor anchor) {
  playDiceMoneyResult(digits, withPlus(std::to_string(amount)), at, scale, anchor);
}

void AnimManager::playAddMoney(std::int64_t amount, Vec2 at, float scale) {
  playDiceMoneyResult(chipNumberPath1, shortened(amount), at, scale);
}

void AnimManager::playGapleAddMoney(std::int64_t amount, Vec2 at, float scale) {
  playDiceMoneyResult(kResultWinDigits, shortened(amount), at, scale);
}

}  // namespace room
