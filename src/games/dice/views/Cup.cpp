/*
 * Plays the dice cup through a round as chains of timed actions on one group, which holds the base
 * with its dice, the light and the lid. start() leads from the banner through the lid's drop and
 * the swing to a small closed cup; open() brings that cup back to full size, plays the light and
 * lifts the lid off the dice. Later stages start from callbacks at the end of earlier ones, so
 * stopping a node's actions also drops what would have followed. Both rule sets share this path
 * and differ in places, sizes and the way the swing ends.
 */
#include "games/dice/views/Cup.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Sheet.h"
#include "engine/Sprite.h"
#include "room/anim/Banner.h"
#include "ui/Audio.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Sprite;

constexpr std::string_view kBase = "image/diceyxxroom/cup_bttom.png", kLid = "image/diceyxxroom/cup_top.png";
constexpr std::string_view kDie = "image/diceyxxroom/shake_dice_bg.png";
constexpr std::string_view kLightSheet = "image/diceyxxroom/dice_light.sheet";
constexpr int kLightFrames = 10;
constexpr base::Seconds kLightFrame = 0.1s;
// The dice on the base, from its bottom left corner.
constexpr std::array<Vec2, 3> kHiLoDice{{{195, 122}, {234, 85}, {160, 84}}};
constexpr std::array<Vec2, 3> kCrabDice{{{176, 144}, {247, 145}, {218, 100}}};
constexpr Vec2 kBaseAt{0, -50};                            // from the centre
constexpr Vec2 kHiLoLidAt{0, -10}, kCrabLidAt{0, 25};      // at rest, from the centre
constexpr float kHiLoLidWaits = 500, kCrabLidWaits = 435;  // above its rest
constexpr Vec2 kHiLoSmallAt{0, 170}, kCrabSmallAt{-50, 150};
constexpr float kHiLoSmall = 0.15f, kCrabSmall = 0.25f;
constexpr Vec2 kStartBannerAt{0, 25};
constexpr float kSwing = 100;
constexpr base::Seconds kLidDrop = 0.3s, kSwingEnd = 0.075s, kSwingLeg = 0.15s, kToSmall = 0.3s;
// Hi-Lo's swing ends where it began: half a leg right, eleven whole legs of which the first and
// last go left, half a leg back. That is 0.075 + 11 × 0.15 + 0.075 = 1.8 s; an even count would
// leave the cup on the right before the last half leg.
constexpr int kSwingLegs = 11;
// Twelve legs take 1.8 s, so the stop falls about halfway through the thirteenth, when the cup
// passes near the middle.
constexpr base::Seconds kCrabSwingStops = 1.875s;
// kLightAfterEnd in the header has to agree with these: 0.3 s to full size, ten light frames of
// 0.1 s and 1.8 s of the lift make 3.1 of its 5.1 s, and the end banner takes the rest.
constexpr base::Seconds kToFull = 0.3s, kSquash = 0.5s, kUnsquash = 0.45s, kLift = 1s, kLidFade = 2.8s;
constexpr int kShaking = 1, kBanner = 2;

}  // namespace

Cup::Cup(const Variant& variant)
    : variant_(variant),
      hiLo_(variant.rules == rules::dice::Variant::HiLo),
      group_(add({.name = "dice.cup", .visible = false})),
      base_(group_.add<Sprite>({.at = fromCentre(kBaseAt)}, kBase)),
      light_(group_.add<Sprite>({.at = fromCentre(hiLo_ ? kBaseAt : Vec2{}), .z = 2, .visible = false})),
      lid_(group_.add<Sprite>({.z = 3, .name = "dice.cup.lid"}, kLid)) {
  const engine::Sheet sheet(kLightSheet);
  lightFrames_ = engine::numberedFrames("#new_dice_light_%s.png", 1, kLightFrames);
  light_.setPicture(lightFrames_.front());
  const auto& places = hiLo_ ? kHiLoDice : kCrabDice;
  // Each face is a child of its die and each die a child of the base, so they move and scale with
  // the group and open() only has to swap pictures.
  for (std::size_t n = 0; n < faces_.size(); ++n) {
    Sprite& die = base_.add<Sprite>({.at = places[n], .z = 1}, kDie);
    faces_[n] = &die.add<Sprite>({.at = die.center(), .name = base::fill("dice.die.%s", n + 1)}, facePicture(1));
  }
  reset();
}

// A face outside 1 to 6 takes the nearest picture: 0 gives dice_1, 7 gives dice_6.
std::string Cup::facePicture(int face) const {
  return base::fill(hiLo_ ? "image/diceroom/dice_%s.png" : "image/yxxroom/dice_%s.png", std::clamp(face, 1, 6));
}

bool Cup::isCupShown() const { return group_.isVisible(); }

// Banners stay, and so does the lid's opacity, which shake() and standSmall() restore themselves.
void Cup::reset() {
  stopAction(kShaking);
  group_.stopAllActions();
  lid_.stopAllActions();
  light_.stopAllActions();
  group_.setScale(1);
  group_.setVisible(false);
  light_.setVisible(false);
  lid_.setScale(1);
  // The lid waits high above its rest: at Hi-Lo -10 + 500 = 490 above the centre, at
  // fish-prawn-crab 25 + 435 = 460.
  lid_.setPosition(fromCentre(hiLo_ ? kHiLoLidAt : kCrabLidAt) + Vec2{0, hiLo_ ? kHiLoLidWaits : kCrabLidWaits});
  lid_.setVisible(true);
}

