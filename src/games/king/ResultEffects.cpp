#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/king/DiceRes.h"
#include "games/king/SeatManager.h"
#include "games/king/TouchManager.h"
#include "ui/Audio.h"

// How a round ended, and a call made during play, drawn at the players' seats.
namespace king {

// A plate with a word on it that pops in; the word flares and settles, fireworks may follow, and both go after a while.
struct Badge {
  std::string_view plate, word, name;
  float from, flare;  // the first scale of both, and the word's as it fades
  bool fireworks;
  base::Seconds stays;  // once the word has settled
};

namespace {

using namespace engine::actions;

constexpr float kAtBottom = 265, kLightOpacity = 191.25f;
constexpr Vec2 kTipRight{-214, 0}, kTipLeft{214, 0};
constexpr Vec2 kBadgeRight{-228, -84}, kBadgeLeft{228, -84};
constexpr Vec2 kLoseRight{-228, -66}, kLoseLeft{228, -66};
constexpr Vec2 kBannerRight{-226, 50}, kBannerLeft{230, 50};
constexpr Vec2 kBannerAtBottom{8, 30};
constexpr float kOthersAtBottom = -100, kCaptionUp = 35, kRaysUp = 50, kFireworkUp = 10;
constexpr base::Seconds kPop = 0.2s, kFade = 0.3s;
constexpr base::Seconds kRaysTurn = 8s, kBurst = 1s, kFlash = 0.7s;
constexpr base::Seconds kSecondBurst = 0.4s, kThirdBurst = 0.8s;
constexpr float kBurstScale = 0.3f, kBurstGrows = 1.3f;

struct Burst {
  int picture;
  Vec2 offset;
  base::Seconds after;
};
constexpr Burst kBursts[] = {{1, {-86, 15}, 0s}, {2, {118, 32}, kSecondBurst}, {3, {-5, 50}, kThirdBurst}};

struct Star {
  Vec2 offset;
  float angle, opacity;
  base::Seconds wait;
  float size;
  base::Seconds time;
};
constexpr Star kStars[] = {{{-102, 92}, 0, 255, 0.7s, 1, 0.7s},
                           {{-140, -23}, 0, 255, 0.3s, 0.4f, 0.5s},
                           {{86, 98}, 23, 204, 1.3s, 0.75f, 0.6s},
                           {{168, 8}, 25, 255, 0.5s, 1, 0.8s}};

constexpr Badge kPkTip{DiceRes::King_tip_pk, DiceRes::King_pk_font, "king.pkTip", 1.2f, 1.2f, false, 1.24s};
constexpr Badge kPkWin{DiceRes::King_pk_win, DiceRes::King_pk_win_font, "king.pkWin", 1.1f, 1.1f, true, 1.8s};
constexpr Badge kKnock{
    DiceRes::King_card_type_knock, DiceRes::King_card_type_knock_light, "king.knock", 1.1f, 1.2f, true, 1.8s};
constexpr Badge kCallWin{
    DiceRes::King_card_type_win_call, DiceRes::King_card_type_win_call_light, "king.callWin", 1.1f, 1.2f, true, 1.8s};

// Shrinks onto its place and fades in.
Sprite& popIn(Node& layer, Vec2 at, std::string_view picture, float from, std::string_view name = {}) {
  auto& sprite = layer.add<Sprite>({.at = at, .scale = from, .name = name}, picture);
  sprite.setOpacity(kLightOpacity);
  sprite.run(spawn(scaleTo(kPop, 1), fadeIn(kPop)));
  return sprite;
}

}  // namespace

std::optional<Vec2> TouchManager::anchorOf(int uid, Vec2 right, Vec2 left) const {
  const SeatView* view = seats_.viewOf(uid);
  if (!view) return std::nullopt;
  if (view->place() == kOwnPlace) return Vec2{engine::screen().center().x, kAtBottom};
  return view->position() + (inward(view->place()) < 0 ? right : left);
}

void TouchManager::playBadge(Node& layer, Vec2 at, const Badge& badge, std::function<void()> then) {
  auto& plate = popIn(layer, at, badge.plate, badge.from, badge.name);
  auto& word = popIn(layer, at, badge.word, badge.from);
  word.run(sequence(delay(kPop), spawn(scaleTo(kFade, badge.flare), fadeOut(kFade)),
                    call([this, &word, at, fireworks = badge.fireworks] {
                      word.setOpacity(255);
                      word.setScale(1);
                      if (fireworks) amimForeWork(at);
                    }),
                    delay(badge.stays), call([&plate, &word, then = std::move(then)] {
                      plate.removeFromParent();
                      word.removeFromParent();
                      if (then) then();
                    })));
}

void TouchManager::showTipPK(int uid, int stype) {
  const auto at = anchorOf(uid, kTipRight, kTipLeft);
  if (!at) return;
  playBadge(nodes_.callandpktipNode, *at, kPkTip,
            [this, uid, stype] { stype == 1 ? showPKWin(uid) : showPKLose(uid); });
}

void TouchManager::showPKWin(int uid) {
  if (const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft)) playBadge(nodes_.pkNode, *at, kPkWin, {});
}

void TouchManager::showPKLose(int uid) {
  if (const auto at = anchorOf(uid, kLoseRight, kLoseLeft)) {
    nodes_.pkNode.add<Sprite>({.at = *at, .name = "king.pkLose"}, DiceRes::King_pk_lose);
  }
}

void TouchManager::showCardTypeKnock(int uid) {
  if (const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft)) playBadge(nodes_.pkNode, *at, kKnock, {});
}

