#include "games/dice/views/Cup.h"

#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace dice {
namespace {

using namespace engine::actions;
using room::Sprite;

constexpr std::string_view kBottom = "image/diceyxxroom/cup_bttom.png", kTop = "image/diceyxxroom/cup_top.png";
constexpr Vec2 kRestAt{118, -78};  // from the top centre, beside the banker
constexpr float kRestScale = 0.42f;
constexpr std::array<Vec2, 3> kDiceAt{{{-40, 8}, {40, 8}, {0, -24}}};
constexpr Vec2 kLidLift{0, 150};
constexpr base::Seconds kWobble = 0.08s, kToCentre = 0.3s, kLidOff = 0.5s, kToRest = 0.4s;
constexpr base::Seconds kShownOpen = 2.6s;  // while the areas blink
constexpr int kWobbles = 18;
constexpr float kWobbleDegrees = 9;

}  // namespace

Cup::Cup(const Variant& variant)
    : variant_(variant), body_(add<Sprite>({.name = "dice.cup"}, kBottom)), lid_(body_.add<Sprite>({.z = 2}, kTop)) {
  lid_.setPosition(body_.center());
  for (std::size_t n = 0; n < dice_.size(); ++n) {
    dice_[n] = &body_.add<Sprite>(
        {.at = body_.center() + kDiceAt[n], .z = 1, .name = base::fill("dice.die.%s", n + 1), .visible = false},
        facePicture(1));
  }
  rest();
}

std::string Cup::facePicture(int face) const {
  return base::fill(
      variant_.rules == rules::dice::Variant::HiLo ? "image/diceroom/dice_%s.png" : "image/yxxroom/dice_%s.png",
      std::clamp(face, 1, 6));
}

void Cup::shake() {
  putAway();
  body_.stopAllActions();
  body_.setPosition(fromCentre({}));
  body_.setScale(1);
  std::vector<engine::Action> steps;
  for (int n = 0; n < kWobbles; ++n) steps.push_back(rotateTo(kWobble, n % 2 == 0 ? kWobbleDegrees : -kWobbleDegrees));
  steps.push_back(rotateTo(kWobble, 0));
  steps.push_back(spawn(moveTo(kToRest, fromTopCentre(kRestAt)), scaleTo(kToRest, kRestScale)));
  body_.run(sequence(std::move(steps)));
}

void Cup::rest() {
  body_.stopAllActions();
  body_.setRotation(0);
  body_.setPosition(fromTopCentre(kRestAt));
  body_.setScale(kRestScale);
  lid_.stopAllActions();
  lid_.setPosition(body_.center());
  lid_.setOpacity(255);
  lid_.setVisible(true);
}

base::Seconds Cup::open(rules::dice::Roll roll) {
  rest();
  shown_ = roll;
  const int faces[] = {roll.p1, roll.p2, roll.p3};
  for (std::size_t n = 0; n < dice_.size(); ++n) {
    dice_[n]->setPicture(facePicture(faces[n]));
    dice_[n]->setVisible(true);
  }
  body_.run(sequence(spawn(moveTo(kToCentre, fromCentre({})), scaleTo(kToCentre, 1)), delay(kShownOpen),
                     spawn(moveTo(kToRest, fromTopCentre(kRestAt)), scaleTo(kToRest, kRestScale))));
  lid_.run(sequence(delay(kToCentre), spawn(moveBy(kLidOff, kLidLift), fadeOut(kLidOff)), vanish()));
  return kToCentre + kLidOff;
}

void Cup::putAway() {
  rest();
  for (Sprite* die : dice_) die->setVisible(false);
}

}  // namespace dice
