#include "games/hundred/views/Jackpot.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/TableBalance.h"
#include "ui/Audio.h"
#include "ui/Res.h"

namespace hundred {
namespace {

using namespace engine::actions;
using room::Label;
using room::Sprite;
using room::Vec2;

constexpr room::Size kPopupSize{828, 550};
constexpr std::string_view kTitle = "platform/image/hundredroom/potPopupTitle.png",
                           kWonTitle = "platform/image/hundredroom/potPrizeTitle.png",
                           kWonPlate = "image/hundredroom/potPrizeRedBg.png";
constexpr room::Color kAmountColor{255, 255, 158};
constexpr int kShownPrizes = 3;

std::string amountOf(std::int64_t amount) { return room::amountText(amount); }

void fillName(Label& label, int uid, const base::Owner& owner) {
  if (uid == 0) return;
  qv().player.requestUserInfoByFieldV2(uid, base::Json::array({"name", "icon", "gender", "lid"}), owner,
                                       [&label](const base::Json& info) { label.setText(info["name"].asString()); });
}

}  // namespace

PotPopup::PotPopup(const protocol::hundred::PotInfo& info, const std::string& prizes)
    : Panel({.name = kName, .size = kPopupSize, .background = Res::Common_popup_bg_mid_2}),
      bestWinUid_(info.lastBestWinUid),
      bestWinName_(add<Label>({.at = {-120, 40}, .name = "pot.bestWinner"}, "",
                              engine::LabelStyle{.size = 26, .maxWidth = 260})) {
  add<Sprite>({.at = {0, 250}}, kTitle);
  add<Label>({.at = {0, 150}, .name = "pot.amount"}, amountOf(info.potPrize),
             engine::LabelStyle{.size = 44, .color = kAmountColor, .bold = true, .maxWidth = 600});
  add<Label>({.at = {-120, 80}}, poker::text("HUNDRED", "POT_LAST_BEST_WIN"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {180, 80}}, poker::text("HUNDRED", "POT_WIN_AMOUNT"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {180, 40}, .name = "pot.bestPrize"}, amountOf(info.lastBestWinPrize),
             engine::LabelStyle{.size = 26, .color = kAmountColor, .maxWidth = 240});
  add<Label>({.at = {0, -20}}, poker::text("HUNDRED", "POT_TIPS"), engine::LabelStyle{.size = 18, .maxWidth = 760});
  add<Label>({.at = {-300, -80}}, poker::text("HUNDRED", "POT_OPEN_CARD_TYPE"), engine::LabelStyle{.size = 22});
  add<Label>({.at = {-300, -150}}, poker::text("HUNDRED", "OPEN_CARD_RATIO"), engine::LabelStyle{.size = 22});
  // Only the first three entries show, each as it stands; one that is not a pair leaves its column empty.
  const auto entries = base::split(prizes, ",");
  for (int column = 0; column < kShownPrizes && column < static_cast<int>(entries.size()); ++column) {
    const auto parts = base::split(entries[column], ":");
    if (parts.size() != 2) continue;
    const float x = -110.f + 190.f * static_cast<float>(column);
    add<Label>({.at = {x, -80}, .name = base::fill("pot.type.%s", column + 1)}, parts[0],
               engine::LabelStyle{.size = 24, .maxWidth = 180});
    add<Label>({.at = {x, -150}, .name = base::fill("pot.share.%s", column + 1)}, parts[1],
               engine::LabelStyle{.size = 24, .color = kAmountColor, .maxWidth = 180});
  }
}

void PotPopup::onShowed() { fillName(bestWinName_, bestWinUid_, *this); }

void PotPopup::onClearPopup() { qv().player.cancelRequestUserInfoByFieldV2(); }

JackpotWon::JackpotWon(const protocol::hundred::GameOver& over)
    : winnerName_(add<Label>({.at = {0, 20}, .z = 2, .name = "jackpot.winner"}, "",
                             engine::LabelStyle{.size = 24, .color = kAmountColor, .maxWidth = 320})) {
  setName("hundred.jackpot");
  Sprite& plate = add<Sprite>({}, kWonPlate);
  plate.setScale(1, 0);
  plate.run(sequence(delay(0.05s), scaleTo(0.3s, 1).eased(backOut)));
  Sprite& title = add<Sprite>({.at = {0, 150}, .z = 2}, kWonTitle);
  title.setScale(0, 1);
  title.run(sequence(delay(0.35s), scaleTo(0.3s, 1).eased(backOut)));
  add<Label>({.at = {0, 60}, .z = 2}, poker::text("HUNDRED", "POT_BEST_WIN"), engine::LabelStyle{.size = 28});
  add<Label>({.at = {0, -30}, .z = 2}, poker::text("HUNDRED", "POT_GET_PRIZE"), engine::LabelStyle{.size = 26});
  add<Label>({.at = {0, -70}, .z = 2, .name = "jackpot.best"}, "+" + amountOf(over.maxWinnerPrize),
             engine::LabelStyle{.size = 36, .color = kAmountColor, .bold = true});
  add<Label>({.at = {0, -130}, .z = 2, .name = "jackpot.own"},
             poker::text("HUNDRED", "POT_YOU_GET") + " " + amountOf(over.myPotPrize),
             engine::LabelStyle{.size = 26, .maxWidth = 360});
  qv().sound.playSound(Audio::HUNDRED_POT_PRIZE);
  fillName(winnerName_, over.maxWinner, *this);
}

}  // namespace hundred
