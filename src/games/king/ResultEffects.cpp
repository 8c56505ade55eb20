/*
 * Draws the outcome effects at the seats: word badges, special-hand banners, the call tip, the
 * king flash and fireworks. Most effects ask anchorOf for a point beside the player's seat and
 * draw nothing when the player has no seat view. Badges share popIn and playBadge, which chain
 * their steps as actions on the sprites, while later firework bursts wait on scheduler_. The
 * sprites go to three table layers; some remove themselves, others lie there until clearEffects
 * empties the layers and drops the waiting bursts.
 */
#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Services.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"
#include "games/king/DiceRes.h"
#include "games/king/SeatManager.h"
#include "games/king/TouchManager.h"
#include "ui/Audio.h"

// How a round ended, and a call made during play, drawn at the players' seats.
namespace king {

// The frames a word plays once it has settled, from a sheet of their own.
struct Frames {
  std::string_view sheet, pattern;  // %s counts from 1
  int count;
  base::Seconds perFrame;

  base::Seconds length() const { return perFrame * count; }
};

// A plate with a word on it that pops in; the word flares, settles and plays its frames, fireworks may follow, and
// both go a while after the frames.
struct Badge {
  enum class Fireworks { none, withFrames, afterFrames };

  std::string_view plate, word, name;
  float from, flare;  // the first scale of both, and the word's as it fades
  Frames frames;
  Fireworks fireworks;
  base::Seconds stays;  // once the frames have ended
};

namespace {

using namespace engine::actions;

// kAtBottom is the height anchorOf gives at the own place, whatever the seat's own position. The
// opacity is three quarters of 255, where popIn begins its fade.
constexpr float kAtBottom = 265, kLightOpacity = 191.25f;
// Right and left name the side of the table the seat is on. Seats on the right get a negative x,
// so that the picture moves towards the middle.
constexpr Vec2 kTipRight{-214, 0}, kTipLeft{214, 0};
constexpr Vec2 kBadgeRight{-228, -84}, kBadgeLeft{228, -84};
constexpr Vec2 kLoseRight{-228, -66}, kLoseLeft{228, -66};
constexpr Vec2 kBannerRight{-226, 50}, kBannerLeft{230, 50};
constexpr Vec2 kBannerAtBottom{8, 30};
// kOthersAtBottom shifts a banner when the bottom place shows a player other than the own one.
constexpr float kOthersAtBottom = -100, kCaptionUp = 35, kRaysUp = 50, kFireworkUp = 10;
constexpr base::Seconds kPop = 0.2s, kFade = 0.3s;
constexpr base::Seconds kRaysTurn = 8s, kBurst = 1s;
constexpr base::Seconds kSecondBurst = 0.4s, kThirdBurst = 0.8s;
constexpr float kBurstScale = 0.3f, kBurstGrows = 1.3f;

struct Burst {
  int picture;
  Vec2 offset;
  base::Seconds after;
};
// A burst with no wait is played at once by amimForeWork; the others go through the scheduler.
constexpr Burst kBursts[] = {{1, {-86, 15}, 0s}, {2, {118, 32}, kSecondBurst}, {3, {-5, 50}, kThirdBurst}};

// The size and opacity are what the star grows to, since it starts at scale 0 and fully
// transparent. Wait and time are used by both the entrance and the twinkle.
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

using Fireworks = Badge::Fireworks;

constexpr Badge kPkTip{.plate = DiceRes::King_tip_pk,
                       .word = DiceRes::King_pk_font,
                       .name = "king.pkTip",
                       .from = 1.2f,
                       .flare = 1.2f,
                       .frames = {DiceRes::King_pk_anim, "#pk_anim_%s.png", 6, 0.04s},
                       .fireworks = Fireworks::none,
                       .stays = 1s};
constexpr Badge kPkWin{.plate = DiceRes::King_pk_win,
                       .word = DiceRes::King_pk_win_font,
                       .name = "king.pkWin",
                       .from = 1.1f,
                       .flare = 1.1f,
                       .frames = {DiceRes::King_pk_win_anim, "#pk_win_anim_%s.png", 7, 0.05s},
                       .fireworks = Fireworks::withFrames,
                       .stays = 1.5s};
constexpr Badge kKnock{.plate = DiceRes::King_card_type_knock,
                       .word = DiceRes::King_card_type_knock_light,
                       .name = "king.knock",
                       .from = 1.1f,
                       .flare = 1.2f,
                       .frames = {DiceRes::King_knock, "#king_knock_%s.png", 5, 0.05s},
                       .fireworks = Fireworks::afterFrames,
                       .stays = 1.5s};
constexpr Badge kCallWin{.plate = DiceRes::King_card_type_win_call,
                         .word = DiceRes::King_card_type_win_call_light,
                         .name = "king.callWin",
                         .from = 1.1f,
                         .flare = 1.2f,
                         .frames = {DiceRes::King_win_call, "#king_win_call_%s.png", 6, 0.05s},
                         .fireworks = Fireworks::afterFrames,
                         .stays = 1.5s};
constexpr Frames kFlash{DiceRes::King_flash, "#king_flash_%s.png", 7, 0.05s};

std::vector<engine::Picture> framesOf(const Frames& frames) {
  const engine::Sheet sheet(frames.sheet);
  return engine::numberedFrames(frames.pattern, 1, frames.count);
}

// Shrinks onto its place and fades in.
Sprite& popIn(Node& layer, Vec2 at, std::string_view picture, float from, std::string_view name = {}) {
  auto& sprite = layer.add<Sprite>({.at = at, .scale = from, .name = name}, picture);
  // The fade starts at 191.25 instead of 0, so the picture is clearly there from its first moment
  // and only brightens while it shrinks to scale 1.
  sprite.setOpacity(kLightOpacity);
  sprite.run(spawn(scaleTo(kPop, 1), fadeIn(kPop)));
  return sprite;
}

}  // namespace

// Gives nothing for a player without a seat view, which callers must check. The own place gets a
// fixed point on the screen's centre line; any other seat gets its position plus the offset for
// its side. With the tip offsets, a seat at place 1 has inward -1 and so takes x 214 lower.
std::optional<Vec2> TouchManager::anchorOf(int uid, Vec2 right, Vec2 left) const {
  const SeatView* view = seats_.viewOf(uid);
  if (!view) return std::nullopt;
  if (view->place() == kOwnPlace) return Vec2{engine::screen().center().x, kAtBottom};
  return view->position() + (inward(view->place()) < 0 ? right : left);
}

// Runs the whole badge from the word's action sequence; the plate only pops in and is removed by
// the word's last step. For kKnock that is 0.2 s pop, 0.3 s flare, five frames of 0.05 s and 1.5 s
// of rest, 2.25 s in all. The optional callback comes last, so a follow-up badge starts once this
// one is gone.
void TouchManager::playBadge(Node& layer, Vec2 at, const Badge& badge, std::function<void()> then) {
  auto& plate = popIn(layer, at, badge.plate, badge.from, badge.name);
  auto& word = popIn(layer, at, badge.word, badge.from, base::fill("%s.word", badge.name));
  // Builds a step for both possible moments of the fireworks; the one that does not apply becomes
  // a call that does nothing, so the sequence keeps one shape for each kind of badge.
  const auto fireworks = [this, at](bool now) {
    return call([this, at, now] {
      if (now) amimForeWork(at);
    });
  };
  // The pop started in popIn runs on the same sprite at the same time, so this sequence first
  // waits out kPop. Without the delay two scalings would pull at the word at once.
  word.run(sequence(delay(kPop), spawn(scaleTo(kFade, badge.flare), fadeOut(kFade)), call([&word] {
                      // The flare leaves the word enlarged and transparent. Both are put back
                      // before the frames, which would otherwise play unseen.
                      word.setOpacity(255);
                      word.setScale(1);
                    }),
                    fireworks(badge.fireworks == Fireworks::withFrames),
                    animate(framesOf(badge.frames), badge.frames.perFrame),
                    fireworks(badge.fireworks == Fireworks::afterFrames), delay(badge.stays),
                    call([&plate, &word, then = std::move(then)] {
                      plate.removeFromParent();
                      word.removeFromParent();
                      if (then) then();
                    })));
}

// The PK tip comes first and the outcome follows from its callback: 1 leads to the win badge, any
// other stype to the lose picture. The callback holds the uid, not the point, so the seat is
// looked up again after the tip and nothing follows if the player has no view by then.
void TouchManager::showTipPK(int uid, int stype) {
  const auto at = anchorOf(uid, kTipRight, kTipLeft);
  if (!at) return;
  playBadge(nodes_.callandpktipNode, *at, kPkTip,
            [this, uid, stype] { stype == 1 ? showPKWin(uid) : showPKLose(uid); });
}

void TouchManager::showPKWin(int uid) {
  if (const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft)) playBadge(nodes_.pkNode, *at, kPkWin, {});
}

