/*
 * Shows how a game ended: the constructor lays the outcome out by view in lines_, makes a tile for
 * each view, then adds the own rank, the buttons and the count-down dial. DETAIL or a click on a
 * tile closes it and opens the score detail with the same game and hooks, while CONTINUE calls the
 * ready hook. Closing goes through onClearPopup(), which stops the count-down and calls notReady
 * unless continued_ is set, so that flag has to be set before hide().
 */
#include "games/dummy/popups/ResultPopup.h"

#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/NameUtil.h"
#include "app/Services.h"
#include "app/views/Avatar.h"
#include "base/Saturating.h"
#include "core/TouchHelper.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/popups/SeatTiles.h"
#include "room/views/SeatCircleProgress.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace dummy {
namespace {

using app::MoneyUtil::formatGold;
using app::MoneyUtil::splitMoney;
using engine::LabelStyle;
using room::Label;
using room::Node;
using room::Sprite;
using room::Vec2;
namespace anchors = engine::anchors;

constexpr ui::Size kSize{733, 500};
// By view: top right, bottom right, bottom left (the own seat), top left.
constexpr Vec2 kTileAt[] = {{178, 70}, {178, -92}, {-178, -92}, {-178, 70}};
constexpr Vec2 kOwnRankAt{0, 238}, kDetailAt{-200, -215}, kContinueAt{200, -215}, kDialAt{0, -215};
// From a tile's centre.
constexpr Vec2 kAvatarAt{-100, 0}, kNameAt{-32, 40}, kScoreAt{-32, 2}, kCoinAt{-16, -40}, kRankAt{-152, 56};
constexpr float kAvatarSize = 113, kRankScale = 0.39f, kGoldIconScale = 0.9f, kCoinGap = 22, kTextRoom = 190;

constexpr std::string_view kTile = "image/dummyroom/result_%s.png", kHeadFrame = "image/dummyroom/result_head_bg%s.png";
constexpr std::string_view kCoin = "image/dummyroom/result_coin.png";
// In order of rank, for ranks 1 to 3; addOwnRank() relies on that order.
constexpr std::string_view kParticles[] = {"image/dummyroom/result_particle1.particles",
                                           "image/dummyroom/result_particle2.particles",
                                           "image/dummyroom/result_particle3.particles"};
// secondsLeft_ drops by one a tick, so the tick has to stay one second for the number to agree
// with the ring.
constexpr base::Seconds kTick = 1s;

// The minus sign is put on after formatting, so the helpers get only amounts from zero up. The
// lowest 64-bit value has no positive counterpart: a plain negation would overflow, where the
// saturating one gives the largest value.
std::string moneyText(std::int64_t change) {
  if (change >= 0) return splitMoney(formatGold(change));
  return "-" + splitMoney(formatGold(base::saturatingSub(0, change)));
}

}  // namespace

// lines_ is worked out from end_, not from the parameter, which has been moved from by then. end_
// must therefore stay declared before lines_.
ResultPopup::ResultPopup(GameEnd end, ResultHooks hooks)
    : Panel({.name = kName, .size = kSize, .background = Res::Common_Blank, .shade = Res::Common_black_bg}),
      end_(std::move(end)),
      hooks_(std::move(hooks)),
      lines_(resultTiles(end_.over, end_.ownSeat)) {
  tiles::forEachView(
      lines_, [this](int view, const ResultLine& line) { addTile(view, line); },
      [this](int view) { addEmptyTile(view); });
  addOwnRank(ownRank(lines_, end_.ownUid));
  addButtons();
  addCountDown(end_.over.nextGameTime);
}

void ResultPopup::addTile(int view, const ResultLine& line) {
  const protocol::dummy::Outcome& outcome = line.outcome;
  auto& tile = add<Sprite>({.at = kTileAt[view], .name = base::fill("dummy.result.tile.%s", view)},
                           tiles::pictureOf(kTile, view));
  poker::TouchHelper::onClick(tile, [this] { openDetail(); });
  const Vec2 centre = tile.center();
  const app::UserInfo player = tiles::playerOf(end_, outcome.uid);

  tile.add<Sprite>({.at = centre + kAvatarAt}, tiles::pictureOf(kHeadFrame, view));
  tile.add<app::Avatar>({.at = centre + kAvatarAt}, kAvatarSize, app::Avatar::Ring::none).show(player);
  tile.add<Label>({.at = centre + kNameAt, .anchor = anchors::kLeft, .name = "result.name"},
                  app::NameUtil::getNewSplitName(player.nickName, 11, 30),
                  LabelStyle{.size = 26, .bold = true, .maxWidth = kTextRoom, .shadow = engine::TextShadow{}});
  tile.add<Label>({.at = centre + kScoreAt, .anchor = anchors::kLeft, .name = "result.score"},
                  poker::text("DUMMY", "SCORE") + std::to_string(outcome.totalScores),
                  LabelStyle{.size = 24, .color = ui::palette::kBody, .maxWidth = kTextRoom});

  // Gold games take the shared gold icon, scaled to 0.9; other games take the room's own coin at
  // full size.
  const bool gold = app::isGoldGame(qv().app.gameId);
  tile.add<Sprite>({.at = centre + kCoinAt, .scale = gold ? kGoldIconScale : 1}, gold ? Res::Common_gold : kCoin);
  // The money starts beside the coin, at x = -16 + 22 = 6 from the tile's centre, and gives up the
  // same gap in width: 190 - 22 = 168. A change of 0 is drawn like a gain, in gold and without a
  // sign.
  tile.add<Label>({.at = centre + kCoinAt + Vec2{kCoinGap, 0}, .anchor = anchors::kLeft, .name = "result.money"},
                  moneyText(outcome.chgMoney),
                  LabelStyle{.size = 26,
                             .color = outcome.chgMoney >= 0 ? ui::palette::kGold : engine::kWhite,
                             .bold = true,
                             .maxWidth = kTextRoom - kCoinGap,
                             .outline = engine::TextOutline{engine::Color::hex(0x3a1a08)}});
  tile.add<Sprite>({.at = centre + kRankAt, .scale = kRankScale, .name = "result.rank"}, tiles::rankPicture(line.rank));
}

