/*
 * Plays the flowers a server message announces. Each seat has a queue and shows one badge at a
 * time: flower() fills the queue and starts it when the seat is idle, then playFlowerCard() calls
 * itself by timer until the queue is empty. Knocks skip the queues and put up a single banner that
 * stays until the next knock or clear(). game_ counts the games, so that a timer from an earlier
 * one cannot carry on a queue.
 */
#include "games/dummy/views/FlowerShow.h"

#include "app/Services.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/CardMarks.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/RoomViewPosition.h"
#include "ui/Audio.h"

namespace dummy {
namespace {

using namespace engine::actions;

constexpr Size kBadge{120, 60};
// A badge grows within the time it is shown, so it stands at full size for 2.5 - 0.6 = 1.9 s. The
// star's delay runs from the end of the banner's scaling, 0.2 + 0.65 = 0.85 s after the knock.
constexpr base::Seconds kGrows = 0.6s, kShown = 2.5s, kBannerGrows = 0.2s, kStarAfter = 0.65s;
constexpr Vec2 kOwnBanner{18, 95}, kLightsAt{-15, -17}, kTextAt{-14, -12}, kTwinkleAt{-99, 40};
constexpr float kValueBelow = 8, kOwnScale = 1, kOtherScale = 0.5f, kLightScale = 0.8f;
constexpr int kBannerZ = 60;

std::string faceOf(const FlowerLook& look) {
  return base::fill(look.isBonus ? DummyRes::flower_bonus : DummyRes::flower_penalty, look.number);
}

}  // namespace

FlowerShow::FlowerShow(Node& layer, const TableModel& model, std::function<void(int uid, int delta)> scored)
    : layer_(layer), model_(model), scored_(std::move(scored)) {}

void FlowerShow::clear() {
  // Timers started before this hold the old number and so start no further flower.
  ++game_;
  for (auto& queue : queues_) queue.clear();
  // A badge of the last game that is still up goes with it, so that the seat is free for the next game's flowers.
  for (auto& badge : badges_) badge.remove();
  playing_.fill(false);
  clearKnockNode();
}

// The seat is checked first because it indexes the queues below. Codes whose look has number 0 are
// dropped without a sound or score.
void FlowerShow::flower(const protocol::dummy::FlowerCard& flower) {
  if (flower.seatId < 0 || flower.seatId >= TableModel::kSeats) return;
  const FlowerLook look = flowerLook(flower.flowerType);
  if (look.number == 0) return;
  if (look.isKnock) return userKnock(flower.flowerType, flower.seatId);
  queues_[static_cast<std::size_t>(flower.seatId)].push_back({flower.uid, flower.flowerType, flower.score});
  // While a badge is up the new flower only waits. Three flowers arriving together for one seat
  // start at 0, 2.5 and 5 s.
  if (!playing_[static_cast<std::size_t>(flower.seatId)]) playFlowerCard(flower.seatId);
}

void FlowerShow::playFlowerCard(int seat) {
  auto& queue = queues_[static_cast<std::size_t>(seat)];
  if (queue.empty()) {
    // The seat is idle again; without this the next flower would be queued and never played.
    playing_[static_cast<std::size_t>(seat)] = false;
    return;
  }
  playing_[static_cast<std::size_t>(seat)] = true;
  const Waiting next = queue.front();
  queue.pop_front();
  const FlowerLook look = flowerLook(next.code);
  // Starts at scale 0, so a flower that is not seen stays invisible but still takes its sound, its
  // score and its full time in the queue.
  auto& badge = layer_.add<Node>({.at = KnockPosition(model_.viewOf(seat)),
                                  .anchor = anchors::kCenter,
                                  .scale = 0,
                                  .z = kBannerZ,
                                  .name = "dummy.flower"},
                                 kBadge);
  badges_[static_cast<std::size_t>(seat)] = Ref<Node>(badge);
  badge.add<Sprite>({.at = badge.center()}, faceOf(look));
  qv().sound.playSound(look.isBonus ? Audio::DUMMY_PLUS : Audio::DUMMY_MINUS);
  // A flower without a value badge shows nothing.
  if (look.isSeen()) {
    badge.add<Sprite>({.at = {badge.center().x, -kValueBelow}}, base::fill(DummyRes::flower_value, look.badge));
    badge.run(scaleTo(kGrows, 1).eased(backOut));
  }
  // Reported as the flower's turn comes, not as the message arrives, so queued scores follow the
  // badges one by one.
  if (scored_) scored_(next.uid, next.score);
  // The game number is captured by value. If a flower began in game 3 and clear() has made it 4,
  // the queue is left alone, as the new game may already be playing it.
  engine::after(badge, kShown, [this, &badge, seat, game = game_] {
    badge.removeFromParent();
    if (game == game_) playFlowerCard(seat);
  });
}

void FlowerShow::userKnock(int code, int seat) {
  qv().sound.playSound(Audio::DUMMY_KNOCK);
  // There is one set of references for the banner and its lights, so the last knock has to go
  // before they are overwritten, whichever seat it was for.
  clearKnockNode();
  const bool own = seat == model_.ownSeat();
  const Vec2 at = own ? engine::screen().center() + kOwnBanner : KnockPosition(model_.viewOf(seat));
  // The banner starts at twice this scale and shrinks to it: from 2 to 1 for the own seat, from 1
  // to 0.5 for another. The lights stand at 0.8 or 0.4 from the start.
  const float scale = own ? kOwnScale : kOtherScale;
  auto& light2 =
      layer_.add<Sprite>({.at = at + kLightsAt, .scale = kLightScale * scale, .z = kBannerZ}, DummyRes::knock_light2);
  auto& light1 =
      layer_.add<Sprite>({.at = at + kLightsAt, .scale = kLightScale * scale, .z = kBannerZ}, DummyRes::knock_light1);
  auto& banner = layer_.add<Sprite>({.at = at, .scale = scale * 2, .z = kBannerZ, .name = "dummy.knockBanner"},
                                    DummyRes::knock_bg);
  banner.add<Sprite>({.at = banner.center() + kTextAt}, faceOf(flowerLook(code)));
  light1_ = Ref<Node>(light1);
  light2_ = Ref<Node>(light2);
  banner_ = Ref<Node>(banner);
  // The callback holds plain references to the banner and both lights, so all three have to live
  // until the scaling is done.
  banner.run(sequence(
      scaleTo(kBannerGrows, scale).eased(backOut), call([&banner, &light1, &light2] {
        banner
            .add<engine::Particles>({.at = banner.center() + kTextAt, .name = "dummy.knockStars"},
                                    DummyRes::knock_star_plist)
            .removeWhenDone();
        light1.run(forever(rotateBy(16s, -360)));
        light2.run(forever(rotateBy(30s, 360)));
        engine::after(banner, kStarAfter, [&banner] {
          auto& star = banner.add<Sprite>({.at = banner.center() + kTwinkleAt, .scale = 0}, DummyRes::flash_star);
          // One twinkle lasts 0.6 + 0.6 + 0.8 = 2 s: it grows and fades in, fades out, then rests.
          star.run(forever(sequence(spawn(scaleTo(0.6s, 1).eased(backOut), fadeIn(0.6s)), fadeOut(0.6s), delay(0.8s))));
        });
      })));
}

// Removes the three together, because the action running on the banner refers to both lights.
void FlowerShow::clearKnockNode() {
  banner_.remove();
  light1_.remove();
  light2_.remove();
}

}  // namespace dummy