// Unlike the win badge this picture has no actions and does not leave by itself; it lies on pkNode
// until clearEffects.
void TouchManager::showPKLose(int uid) {
  if (const auto at = anchorOf(uid, kLoseRight, kLoseLeft)) {
    nodes_.pkNode.add<Sprite>({.at = *at, .name = "king.pkLose"}, DiceRes::King_pk_lose);
  }
}

void TouchManager::showCardTypeKnock(int uid) {
  if (const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft)) playBadge(nodes_.pkNode, *at, kKnock, {});
}

// Only mtype 1 plays the full badge. Any other value pops in the lose picture, which stays until
// clearEffects because popIn never removes what it adds.
void TouchManager::showCardTypeCall(int uid, int mtype) {
  const auto at = anchorOf(uid, kBadgeRight, kBadgeLeft);
  if (!at) return;
  if (mtype == 1) return playBadge(nodes_.pkNode, *at, kCallWin, {});
  popIn(nodes_.pkNode, *at, DiceRes::King_card_type_lose_call, 1.1f, "king.callLose");
}

// Types outside 3 to 8 draw nothing. The type also picks the caption's picture and its node name,
// so a wider range needs a picture for each new number.
void TouchManager::showSpecialCardType(int uid, int type) {
  const SeatView* view = seats_.viewOf(uid);
  if (!view || type < 3 || type > 8) return;
  Vec2 at = view->position() + (inward(view->place()) < 0 ? kBannerRight : kBannerLeft);
  // At the bottom the banner is placed from the screen's centre line and takes only its height
  // from the seat: 8 right of the centre for the own player, 92 left of it for anyone else shown
  // there.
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
  // The fireworks wait for the caption to settle, 0.2 s after the banner appears, and start 10
  // away from the banner's point.
  caption.run(sequence(scaleTo(kPop, 1), call([this, at] { amimForeWork(at + Vec2{0, kFireworkUp}); })));
  auto& flash = popIn(layer, at, DiceRes::King_special_card_top_light, 1.1f);
  // The flash pops in for 0.2 s, then fades while growing back to 1.1 for another 0.2 s, so it is
  // over after 0.4 s.
  flash.run(sequence(delay(kPop), spawn(fadeOut(kPop), scaleTo(kPop, 1.1f)), vanish()));
  for (const Star& star : kStars) {
    auto& sprite = layer.add<Sprite>({.at = at + star.offset, .scale = 0}, DiceRes::King_star);
    sprite.setRotation(star.angle);
    sprite.setOpacity(0);
    // Two actions run on the star side by side: this one brings it in, the next makes it twinkle.
    sprite.run(sequence(delay(star.wait), spawn(scaleTo(star.time, star.size).eased(engine::actions::backOut),
                                                fadeTo(star.time, star.opacity))));
    // The first wait ends just as the entrance does: for the first star 0.7 s plus 0.7 s, so the
    // fading starts at 1.4 s. The wait is inside the loop and comes back in each round, which
    // makes that star's cycle 2.8 s.
    sprite.run(forever(sequence(delay(star.wait + star.time), fadeOut(star.time), fadeTo(star.time, star.opacity))));
  }
}