// Keeps the place, the name pattern and the click of a filled tile, so the detail opens from an
// empty seat too.
void ResultPopup::addEmptyTile(int view) {
  auto& tile = add<Sprite>({.at = kTileAt[view], .name = base::fill("dummy.result.tile.%s", view)},
                           tiles::pictureOf(kTile, tiles::kNoPlayer));
  poker::TouchHelper::onClick(tile, [this] { openDetail(); });
  tiles::addNoPlayer(tile);
}

// A watcher has no rank of their own.
void ResultPopup::addOwnRank(int rank) {
  if (rank < 1) return;
  add<Sprite>({.at = kOwnRankAt, .name = "dummy.result.ownRank"}, tiles::rankPicture(rank));
  // The rank is checked against the list before it is used as an index: rank 3 takes
  // kParticles[2], rank 4 gets its picture without sparks.
  if (rank <= static_cast<int>(std::size(kParticles))) {
    add<engine::Particles>({.at = kOwnRankAt, .z = -1, .name = "dummy.result.sparks"}, kParticles[rank - 1]);
  }
}

void ResultPopup::addButtons() {
  add<ui::UIButton>({.at = kDetailAt, .name = "dummy.result.detail"}, {.normal = DummyRes::cancelBtn,
                                                                       .text = poker::text("DUMMY", "DETAIL"),
                                                                       .textSize = 32,
                                                                       .callback = [this] { openDetail(); }});
  add<ui::UIButton>({.at = kContinueAt, .name = "dummy.result.continue"}, {.normal = DummyRes::oper_btn,
                                                                           .text = poker::text("DUMMY", "CONTINUE"),
                                                                           .textSize = 32,
                                                                           .callback = [this] { onContinue(); }});
}

// The dial counts the seconds to the next game, and goes when its ring is full. Without a time it stays still.
void ResultPopup::addCountDown(int seconds) {
  // A negative time counts as none: -1 shows 0 and starts neither the ring nor the ticker.
  secondsLeft_ = std::max(seconds, 0);
  auto& dial = add<Sprite>({.at = kDialAt, .name = "dummy.result.dial"}, DummyRes::count_down_bg);
  dial_ = dial;
  seconds_ = dial.add<Label>({.at = dial.center(), .name = "dummy.result.seconds"}, std::to_string(secondsLeft_),
                             LabelStyle{.size = 40, .color = ui::palette::kGold, .bold = true});
  auto& ring = dial.add<room::SeatCircleProgress>({.at = dial.center()}, 1, DummyRes::count_down_load);
  ring_ = ring;
  ring.setFinishCallback([this] {
    if (dial_) dial_->setVisible(false);
  });
  if (secondsLeft_ <= 0) return;
  // Ring and number start together from the same count but run apart: the ring ends in its finish
  // callback, the number in tick(). With 5 seconds the ring runs for 5 s and the fifth tick shows
  // 0.
  ring.startCountDown(base::Seconds(secondsLeft_));
  ticker_ = engine::services().scheduler.every(*this, kTick, [this] { tick(); });
}

// Counting from 2, the first tick shows 1 and the second shows 0 and cancels the timer.
void ResultPopup::tick() {
  secondsLeft_ = std::max(secondsLeft_ - 1, 0);
  if (seconds_) seconds_->setText(std::to_string(secondsLeft_));
  if (secondsLeft_ <= 0) engine::services().scheduler.cancel(ticker_);
}

void ResultPopup::openDetail() {
  if (isClosing()) return;
  // Copied before hide(), because onRemovePopup() removes the popup at once and end_ and hooks_
  // must not be read after that.
  GameEnd end = end_;
  ResultHooks hooks = hooks_;
  // continued_ is still false here, so this close counts as not ready; the detail gets the hooks
  // for its own close.
  hide();
  showScoreDetail(end, hooks);
}

void ResultPopup::onContinue() {
  if (isClosing()) return;
  // Set before the hook runs: should ready() lead to hideResults(), the close still finds the flag
  // and does not call notReady as well.
  continued_ = true;
  if (hooks_.ready) hooks_.ready();
  hide();
}

void ResultPopup::onClearPopup() {
  // The count-down is stopped before the hook runs, so neither the ticker nor the ring works on
  // for a popup that is closing.
  engine::services().scheduler.cancel(ticker_);
  if (ring_) ring_->stopCountDown();
  if (!continued_ && hooks_.notReady) hooks_.notReady();
}

}  // namespace dummy
