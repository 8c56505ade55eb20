/*
 * Describes the card that opens on a player at a Dummy table and builds its record section. The
 * options carry a maker for CardRecord, whose constructor lays out captions, empty values and
 * hidden pictures. fill then writes the player's record into them and shows the pictures.
 */
#include "games/dummy/popups/PlayerCard.h"

#include <cmath>

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "base/Json.h"
#include "base/Saturating.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/dummy/popups/Popups.h"
#include "room/popups/RoomUserInfoPopup.h"
#include "ui/NumberImage.h"
#include "ui/Palette.h"

namespace dummy {
namespace {

using engine::LabelStyle;
using room::Label;
using room::Sprite;
using room::Vec2;
namespace anchors = engine::anchors;

// The first number is the prop's id, not its picture's: there is no id 3, and id 4 uses picture
// 03.
constexpr room::CardProp kProps[] = {
    {1, "image/dummyroom/userinfo_prop01.png"}, {2, "image/dummyroom/userinfo_prop02.png"},
    {4, "image/dummyroom/userinfo_prop03.png"}, {5, "image/dummyroom/userinfo_prop04.png"},
    {6, "image/dummyroom/userinfo_prop05.png"},
};

// The knocks by their member in the record, left to right: plain, special, flush, once and super.
struct Knock {
  std::string_view member, lit, grey;
};
// addKnocks and fill both walk this table and use the row as the index into knocks_, so that array
// needs a place for each row.
constexpr Knock kKnocks[] = {
    {"k", "image/dummyroom/userinfo_knock1.png", "image/dummyroom/userinfo_knock2.png"},
    {"pk", "image/dummyroom/userinfo_knock_special1.png", "image/dummyroom/userinfo_knock_special2.png"},
    {"tk", "image/dummyroom/userinfo_knock_flush1.png", "image/dummyroom/userinfo_knock_flush2.png"},
    {"ok", "image/dummyroom/userinfo_knock_once1.png", "image/dummyroom/userinfo_knock_once2.png"},
    {"sk", "image/dummyroom/userinfo_knock_super1.png", "image/dummyroom/userinfo_knock_super2.png"},
};

// From the record's origin, which stands at the left of its first line.
constexpr float kStreakY = 0, kKnocksY = -50, kMostWonY = -100, kGamesY = -140, kWinRateX = 250, kDividerY = -172;
constexpr float kCardGap = 30, kBadgeGap = 50, kKnockPitch = 60, kDividerX = 180;
constexpr int kGoldStreak = 5;  // from one more the card is black

constexpr std::string_view kGoldCard = "image/dummyroom/userinfo_goldcard.png";
constexpr std::string_view kBlackCard = "image/dummyroom/userinfo_blackcard.png";
constexpr std::string_view kGreyCard = "image/dummyroom/userinfo_graycard.png";
constexpr std::string_view kBadge = "image/dummyroom/userinfo_winbg.png";
constexpr std::string_view kDivider = "image/dummyroom/userinfo_divider.png";

constexpr LabelStyle kCaptionStyle{.size = 22, .color = ui::palette::kMuted};
constexpr LabelStyle kValueStyle{.size = 22, .color = ui::palette::kGold, .bold = true, .maxWidth = 150};

// The left anchor makes a caption's width the distance from its start to what follows, which the
// callers use for placing.
Label& addCaption(room::Node& parent, std::string_view key, Vec2 at) {
  return parent.add<Label>({.at = at, .anchor = anchors::kLeft}, poker::text("INFO", key), kCaptionStyle);
}

// Rounds to the nearest whole percent: 2 of 3 gives 67%. played must not be 0, which fill sees to.
std::string winRateOf(std::int64_t won, std::int64_t played) {
  return std::to_string(std::llround(100.0 * static_cast<double>(won) / static_cast<double>(played))) + "%";
}

}  // namespace

room::CardOptions playerCard() {
  return {.skin = room::RoomSkin::dummy,
          .record = [] { return std::make_unique<CardRecord>(); },
          .props = kProps,
          .removalOutlivesCard = true};
}

// Uses the same options as the seats, so the card looks alike from either way in.
void openPlayerCard(int uid) { ui::show<room::RoomUserInfoPopup>(uid, playerCard()); }

// streakCount_ is added to streakBadge_ and centred on it, so the badge has to be built first. As
// its child, the count moves, shows and hides with the badge.
CardRecord::CardRecord()
    : digits_("image/dummyroom/userinfo.sheet"),
      streakCard_(add<Sprite>({.name = "card.streak", .visible = false}, kGreyCard)),
      streakBadge_(add<Sprite>({.visible = false}, kBadge)),
      streakCount_(streakBadge_.add<ui::NumberImage>(
          {.at = streakBadge_.center(), .anchor = anchors::kCenter, .name = "card.streakCount"}, "#little_%s.png")),
      mostWon_(addValue("card.mostWon", "MOST_WIN_COIN", {0, kMostWonY})),
      games_(addValue("card.games", "GAME_COUNT", {0, kGamesY})),
      winRate_(addValue("card.winRate", "WIN_RATE", {kWinRateX, kGamesY})) {
  // The streak's place depends on the caption's width, which changes with the text: a caption 140
  // wide puts the card at 170 and the badge at 220.
  const float streakX = addCaption(*this, "MOST_WIN_COUNT", {0, kStreakY}).width() + kCardGap;
  streakCard_.setPosition({streakX, kStreakY});
  streakBadge_.setPosition({streakX + kBadgeGap, kStreakY});
  addKnocks(addCaption(*this, "GAME_ACHIEVE", {0, kKnocksY}).width() + kCardGap);
  add<Sprite>({.at = {kDividerX, kDividerY}}, kDivider);
}

// The value starts where its caption ends: a caption 120 wide at x 250 puts it at 370. It stays
// empty until fill writes it.
Label& CardRecord::addValue(std::string_view name, std::string_view captionKey, Vec2 at) {
  const float width = addCaption(*this, captionKey, at).width();
  return add<Label>({.at = at + Vec2{width, 0}, .anchor = anchors::kLeft, .name = name}, "", kValueStyle);
}

void CardRecord::addKnocks(float x) {
  for (std::size_t at = 0; at < std::size(kKnocks); ++at) {
    // The knocks stand 60 apart, the fifth 240 to the right of the first, and stay hidden until a
    // record tells which were made.
    knocks_[at] = &add<Sprite>({.at = {x + static_cast<float>(at) * kKnockPitch, kKnocksY},
                                .name = base::fill("card.knock.%s", kKnocks[at].member),
                                .visible = false},
                               kKnocks[at].grey);
  }
}

void CardRecord::fill(const base::Json* record) {
  // Without a record the captions stand alone, with no values or pictures.
  if (!record) return;
  const std::int64_t won = (*record)["win"].asInt64();
  // Games are wins plus losses; the saturating sum stays at the limit of the type instead of
  // overflowing.
  const std::int64_t played = base::saturatingAdd(won, (*record)["lose"].asInt64());
  // Without a game there is no rate to divide out, so both values stay as they were.
  if (played > 0) {
    games_.setText(std::to_string(played));
    // The clamp keeps the rate between 0% and 100% even for odd counts: 10 wins and -4 losses make
    // 6 games, and the wins are cut to 6.
    winRate_.setText(winRateOf(std::clamp<std::int64_t>(won, 0, played), played));
  }
  mostWon_.setText(app::MoneyUtil::splitMoney((*record)["maxwin"].asInt64()));
  for (std::size_t at = 0; at < std::size(kKnocks); ++at) {
    // Only the value 1 lights a knock; any other number leaves it grey.
    const bool made = (*record)[kKnocks[at].member].asInt() == 1;
    knocks_[at]->setPicture(made ? kKnocks[at].lit : kKnocks[at].grey);
    knocks_[at]->setVisible(true);
  }
  showStreak((*record)["ly"].asInt());
}

// Up to five wins in a row earn the gold card, more the black one; the count shows from two.
void CardRecord::showStreak(int count) {
  // 0 or less gives the grey card, 1 to 5 the gold one and 6 or more the black one.
  streakCard_.setPicture(count >= 1 && count <= kGoldStreak ? kGoldCard : count > kGoldStreak ? kBlackCard : kGreyCard);
  streakCard_.setVisible(true);
  const bool counted = count >= 2;
  streakBadge_.setVisible(counted);
  // A single win shows the gold card without a count. The number is written only when the badge
  // shows, as in x3 for three wins.
  if (counted) streakCount_.setNumber("x" + std::to_string(count));
}

}  // namespace dummy
