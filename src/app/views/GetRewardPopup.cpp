/*
 * Shows a granted reward over the full screen and leads on from it. celebrate() closes what is
 * open and shows a new popup, whose constructor draws the light, title, boxes and button and
 * starts the timers. The button's caption and destination both come from the reward's target. The
 * tap follows that target and then hides the popup, while the timer only hides it.
 */
#include "app/views/GetRewardPopup.h"

#include <algorithm>

#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "app/views/RewardBurst.h"
#include "app/views/RewardTitle.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Audio.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace app {
namespace {

using ui::Sprite;
using ui::Vec2;

constexpr base::Seconds kSoundDelay = 0.2s, kStay = 10s;
constexpr Vec2 kTitleAt{0, 150}, kButtonAt{0, -208};
constexpr float kBoxPitch = 184, kBoxY = 10, kAmountY = -73, kBadgeRise = 60;
constexpr engine::LabelStyle kAmountStyle{.size = 24, .color = ui::palette::kGold, .bold = true, .maxWidth = 172};

constexpr std::string_view kToRoom = "room", kToPhoneForm = "poinshopMsisdn", kToAddressForm = "poinshopAddress";

struct Box {
  std::string_view name, icon;
  std::string amount;
  bool isVipBonus = false;
};

std::vector<Box> boxesOf(const Celebration& reward) {
  const auto plus = [](MoneyUtil::Shown amount) { return "+" + amount.text(); };
  std::vector<Box> boxes;
  if (reward.money > 0) boxes.push_back({"reward.money", Res::get_reward_coin, plus(reward.money)});
  if (reward.points > 0) boxes.push_back({"reward.points", Res::get_reward_points, plus(reward.points)});
  if (reward.gold > 0) {
    const auto gold = MoneyUtil::formatGold(reward.gold, MoneyUtil::GoldForm::always);
    boxes.push_back({"reward.gold", Res::get_reward_gold, plus(gold)});
  }
  // The bonus needs chips as the only box so far. Money 500 with vipMoney 100 gives two boxes;
  // with points 10 added, the boxes are money and points, and the bonus is left out.
  if (reward.money > 0 && boxes.size() == 1 && reward.vipMoney > 0) {
    boxes.push_back({"reward.vipMoney", Res::get_reward_coin, plus(reward.vipMoney), true});
  }
  // addBoxes() takes front() and size() - 1, which need at least one box; the blank one shows a
  // background without icon or amount.
  if (boxes.empty()) boxes.emplace_back();
  return boxes;
}

std::string buttonText(const base::Json& target) {
  if (!target.has("to")) return poker::text("POPUPFRAME", "OK_LABEL");
  if (target["to"].asString() == kToAddressForm) return poker::text("ACTIVITY", "WRITE_ADDRESS");
  return poker::text("TURNTABLE", "GO_PLAY");
}

void goToGame(std::optional<int> gameId) {
  qv().umeng.report(KUmengGetGoldToRoom);
  // Ids above kGoldGameOffset are sent as the offset itself. Without an id the tap is still
  // reported, but no event follows.
  if (gameId) qv().bus.pushEvent(events::EVT_ENTER_ROOM, {std::min(*gameId, kGoldGameOffset)});
}

}  // namespace

// The loop ends when find() gives null, so it relies on hide() taking a popup out of its reach at
// once.
void celebrate(Celebration reward) {
  while (auto* open = qv().popups.find<GetRewardPopup>()) open->hide();
  ui::show<GetRewardPopup>(std::move(reward));
}

GetRewardPopup::GetRewardPopup(Celebration reward)
    : Panel({.name = "GetRewardPopup",
             .size = {engine::kDesignWidth, engine::kDesignHeight},
             .modal = false,
             .animated = false}),
      reward_(std::move(reward)) {
  // The inverse scale cancels the panel's own: at a resting scale of 0.8 the picture is scaled by
  // 1.25 and covers exactly the screen.
  add<Sprite>({.scale = 1 / restingScale()}, Res::get_reward_mixbg).setSize(engine::screen().size);
  add<RewardBurst>();
  add<Sprite>({}, Res::get_reward_bg);
  add<RewardTitle>({.at = kTitleAt});
  addBoxes();
  addButton();
  engine::after(*this, kSoundDelay, [] { qv().sound.playSound(Audio::REWARD); });
  engine::after(*this, kStay, [this] { hide(); });
}

void GetRewardPopup::addBoxes() {
  const std::vector<Box> boxes = boxesOf(reward_);
  const int vip = qv().player.getVip();
  // Centres the row on x = 0: two boxes stand at -92 and 92, three at -184, 0 and 184.
  float x = -kBoxPitch * (boxes.size() - 1) / 2;
  for (const Box& box : boxes) {
    // Each box but the first has a plus half a pitch to its left, which is midway between
    // neighbours.
    if (&box != &boxes.front()) add<Sprite>({.at = {x - kBoxPitch / 2, kBoxY}}, Res::get_reward_plus);
    add<Sprite>({.at = {x, kBoxY}}, box.isVipBonus ? Res::vip_reward : Res::hall_pointsmall_goodsbg);
    add<Sprite>({.at = {x, kBoxY}}, box.icon);
    add<ui::Label>({.at = {x, kAmountY}, .name = box.name}, box.amount, kAmountStyle);
    // Outside levels 1 to 8 the badge is left out, though the bonus box stays.
    if (box.isVipBonus && vip >= 1 && vip <= Avatar::kHighestVip) {
      add<Sprite>({.at = {x, kBoxY + kBadgeRise}, .name = "reward.vipBadge"}, base::fill(Res::vip_logo, vip));
    }
    x += kBoxPitch;
  }
}

void GetRewardPopup::addButton() {
  const auto onTap = [this] {
    // Goes before hide(), since it still reads reward_ from this popup.
    followTarget();
    hide();
  };
  add<ui::UIButton>({.at = kButtonAt, .name = "reward.ok"}, {.normal = Res::Common_btn_yellow_big_btn,
                                                             .text = buttonText(reward_.target),
                                                             .textSize = 30,
                                                             .callback = onTap});
}

void GetRewardPopup::followTarget() const {
  const base::Json& target = reward_.target;
  if (target["to"].asString() == kToRoom) return goToGame(target["gameid"].toInt());
  // The result is not needed: with a target that names no form, the tap just closes the popup.
  openPrizeForm(target);
}

bool openPrizeForm(const base::Json& target) {
  const std::string to = target["to"].asString();
  if (to == kToPhoneForm) {
    // A telco that is no array becomes an empty one, so the form gets an array either way.
    qv().routes.openPhoneCardPrize({.goodsId = target["pointshopId"].asInt(),
                                    .name = target["goodName"].asString(),
                                    .method = target["method"].asString(),
                                    .operators = target["telco"].isArray() ? target["telco"] : base::Json::array(),
                                    .way = target["way"].asInt()});
    return true;
  }
  if (to != kToAddressForm) return false;
  openAddressPrize(target, {.method = target["method"].asString()});
  return true;
}

void openAddressPrize(const base::Json& target, AddressPrize prize) {
  // Without goods to order, the form would order something that was never won.
  const auto goods = target["pointshopId"].toInt();
  if (!goods) return qv().tips.showTopTip(poker::text("POINTSMALL", "CODEFAIL"));
  // The caller fills in the rest of the prize; the goods come from the target alone.
  prize.goodsId = *goods;
  qv().routes.openAddressPrize(prize);
}

void GetRewardPopup::onClearPopup() {
  // The callback is optional, and calling an empty std::function would throw.
  if (reward_.callback) reward_.callback();
}

}  // namespace app
