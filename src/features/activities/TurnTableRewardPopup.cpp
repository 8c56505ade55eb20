/*
 * Celebrates one prize on a panel that covers the screen. The constructor reseeds the app's random
 * numbers, builds the whole view at once and leaves the sound and the picture to a short timer.
 * The button closes the popup, and the closing runs the callback of whoever opened it.
 */
#include "features/activities/TurnTableRewardPopup.h"

#include <algorithm>

#include "app/Routes.h"
#include "app/Services.h"
#include "app/views/RewardBurst.h"
#include "app/views/RewardTitle.h"
#include "core/TimeUtil.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace activities {
namespace {

using ui::Sprite;
using ui::Vec2;

constexpr int kSweepFrames = 7;
constexpr base::Seconds kSoundDelay = 0.2s;
constexpr Vec2 kTitleAt{0, 150}, kFrameAt{0, 10}, kNameAt{0, -73}, kTipAt{0, -112}, kButtonAt{0, -208};
constexpr float kPrizeScale = 1.08f;  // in a frame of 121 x 121

constexpr engine::LabelStyle kNameStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 520};
constexpr engine::LabelStyle kTipStyle{.size = 22, .maxWidth = 640};

// The app's random numbers start from the time of the prize: the Unix seconds in decimal, reversed, seven digits.
void seedRandom() {
  // Reversing puts the fastest changing digits first, so the cut to seven keeps them: 1234567890
  // becomes 0987654321, then 0987654, and the seed is 987654. Two prizes within the same second
  // give the same seed.
  std::string digits = std::to_string(static_cast<std::int64_t>(poker::getTime().count()));
  std::ranges::reverse(digits);
  engine::services().random = base::Random(std::stoull(digits.substr(0, 7)));
}

}  // namespace

TurnTableRewardPopup::TurnTableRewardPopup(WheelPrize prize)
    : Panel({.name = "TurnTableRewardPopup",
             .size = {engine::kDesignWidth, engine::kDesignHeight},
             .modal = false,
             .animated = false,
             // It covers the screen however wide, so a tap beside its button closes nothing.
             .outside = ui::Outside::Blocked}),
      prize_(std::move(prize)) {
  // Comes before the children are added, so whatever they draw from the app's generator follows
  // the new seed. The generator is shared, so later draws elsewhere follow it too.
  seedRandom();
  // The inverse scale cancels the panel's own, so that the picture has the size of the screen: at
  // a resting scale of 0.8 it is 1.25.
  add<Sprite>({.scale = 1 / restingScale()}, Res::get_reward_mixbg).setSize(engine::screen().size);
  add<app::RewardBurst>();
  add<Sprite>({}, Res::get_reward_bg);
  add<app::RewardTitle>({.at = kTitleAt}, kSweepFrames);
  auto& frame = add<Sprite>({.at = kFrameAt, .name = "prize.frame"}, Res::hall_pointsmall_goodsbg);
  add<ui::Label>({.at = kNameAt, .name = "prize.name"}, prize_.name, kNameStyle);
  if (prize_.isPoints) {
    add<ui::Label>({.at = kTipAt, .name = "prize.tip"}, poker::text("TURNTABLE", "PHONECARD_TIPS"), kTipStyle);
  }
  add<ui::UIButton>({.at = kButtonAt, .name = "prize.ok"}, {.normal = Res::Common_btn_yellow_big_btn,
                                                            .text = poker::text("POPUPFRAME", "OK_LABEL"),
                                                            .textSize = 30,
                                                            .callback = [this] {
                                                              if (prize_.isPoints) qv().routes.openPointsMall();
                                                              hide();
                                                            }});
  // The timer belongs to the app and can outlast the popup, hence the Refs and the copied address.
  // Closed within 0.2 seconds, the popup plays no sound and loads nothing; without an address the
  // sound still plays and the frame stays empty.
  engine::after(qv().lifetime, kSoundDelay, [popup = ui::Ref(*this), frame = ui::Ref(frame), url = prize_.imgUrl] {
    if (!popup) return;
    qv().sound.playSound(Audio::REWARD);
    if (url.empty()) return;
    qv().images.loadImage(
        *popup, url,
        [frame](const poker::ImageLoader::Result& result) {
          if (!result || !frame) return;
          frame->add<Sprite>({.at = frame->center(), .scale = kPrizeScale, .name = "prize.picture"}, result.picture);
        },
        poker::CACHE_TYPE_GIFT);
  });
}

void TurnTableRewardPopup::onClearPopup() {
  if (prize_.callback) prize_.callback();
}

}  // namespace activities