void TouchManager::showCardTypeCall(int uid, int mtype) {
  const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft);
  if (!at) return;
  if (mtype == 1) return playBadge(nodes_.pkNode, *at, kCallWin, {});
  popIn(nodes_.pkNode, *at, DiceRes::King_card_type_lose_call, 1.1f, "king.callLose");
}

void TouchManager::showSpecialCardType(int uid, int type) {
  const SeatView* view = seats_.viewOf(uid);
  if (!view || type < 3 || type > 8) return;
  Vec2 at = view->position() + (inward(view->place()) < 0 ? kBannerRight : kBannerLeft);
  if (view->place() == kOwnPlace) {
    at = {engine::screen().center().x + kBannerAtBottom.x + (view->isOwn() ? 0 : kOthersAtBottom),
          view->position().y + kBannerAtBottom.y};
  }
  Node& layer = nodes_.pokerTypeNode;
  layer.add<Sprite>({.at = at + Vec2{0, kRaysUp}}, DiceRes::King_special_card_light_bg);
  layer.add<Sprite>({.at = at + Vec2{0, kRaysUp}}, DiceRes::King_special_card_light)
      .run(forever(rotateBy(kRaysTurn, 360)));
  auto& banner = layer.add<Sprite>({.at = at, .scale = 1.1f, .name = "king.special"}, DiceRes::King_special_card);
  banner.run(scaleTo(kPop, 1));
  auto& caption = banner.add<Sprite>(
      {.at = banner.center() + Vec2{0, kCaptionUp}, .scale = 1.1f, .name = base::fill("king.special.%s", type)},
      base::fill(DiceRes::King_special_card_type, type));
  caption.run(sequence(scaleTo(kPop, 1), call([this, at] { amimForeWork(at + Vec2{0, kFireworkUp}); })));
  auto& flash = popIn(layer, at, DiceRes::King_special_card_top_light, 1.1f);
  flash.run(sequence(delay(kPop), spawn(fadeOut(kPop), scaleTo(kPop, 1.1f)), vanish()));
  for (const Star& star : kStars) {
    auto& sprite = layer.add<Sprite>({.at = at + star.offset, .scale = 0}, DiceRes::King_star);
    sprite.setRotation(star.angle);
    sprite.setOpacity(0);
    sprite.run(sequence(delay(star.wait), spawn(scaleTo(star.time, star.size).eased(engine::actions::backOut),
                                                fadeTo(star.time, star.opacity))));
    sprite.run(forever(sequence(delay(star.wait + star.time), fadeOut(star.time), fadeTo(star.time, star.opacity))));
  }
}

void TouchManager::showTipCall(int uid) {
  const auto at = anchorOf(uid, kTipRight, kTipLeft);
  if (!at) return;
  Node& layer = nodes_.callandpktipNode;
  auto& streak = layer.add<Sprite>({.at = *at}, DiceRes::King_call_line);
  auto& light = layer.add<Sprite>({.at = *at, .scale = 0.6f, .visible = false}, DiceRes::King_call_light);
  auto& plate =
      layer.add<Sprite>({.at = *at, .scale = 1.2f, .name = "king.callTip", .visible = false}, DiceRes::King_tip_call);
  auto& text = layer.add<Sprite>({.at = *at, .scale = 1.2f, .visible = false}, DiceRes::King_call_font);
  streak.run(sequence(delay(kPop), fadeOut(0.4s)));
  plate.run(sequence(delay(kPop), appear(), scaleTo(kPop, 1), delay(1.8s), removeSelf()));
  // The word comes back once it has flared, so that the plate is never bare.
  text.run(sequence(delay(kPop), appear(), scaleTo(kPop, 1), spawn(scaleTo(kFade, 1.3f), fadeOut(kFade)), call([&text] {
                      text.setScale(1);
                      text.setOpacity(255);
                    }),
                    delay(1.5s), removeSelf()));
  light.run(sequence(delay(0.4s), appear(), delay(1.5s), vanish()));
}

void TouchManager::showKingFlash(Vec2 at) {
  qv().sound.playSound(Audio::KING_CALL);
  auto& flash = nodes_.pkNode.add<Sprite>({.at = at, .scale = 0.6f, .name = "king.flash"}, DiceRes::King_flash);
  flash.run(sequence(spawn(scaleTo(kFlash, 1.3f), sequence(fadeIn(kFlash / 2), fadeOut(kFlash / 2))), removeSelf()));
}

void TouchManager::amimForeWork(Vec2 at) {
  for (const Burst& burst : kBursts) {
    auto& sprite = nodes_.pkNode.add<Sprite>({.at = at + burst.offset, .scale = kBurstScale, .visible = false},
                                             base::fill(DiceRes::King_firework, burst.picture));
    auto play = [&sprite] {
      sprite.setVisible(true);
      sprite.run(sequence(spawn(scaleTo(kBurst, kBurstGrows), fadeOut(kBurst)), call([&sprite] {
                            sprite.setScale(kBurstScale);
                            sprite.setOpacity(255);
                            sprite.setVisible(false);
                          })));
    };
    if (burst.after == 0s) {
      play();
    } else {
      scheduler_.delayCall(burst.after, [play, owner = sprite.presence()] {
        if (owner.alive()) play();
      });
    }
  }
}

void TouchManager::clearEffects() {
  scheduler_.clearAll();
  for (Node* layer : {&nodes_.pokerTypeNode, &nodes_.pkNode, &nodes_.callandpktipNode}) layer->removeAllChildren();
}

}  // namespace king