// Four sprites start together and keep time only through their delays, so a change to one means
// checking the others. The streak shows alone for 0.2 s, then plate and word appear and shrink
// until 0.4 s. Both leave at 2.2 s: the plate after its 1.8 s delay, the word after 0.3 s of flare
// and 1.5 s of rest.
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
  // The light appears at 0.4 s, when plate and word have reached full size, and goes out at 1.9 s,
  // before they leave.
  light.run(sequence(delay(0.4s), appear(), delay(1.5s), vanish()));
}

void TouchManager::showKingFlash(Vec2 at) {
  qv().sound.playSound(Audio::KING_CALL);
  auto frames = framesOf(kFlash);
  // The sprite is created with the last frame of the list as its picture, then the list is played
  // from the start. Two runs of seven frames at 0.05 s make 0.7 s.
  auto& flash = nodes_.pkNode.add<Sprite>({.at = at, .name = "king.flash"}, frames.back());
  // Twice over.
  flash.run(sequence(animate(frames, kFlash.perFrame), animate(frames, kFlash.perFrame), removeSelf()));
}

// Adds a hidden sprite for each burst. When its turn comes it shows, grows from 0.3 to 1.3 while
// fading for 1 s, and is put back to its hidden starting state. With starts at 0, 0.4 and 0.8 s
// the last burst ends after 1.8 s.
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
      // The sprite can be removed with its layer before the delay is over. The presence is
      // captured along with the reference, so that play does not touch a sprite that is gone.
      scheduler_.delayCall(burst.after, [play, owner = sprite.presence()] {
        if (owner.alive()) play();
      });
    }
  }
}

// Drops the waiting bursts before their sprites are removed. It empties the three layers whole, so
// anything else put on them goes too.
void TouchManager::clearEffects() {
  scheduler_.clearAll();
  for (Node* layer : {&nodes_.pokerTypeNode, &nodes_.pkNode, &nodes_.callandpktipNode}) layer->removeAllChildren();
}

}  // namespace king