void Cup::showBanner(std::string_view picture, bool landing) {
  if (Node* earlier = find(base::fill("dice.banner.%s", picture)); earlier && !hiLo_) earlier->removeFromParent();
  add<room::Banner>(
      {.at = fromCentre(landing ? kStartBannerAt : Vec2{}), .z = 5, .name = base::fill("dice.banner.%s", picture)},
      room::Picture(base::fill(hiLo_ ? "image/diceyxxroom/banner_%s.png" : "image/yxxroom/banner_%s.png", picture)),
      landing ? room::Banner::Entrance::land : room::Banner::Entrance::pop);
}

void Cup::start() {
  reset();
  showBanner("start", true);
  // The timer runs on the cup itself under kShaking, so that reset() or open() during the banner
  // cancels the shake still to come.
  run(sequence(delay(room::Banner::kShown), call([this] { shake(); })), kShaking);
}

void Cup::shake() {
  group_.stopAllActions();
  lid_.stopAllActions();
  if (hiLo_) {
    group_.setPosition({});
    group_.setScale(1);
  }
  group_.setVisible(true);
  const Vec2 rest = fromCentre(hiLo_ ? kHiLoLidAt : kCrabLidAt);
  // lift() faded the lid out in the round before; without this it would drop unseen.
  lid_.setOpacity(255);
  lid_.setPosition(rest + Vec2{0, hiLo_ ? kHiLoLidWaits : kCrabLidWaits});
  const Vec2 small = fromCentre(hiLo_ ? kHiLoSmallAt : kCrabSmallAt);
  const float smallScale = hiLo_ ? kHiLoSmall : kCrabSmall;
  // The group scales about its own origin, so the small cup stands right of and above the group's place.
  const Vec2 smallAt = small;
  lid_.run(sequence(moveTo(kLidDrop, rest).eased(sineIn), call([this, smallAt, smallScale] {
                      qv().sound.playSound(Audio::BOX_SHAKE);
                      if (!hiLo_) return swingUntilStopped(smallAt, smallScale);
                      std::vector<engine::Action> swing;
                      swing.push_back(moveTo(kSwingEnd, {kSwing, 0}));
                      for (int leg = 0; leg < kSwingLegs; ++leg)
                        swing.push_back(moveTo(kSwingLeg, {leg % 2 == 0 ? -kSwing : kSwing, 0}));
                      swing.push_back(moveTo(kSwingEnd, {}));
                      swing.push_back(spawn(moveTo(kToSmall, smallAt), scaleTo(kToSmall, smallScale)));
                      group_.run(sequence(std::move(swing)));
                    })));
}

// Fish-prawn-crab's cup swings on until a timer stops it wherever it is.
void Cup::swingUntilStopped(Vec2 smallAt, float smallScale) {
  group_.run(forever(sequence(moveTo(kSwingLeg, {kSwing, 0}), moveTo(kSwingLeg, {-kSwing, 0}))));
  run(sequence(delay(kCrabSwingStops), call([this, smallAt, smallScale] {
                 group_.stopAllActions();
                 group_.run(spawn(moveTo(kToSmall, smallAt), scaleTo(kToSmall, smallScale)));
               })),
      kShaking);
}

void Cup::standSmall() {
  reset();
  const float smallScale = hiLo_ ? kHiLoSmall : kCrabSmall;
  group_.setScale(smallScale);
  group_.setPosition(fromCentre(hiLo_ ? kHiLoSmallAt : kCrabSmallAt));
  // Already at rest on the base, since no drop follows here.
  lid_.setPosition(fromCentre(hiLo_ ? kHiLoLidAt : kCrabLidAt));
  lid_.setOpacity(255);
  group_.setVisible(true);
}

void Cup::openBetting() {
  if (hiLo_) qv().sound.playSound(Audio::HILO_DING);
  showBanner("bet", false);
}

void Cup::open(rules::dice::Roll roll) {
  shown_ = roll;
  const int faces[] = {roll.p1, roll.p2, roll.p3};
  // The new faces go on before the cup grows and the lid rises, so the roll is in place when it
  // comes into view.
  for (std::size_t n = 0; n < faces_.size(); ++n) faces_[n]->setPicture(facePicture(faces[n]));
  showBanner("end", false);
  // Fish-prawn-crab's pending stop timer would otherwise fire during the opening and send the cup
  // back to its small place.
  stopAction(kShaking);
  // A cup that was never seen this round (a login after the shake) is brought out closed.
  if (!group_.isVisible()) standSmall();
  // Ends a swing or shrink still running, which would pull against the move to full size.
  group_.stopAllActions();
  group_.run(sequence(delay(room::Banner::kShown), spawn(moveTo(kToFull, {}), scaleTo(kToFull, 1)), call([this] {
                        qv().sound.playSound(Audio::OPEN_BOX);
                        light_.setVisible(true);
                        light_.run(sequence(animate(lightFrames_, kLightFrame), vanish(), call([this] { lift(); })));
                        if (hiLo_)
                          lid_.run(sequence(scaleTo(kSquash, 1.05f, 0.95f).eased(sineIn),
                                            scaleTo(kUnsquash, 1).eased(sineOut)));
                      })));
}

// Runs when the light has finished. The group is back at the origin and at scale 1 by then, so the
// lid's target can be given in screen coordinates. The move takes 1 s but the fade 2.8 s, and the
// group is hidden only after the longer of the two, which leaves the open dice in view meanwhile.
void Cup::lift() {
  lid_.stopAllActions();
  lid_.setScale(1);
  lid_.run(
      sequence(spawn(moveTo(kLift, {fromCentre({}).x, engine::screen().top() + 200}), fadeOut(kLidFade)), call([this] {
                 group_.stopAllActions();
                 group_.setVisible(false);
               })));
}

}  // namespace dice
