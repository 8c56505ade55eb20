/*
 * Builds the two jackpot panels: one opened for information about the pot, one that announces a
 * payout. Both create their Winner with an empty avatar and name, ask the player service for the
 * details and fill them in when the reply comes. PotPopup asks once it is shown, JackpotWon
 * already in its constructor, and both cancel in onClearPopup. JackpotWon also runs on a timer:
 * the plate grows, the content appears, and the panel hides itself and reports back through
 * onClosed.
 */
#include "games/hundred/views/Jackpot.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/hundred/views/PotDigits.h"
#include "room/TableBalance.h"
#include "room/turns/TurnsRes.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"
#include "ui/Res.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Label;
using room::Sprite;

constexpr room::Size kPopupSize{828, 550}, kWonSize{400, 400};
constexpr Vec2 kWonAt{0, -4};
constexpr std::string_view kTitle = "platform/image/hundredroom/potPopupTitle.png",
                           kPotBar = "image/hundredroom/longBgOrange.png",
                           kWinnerBar = "image/hundredroom/longBgBlue.png",
                           kPrizeBar = "image/hundredroom/longBgBlue.png";
constexpr std::string_view kWonTitle = "platform/image/hundredroom/potPrizeTitle.png",
                           kWonPlate = "image/hundredroom/potPrizeRedBg.png",
                           kRibbon = "image/hundredroom/potPrizeRibbon.png",
                           kWheat = "image/hundredroom/potPrizeWheat.png",
                           kAwardPlate = "image/hundredroom/potPrizeGetAwardBg.png",
                           kOwnPlate = "image/hundredroom/potPrizeYouGetBg.png";
constexpr room::Color kAmountColor{255, 255, 158};
constexpr int kShownPrizes = 3, kBoy = 1;
constexpr float kPopupAvatar = 82, kWonAvatar = 112, kGoldScale = 0.8f, kWonPlateFrom = 0.3f;
// JackpotWon runs these one after another, and their sum is its kShown in the header: 0.05 + 0.3 +
// 2.6 = 2.95 s. Change them together.
constexpr base::Seconds kGrowAfter = 0.05s, kGrow = 0.3s, kContentShown = 2.6s;
constexpr float kRowGap = 16;
constexpr float kTypesY = -115, kSharesY = -190;  // the prize table's rows

// lid is not shown anywhere; the avatar needs it to read the icon field the right way.
const base::Json kFields = base::Json::array({"name", "icon", "gender", "lid"});

std::string_view currencyIcon() { return room::isGoldRoom() ? Res::Common_gold_icon : Res::Hall_top_coin_new; }

// As a plain number: whole gold in a gold room.
std::string plainAmount(std::int64_t amount) {
  return room::isGoldRoom() ? app::MoneyUtil::formatGold(amount, app::MoneyUtil::GoldForm::always).text()
                            : std::to_string(amount);
}

}  // namespace

// For uid 0 neither the request nor `then` happens, so a caller must leave its layout in order
// without the callback. The callback holds `this`, so the Winner has to stay in place until the
// reply or the cancel; both panels keep it as a member for that.
void Winner::lookUp(int uid, const base::Owner& owner, std::function<void()> then) {
  if (uid == 0) return;
  qv().player.requestUserInfoByFieldV2(uid, kFields, owner, [this, then = std::move(then)](const base::Json& info) {
    // The icon is a full address when the record says lid 1, else it lies below the image host.
    avatar.show(info, app::Avatar::IconRule::socialIfLid1);
    // JackpotWon has no gender picture and leaves the pointer null.
    if (gender) gender->setPicture(info["gender"].asInt() == kBoy ? Res::common_male_icon : Res::common_female_icon);
    name.setText(info["name"].asString());
    // Runs after the name is set, because centreRow measures the name's width.
    if (then) then();
  });
}

PotPopup::PotPopup(const protocol::hundred::PotInfo& info, const std::string& prizes)
    : Panel({.name = kName, .size = kPopupSize, .background = Res::Common_popup_bg_mid_2}),
      bestWinUid_(info.lastBestWinUid),
      bestWinner_{.avatar = add<app::Avatar>({.at = {-300, 40}, .z = 1, .name = "pot.bestAvatar"}, kPopupAvatar),
                  .gender = &add<Sprite>({.at = {-240, 10}, .z = 1, .name = "pot.bestGender"}, Res::common_female_icon),
                  .name = add<Label>({.at = {-90, 24}, .z = 1, .name = "pot.bestWinner"}, "",
                                     engine::LabelStyle{.size = 26, .maxWidth = 260})} {
  add<Sprite>({.at = {0, 250}}, kTitle);
  add<Sprite>({.at = {0, 150}}, kPotBar);
  add<Sprite>({.at = {-150, 150}, .scale = room::isGoldRoom() ? kGoldScale : 1}, currencyIcon());
  add<PotDigits>({.at = {20, 150}, .name = "pot.amount"}).countTo(info.potPrize);
  add<Sprite>({.at = {0, 40}}, kWinnerBar);
  // Shows no face until the reply arrives; with uid 0 it stays that way.
  bestWinner_.avatar.clear();
  add<Label>({.at = {-90, 56}, .z = 1}, poker::text("HUNDRED", "POT_LAST_BEST_WIN"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {200, 56}, .z = 1}, poker::text("HUNDRED", "POT_WIN_AMOUNT"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {200, 24}, .z = 1, .name = "pot.bestPrize"}, plainAmount(info.lastBestWinPrize),
             engine::LabelStyle{.size = 26, .color = kAmountColor, .maxWidth = 240});
  add<Label>({.at = {0, -50}}, poker::text("HUNDRED", "POT_TIPS"), engine::LabelStyle{.size = 18, .maxWidth = 760});
  add<Sprite>({.at = {0, kTypesY}}, kPrizeBar);
  add<Sprite>({.at = {0, kSharesY}}, kPrizeBar);
  add<Label>({.at = {-300, kTypesY}}, poker::text("HUNDRED", "POT_OPEN_CARD_TYPE"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {-300, kSharesY}}, poker::text("HUNDRED", "OPEN_CARD_RATIO"), engine::LabelStyle{.size = 22});
  // Only the first three entries show, each as it stands; one that is not a pair leaves its column empty.
  const auto entries = base::split(prizes, ",");
  for (int column = 0; column < kShownPrizes && column < static_cast<int>(entries.size()); ++column) {
    const auto parts = base::split(entries[column], ":");
    if (parts.size() != 2) continue;
    // The three columns stand at x -110, 80 and 270. For "a:10,b:20" the first shows a above 10,
    // the second b above 20, and the third stays empty.
    const float x = -110.f + 190.f * static_cast<float>(column);
    add<Label>({.at = {x, kTypesY}, .name = base::fill("pot.type.%s", column + 1)}, parts[0],
               engine::LabelStyle{.size = 24, .maxWidth = 180});
    add<Label>({.at = {x, kSharesY}, .name = base::fill("pot.share.%s", column + 1)}, parts[1],
               engine::LabelStyle{.size = 24, .color = kAmountColor, .maxWidth = 180});
  }
}

