/*
 * Builds the result in two stages. The constructor adds the shade, the hidden backgrounds and the
 * folded panel with its badge, then plays the sound and schedules the unrolling. Once the panel is
 * open, a callback adds the avatar, the amount and the title, and reveals the backgrounds, which
 * it finds by name. The kind of result picks the pictures through the small lookup functions and,
 * through isWin(), the colours and particles. However the stages stand, cleanup reports the
 * closing through onClosed.
 */
#include "room/anim/ResultOverlay.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"
#include "ui/Res.h"

namespace room {
namespace {

using namespace engine::actions;

constexpr std::string_view kWinPanel = "image/diceyxxroom/result/dice_win_bg.png";
constexpr std::string_view kLossPanel = "image/diceyxxroom/result/dice_lose_bg_2.png";
constexpr std::string_view kLossAgainPanel = "image/diceyxxroom/result/dice_lose_bg_1.png";
constexpr std::string_view kLight = "image/diceyxxroom/result/dice_win_light.png";
constexpr std::string_view kWinTitle = "platform/image/diceyxxroom/result/dice_win_title.png";
constexpr std::string_view kNiceTitle = "platform/image/diceyxxroom/result/win_nice.png";
constexpr std::string_view kLossTitle = "platform/image/diceyxxroom/result/dice_lose_title_2.png";
constexpr std::string_view kLossAgainTitle = "platform/image/diceyxxroom/result/dice_lose_title_1.png";
constexpr std::string_view kBadgeBase = "image/diceyxxroom/result/win_over.png";
constexpr std::string_view kElevenBadge = "platform/image/diceyxxroom/result/win11.png";
constexpr std::string_view kRateBadge = "platform/image/diceyxxroom/result/win_rate_bg.png";
constexpr std::string_view kStreakBadge = "platform/image/diceyxxroom/result/win_times.png";
constexpr std::string_view kLightBase = "image/diceyxxroom/result/dice_win_bg_bottom.png";
constexpr std::string_view kLossBase = "image/diceyxxroom/result/dice_lose_bg.png";
constexpr std::string_view kWinTitleBase = "image/diceyxxroom/result/dice_win_title_bg.png";
constexpr std::string_view kLossTitleBase = "image/diceyxxroom/result/dice_lose_bg2.png";
constexpr std::string_view kLossStar = "image/diceyxxroom/result/dice_lose_bg_1_star.png";
constexpr std::string_view kWinFrame = "image/diceyxxroom/result/dice_win_head_bg.png";
constexpr std::string_view kLossFrame = "image/diceyxxroom/result/dice_lose_head_bg.png";
constexpr std::string_view kSparks = "image/pokdengroom/winner_partical.particles";
constexpr std::string_view kStars = "image/pokdengroom/star.particles";
// The first title position is for most wins; a win on eleven and the losses have their own
// heights.
constexpr Vec2 kPanelTop{0, 159}, kTitleAt{0, 25}, kElevenTitleAt{0, 15}, kLossTitleAt{0, 35};   // from the centre
constexpr Vec2 kSparksAt{0, 20}, kStarsAt{0, 100};                                               // from the centre
constexpr Vec2 kAvatarAt{0, 90}, kAmountAt{0, -70}, kBadgeBaseAt{138, -88}, kBadgeAt{138, -78};  // on the panel
// The panel starts at a quarter of its height, and the title at 1.8 times its size.
constexpr float kAvatar = 150, kFolded = 0.25f, kTitleDrop = 1.8f;
constexpr base::Seconds kWait = 0.05s, kUnroll = 0.3s, kTitle = 0.3s, kLightTurn = 16s;
constexpr Color kWinAmount{250, 230, 67}, kLossAmount{157, 186, 213}, kBadgeNumber{255, 221, 232};

std::string_view panelOf(ResultOverlay::Kind kind) {
  if (kind == ResultOverlay::Kind::lossAgain) return kLossAgainPanel;
  return kind == ResultOverlay::Kind::loss ? kLossPanel : kWinPanel;
}

std::string_view titleOf(ResultOverlay::Kind kind) {
  switch (kind) {
    case ResultOverlay::Kind::win:
      return kWinTitle;
    case ResultOverlay::Kind::lossAgain:
      return kLossAgainTitle;
    case ResultOverlay::Kind::loss:
      return kLossTitle;
    default:
      // Takes eleven, rate, streak and niceWin, which share one title and differ only in the
      // badge.
      return kNiceTitle;
  }
}

std::string_view badgeOf(ResultOverlay::Kind kind) {
  switch (kind) {
    case ResultOverlay::Kind::eleven:
      return kElevenBadge;
    case ResultOverlay::Kind::rate:
      return kRateBadge;
    case ResultOverlay::Kind::streak:
      return kStreakBadge;
    default:
      // An empty name means no badge, which the constructor tests for: win, niceWin and both
      // losses end here.
      return {};
  }
}

// Where the rate or streak number sits on its badge; the words differ in length from market to market.
Vec2 badgeNumberAt(ResultOverlay::Kind kind) {
  const char* x = kind == ResultOverlay::Kind::rate ? "WINTEXTPOSX1" : "WINTEXTPOSX2";
  const char* y = kind == ResultOverlay::Kind::rate ? "WINTEXTPOSY1" : "WINTEXTPOSY2";
  // The style values are offsets from the panel's middle, like the badge's own place; 150 and -84
  // stand in when a value cannot be read as a number.
  return {static_cast<float>(qv().style.getAttr("DiceRoom", x).asDouble(150)),
          static_cast<float>(qv().style.getAttr("DiceRoom", y).asDouble(-84))};
}

Vec2 titlePlace(ResultOverlay::Kind kind, bool win) {
  if (!win) return kLossTitleAt;
  return kind == ResultOverlay::Kind::eleven ? kElevenTitleAt : kTitleAt;
}

}  // namespace

// Keeps its own copy of the options, since the delayed steps and the cleanup read them after the
// constructor has returned.
ResultOverlay::ResultOverlay(const Options& options) : options_(options) {
  const Vec2 centre = engine::screen().center();
  setName("room.result");
  Node& shade = add<NineSlice>({.at = centre}, Res::Common_black_bg, engine::screen().size);
  shade.setTouchHandler([this](const engine::Touch& touch) {
    // Only the end of a touch closes the overlay, though the handler returns true for every phase.
    if (touch.phase == engine::Touch::Phase::Ended) removeFromParent();
    return true;
  });
  // isWin() compares the order of the enum: win to niceWin are 1 to 5, lossAgain and loss follow
  // as 6 and 7. A new kind of win has to stand before or at niceWin to be treated as one.
  if (isWin()) {
    // These backgrounds are added before the panel but stay hidden until it has unrolled. Their
    // names must match the ones that unroll() looks for.
    add<Sprite>({.at = centre, .name = "room.result.lightBase", .visible = false}, kLightBase);
    add<Sprite>({.at = centre, .name = "room.result.light", .visible = false}, kLight);
  } else {
    add<Sprite>({.at = centre, .name = "room.result.base", .visible = false}, kLossBase);
  }
  Sprite& panel =
      add<Sprite>({.at = centre + kPanelTop, .anchor = {0.5f, 1}, .name = "room.result.panel"}, panelOf(options_.kind));
  // The anchor is in the middle of the top edge, so growing the vertical scale from 0.25 to 1
  // opens the panel downwards while its top stays in place.
  panel.setScale(1, kFolded);
  const Vec2 middle = panel.center();
  // The badge is a child of the folded panel, so it unfolds together with it, unlike the avatar
  // and the amount, which come later.
  if (const std::string_view badge = badgeOf(options_.kind); !badge.empty()) {
    panel.add<Sprite>({.at = middle + kBadgeBaseAt}, kBadgeBase);
    panel.add<Sprite>({.at = middle + kBadgeAt}, badge);
    // The badge for eleven carries no number; rate and streak show options_.times on theirs.
    if (options_.kind != Kind::eleven) {
      panel
          .add<Label>({.at = middle + badgeNumberAt(options_.kind), .name = "room.result.times"},
                      base::fill("%s", options_.times),
                      engine::LabelStyle{.size = 17, .color = kBadgeNumber, .bold = true})
          .setRotation(-15);
    }
  }
  qv().sound.playSound(isWin() ? Audio::WIN : Audio::LOSE);
  // The contents appear after 0.05 + 0.3 = 0.35 s, and the title has settled 0.3 s later, at 0.65
  // s.
  run(sequence(delay(kWait), call([this, &panel] { unroll(panel); })));
}

std::string ResultOverlay::amountOf(std::int64_t net) {
  const std::string amount = app::MoneyUtil::formatGold(net).text();
  // Only a gain gets a sign here; zero and losses stay as formatGold writes them.
  return net > 0 ? "+" + amount : amount;
}

void ResultOverlay::unroll(Node& panel) {
  const Vec2 centre = engine::screen().center();
  const Vec2 middle = panel.center();
  // The easing carries the scale a little past 1 before it settles. The contents wait for the
  // callback so that they are not stretched with the panel. It copies centre and middle because
  // those locals are gone by the time it runs; the panel is a child of this overlay, so it is held
  // by reference.
  panel.run(sequence(scaleTo(kUnroll, 1, 1).eased(backOut), call([this, &panel, centre, middle] {
                       panel.add<app::Avatar>({.at = middle + kAvatarAt}, kAvatar).show(app::UserInfo::own());
                       panel.add<Sprite>({.at = middle + kAvatarAt, .z = 1}, isWin() ? kWinFrame : kLossFrame);
                       panel.add<Label>({.at = middle + kAmountAt, .name = "room.result.amount"}, options_.amount,
                                        engine::LabelStyle{.size = 40,
                                                           .color = isWin() ? kWinAmount : kLossAmount,
                                                           .bold = true,
                                                           .outline = engine::TextOutline{}});
                       // The title and its base hang on the overlay, not on the panel, so their
                       // place counts from the centre of the screen.
                       const Vec2 titleAt = centre + titlePlace(options_.kind, isWin());
                       add<Sprite>({.at = titleAt}, isWin() ? kWinTitleBase : kLossTitleBase);
                       if (options_.kind == Kind::lossAgain) add<Sprite>({.at = titleAt}, kLossStar);
                       // Starts enlarged and shrinks to its normal size, which looks like a drop
                       // onto the panel.
                       Sprite& title = add<Sprite>({.at = titleAt, .scale = kTitleDrop, .name = "room.result.title"},
                                                   titleOf(options_.kind));
                       title.run(sequence(scaleTo(kTitle, 1).eased(backOut), call([this, centre] {
                                            // The sparks wait until the title has landed, while
                                            // the stars below start as soon as the panel is open.
                                            if (isWin())
                                              add<engine::Particles>({.at = centre + kSparksAt, .z = 3}, kSparks);
                                          })));
                       // The constructor added either the base or the two lights, so the null
                       // checks here and below pick out what this result has.
                       if (Node* base = find("room.result.base")) base->setVisible(true);
                       if (isWin()) add<engine::Particles>({.at = centre + kStarsAt, .z = 3}, kStars);
                       if (Node* lightBase = find("room.result.lightBase")) lightBase->setVisible(true);
                       if (Node* light = find("room.result.light")) {
                         light->setVisible(true);
                         // One full turn takes 16 s and repeats for as long as the light exists.
                         light->run(forever(rotateBy(kLightTurn, 360)));
                       }
                     })));
}

void ResultOverlay::onCleanup() {
  // The callback is emptied before it is called, so it runs at most once, even if it leads back to
  // this cleanup.
  if (options_.onClosed) std::exchange(options_.onClosed, nullptr)();
}

}  // namespace room
