/*
 * Builds the victory panel and starts its animations from the constructor, with no later call
 * needed. The header opens at once while the title is stamped on, the body unfolds next, and the
 * ring and the number follow inside it. The parts keep in step only through their delays, which
 * are built from shared durations. The stars loop until the panel goes.
 */
#include "games/gaple/popups/VictoryPopup.h"

#include <algorithm>

#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "games/gaple/DiceRes.h"
#include "ui/NumberImage.h"

namespace gaple {
namespace {

using namespace engine::actions;
using namespace DiceRes;

struct Star {
  Vec2 at;
  base::Seconds wait, step;
};

constexpr Vec2 kBodyTop{0, 78}, kHeaderAt{0, 85}, kTitleAt{0, 79}, kUpperLight{-10, 118}, kLowerLight{-10, 45};
constexpr Vec2 kRingOffset{0, -16}, kNumberOffset{0, -18};
constexpr Star kStars[] = {{{-115, 115}, 0.7s, 0.7s}, {{-90, 58}, 0.3s, 0.6s}, {{114, 60}, 1.3s, 0.6s}};
constexpr base::Seconds kUnfold = 0.4s, kStamp = 0.2s, kRingFade = 0.5s;
constexpr float kFoldedBody = 0.25f, kNumberStartScale = 1.8f;
constexpr float kTitleStartScale = 3.5f, kTitleStartOpacity = 63, kFlashScale = 1.5f;
constexpr int kLastTitle = 5;  // serves every higher multiplier

}  // namespace

VictoryPopup::VictoryPopup(int mulNum)
    : Panel({.name = "VictoryPopup", .size = engine::screen().size, .shade = Res::Common_Blank}) {
  poker::TouchHelper::onClick(backGround(), [this] { hide(); });
  // Zero and negative multipliers are shown as 1.
  mulNum = std::max(mulNum, 1);
  addBody(mulNum);
  add<engine::Particles>({.at = kUpperLight}, Gaple_victory_lig_particle);
  addTitle(mulNum);
  addStars();
  add<engine::Particles>({.at = kLowerLight}, Gaple_victory_lig_particle2);
}

void VictoryPopup::addBody(int mulNum) {
  auto& body = add<Sprite>({.at = kBodyTop, .anchor = anchors::kTop}, Gaple_victory_body_bg);
  auto& ring = body.add<Sprite>({.at = body.center() + kRingOffset}, Gaple_victory_circle);
  auto& number = body.add<ui::NumberImage>({.at = body.center() + kNumberOffset,
                                            .anchor = anchors::kCenter,
                                            .scale = kNumberStartScale,
                                            .name = "victory.rate",
                                            .visible = false},
                                           Gaple_victory_num);
  number.setNumber("x" + base::toText(mulNum));
  // Starts at a quarter of its height. The anchor is at the top, so it unfolds downwards.
  body.setScale(1, kFoldedBody);
  ring.setOpacity(0);
  body.run(sequence(delay(kUnfold), scaleTo(kUnfold, 1).eased(backOut)));
  // The body waits 0.4 s and unfolds for 0.4 s, so the ring and the number start at 0.8 s, when
  // their parent has its full height.
  ring.run(sequence(delay(2 * kUnfold), fadeIn(kRingFade)));
  number.run(sequence(delay(2 * kUnfold), appear(), scaleTo(kUnfold, 1).eased(backOut)));
}

void VictoryPopup::addTitle(int mulNum) {
  auto& header = add<Sprite>({.at = kHeaderAt}, Gaple_victory_header);
  // Opens sideways from no width, during the 0.4 s in which the body still waits.
  header.setScale(0, 1);
  header.run(scaleTo(kUnfold, 1).eased(backOut));

  // The title picture stops at 5 while the number does not: a multiplier of 8 shows x8 under title
  // 5.
  const std::string picture = base::fill(Gaple_victory_mul, std::min(mulNum, kLastTitle));
  auto& title = add<Sprite>({.at = kTitleAt, .scale = kTitleStartScale}, picture);
  title.setOpacity(kTitleStartOpacity);
  title.run(spawn(scaleTo(kStamp, 1), fadeIn(kStamp)));
  // A second copy of the title serves as a flash. It appears at 0.2 s, when the first has shrunk
  // to its normal size, then grows to 1.5 times that and fades out.
  add<Sprite>({.at = kTitleAt, .visible = false}, picture)
      .run(sequence(delay(kStamp), appear(), spawn(scaleTo(kStamp, kFlashScale), fadeOut(kStamp))));
}

void VictoryPopup::addStars() {
  for (int number = 0; const Star& star : kStars) {
    add<Sprite>({.at = star.at, .scale = 0}, base::fill(Gaple_victory_star, ++number))
        .run(forever(
            sequence(delay(star.wait), scaleTo(star.step, 1).eased(backOut), fadeIn(star.step), fadeOut(star.step))));
  }
}

}  // namespace gaple