void PotPopup::onShowed() { bestWinner_.lookUp(bestWinUid_, *this); }

// A lookup may still be under way when the popup closes, and its callback would write into
// bestWinner_.
void PotPopup::onClearPopup() { qv().player.cancelRequestUserInfoByFieldV2(); }

JackpotWon::JackpotWon(const protocol::hundred::GameOver& over, std::function<void()> onClosed)
    : Panel({.name = kName, .size = kWonSize, .at = engine::screen().center() + kWonAt}),
      content_(add({.z = 2, .visible = false})),
      winner_{.avatar = content_.add<app::Avatar>({.at = {0, 80}, .name = "jackpot.avatar"}, kWonAvatar),
              .name = content_.add<Label>({.name = "jackpot.winner"}, "",
                                          engine::LabelStyle{.size = 24, .color = kAmountColor, .maxWidth = 200})},
      onClosed_(std::move(onClosed)) {
  add<Sprite>({.at = {-170, 0}}, kWheat).setFlippedX(true);
  add<Sprite>({.at = {170, 0}}, kWheat);
  // Anchored at the bottom edge, so scaling its height from 0.3 to 1 makes the plate rise from a
  // fixed base.
  Sprite& plate = add<Sprite>({.at = {0, -200}, .anchor = {0.5f, 0}}, kWonPlate);
  plate.setScale(1, kWonPlateFrom);
  add<Sprite>({.at = {0, 160}, .z = 1}, kRibbon);
  Sprite& title = add<Sprite>({.at = {0, 170}, .z = 2}, kWonTitle);
  title.setScale(0, 1);
  // The title's growth and the closing timer start together once the plate is up, so the title's
  // 0.3 s falls within the 2.6 s that the content stands. The timer runs on the panel itself.
  plate.run(sequence(delay(kGrowAfter), scaleTo(kGrow, 1).eased(backOut), call([this, &title] {
                       content_.setVisible(true);
                       title.run(scaleTo(kGrow, 1).eased(backOut));
                       run(sequence(delay(kContentShown), call([this] { hide(); })));
                     })));

  winner_.avatar.clear();
  // The words and the winner's name stand in one row about the middle.
  Label& words = content_.add<Label>({.anchor = {1, 0.5f}}, poker::text("HUNDRED", "POT_BEST_WIN"),
                                     engine::LabelStyle{.size = 30});
  // Words end at their right anchor and the name begins at its left one. With widths 100 and 60
  // the row is 176 wide: the words run from -88 to 12, the name from 28 to 88. Both captures refer
  // to the nodes themselves, so the lambda still works after the constructor returns, as long as
  // the panel lives.
  const auto centreRow = [&words, &name = winner_.name] {
    const float width = words.width() + kRowGap + name.width();
    words.setPosition({-width / 2 + words.width(), 0});
    name.setAnchor({0, 0.5f});
    name.setPosition({words.x() + kRowGap, 0});
  };
  // Places the row while the name is still empty, since the reply comes later or, for uid 0, not
  // at all. lookUp gets the same lambda to centre it again with the real name.
  centreRow();
  content_.add<Sprite>({.at = {0, -80}}, kAwardPlate);
  content_.add<Label>({.at = {0, -55}}, poker::text("HUNDRED", "POT_GET_PRIZE"), engine::LabelStyle{.size = 30});
  content_
      .add<ui::NumberImage>({.at = {0, -100}, .anchor = engine::anchors::kCenter, .name = "jackpot.best"},
                            room::TurnsRes::winNumberPath)
      .setNumber(room::amountText(over.maxWinnerPrize));
  content_.add<Sprite>({.at = {0, -175}}, kOwnPlate);
  content_.add<Label>({.at = {0, -175}, .name = "jackpot.own"},
                      poker::text("HUNDRED", "POT_YOU_GET") + plainAmount(over.myPotPrize),
                      engine::LabelStyle{.size = 26, .maxWidth = 340});
  qv().sound.playSound(Audio::HUNDRED_POT_PRIZE);
  winner_.lookUp(over.maxWinner, *this, centreRow);
}

void JackpotWon::onClearPopup() {
  qv().player.cancelRequestUserInfoByFieldV2();
  // The exchange empties onClosed_ before the call, so a second onClearPopup, even one caused by
  // the callback itself, does not report again. The local copy keeps the function alive while it
  // runs.
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

}  // namespace hundred
