/*
 * Offers help to a player who is out of money. Once shown, the popup sends its variant's command,
 * and the reply fills the list: the gold variant gets two packages and a way to the shop, the
 * others at most one package of chips, which only the plain chips variant may precede with free
 * relief. Package buttons create an order through mallUtil_, while the relief button sends a claim
 * of its own. The rows must be in place before the spare room below them is measured.
 */
#include "features/shop/offers/BankruptPopup.h"

#include "app/BaseScene.h"
#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Saturating.h"
#include "engine/Sprite.h"
#include "features/shop/Amounts.h"
#include "ui/UIListView.h"

namespace shop {
namespace {

using namespace ui;
using namespace app::MoneyUtil;
using base::Json;
using Variant = BankruptPopup::Variant;

struct Look {
  std::string_view name, background, title, command;
};
// In the order of Variant.
constexpr Look kLooks[] = {
    {"BankruptPopup", Res::Common_popup_bg_mid_2, Res::bankrupt_title, "Config-bankrupt"},
    {"GuidePayPopup", Res::Common_popup_bg_mid_2, "platform/image/mall/guidePayTitle.png", "Config-bankrupt"},
    {"GoldBankruptPopup", Res::Common_popup_bg_mid_3, Res::gold_bankrupt_title, "Config-goldBankrupt"},
};

constexpr Vec2 kOffset{0, -6};
constexpr Size kList{720, 430};
constexpr float kListY = -32, kReliefHeight = 130, kChipOfferHeight = 185, kRecommendedHeight = 165, kPlainHeight = 121;
constexpr std::string_view kChipHeap = "image/mall/chip_heap.png";
constexpr float kLeastSpareRoom = 100;
constexpr int kNotBankrupt = 1, kNoClaimsLeft = 2;

// The variant's value is the index, so a new variant needs its entry at the same place in kLooks.
const Look& lookOf(Variant variant) { return kLooks[static_cast<int>(variant)]; }

std::string text(std::string_view key, const auto&... values) {
  return base::fill(poker::text("BANKRUPT", key), values...);
}

ButtonOptions button(Picture picture, std::string_view key, std::function<void()> callback) {
  return {.normal = std::move(picture),
          .text = text(key),
          .textSize = 32,
          .offset = {0, qv().style.getAttr("Bankrupt", "BTNOFFSET").asInt()},
          .callback = std::move(callback)};
}

std::string goldLine(const Json& offer) {
  return text("BUYTIPS4", shortPrice(offer["price"].asDouble()),
              splitMoney(formatGold(offer["count"].asInt64(), GoldForm::always)));
}

void grantRelief(const Json& grant) {
  // Here money becomes the new balance, while addMoney and addVipMoney are the amounts gained.
  // Without a positive balance in the reply the player's money is left as it is.
  if (const auto money = grant["money"].asInt64(); money > 0) {
    qv().player.setMoney(money);
    // The two gains come from the server, and their sum stops at the limit of the type instead of
    // overflowing.
    app::notePaidDuringVisit(base::saturatingAdd(grant["addMoney"].asInt64(), grant["addVipMoney"].asInt64()));
    qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  }
  // Tested apart from the balance, so the celebration depends on the gain alone.
  if (const auto added = grant["addMoney"].asInt64(); added > 0) {
    app::celebrate({.money = added, .vipMoney = grant["addVipMoney"].asInt64()});
  }
}

// Result 1 and result 2 have messages of their own, and any other refusal gets the general one.
void explainRefusal(int ret, const Json&) {
  qv().tips.showTopTip(ret == kNotBankrupt    ? text("REWARD_ERROR1")
                       : ret == kNoClaimsLeft ? text("REWARD_ERROR2")
                                              : poker::text("LOTTERY", "REWARD_FAIL"));
}

}  // namespace

// The base class is built before variant_, so its arguments have to read the parameter and not the
// member.
BankruptPopup::BankruptPopup(Variant variant)
    : Dialog(kMediumFrame.on(lookOf(variant).background), lookOf(variant).title,
             {.name = lookOf(variant).name, .at = engine::screen().center() + kOffset}),
      variant_(variant),
      bankruptListView_(add<UIListView>({.at = {0, kListY}}, kList)) {}

void BankruptPopup::requestBankrupt() {
  const Json param{{"gameid", qv().app.gameId}, {"pid", qv().player.getPid()}, {"gid", qv().player.getGid()}};
  qv().web.call(lookOf(variant_).command, param).withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    updateBankruptList(info);
  });
}

void BankruptPopup::updateBankruptList(const Json& info) {
  const Json& offers = info["bankruptPay"];
  if (variant_ == Variant::gold) {
    addGoldOffers(offers);
  } else {
    // Both chip variants send the same command and may get the same reply, so the variant is
    // checked here as well as the amount.
    if (const auto relief = info["bankruptReward"].asInt64(); relief > 0 && variant_ == Variant::chips)
      addRelief(relief);
    // The chip variants expect bankruptPay to be one offer, whereas the gold variant reads a list.
    // Anything but an object adds no row.
    if (offers.isObject()) addChipOffer(offers);
  }
  fillSpareRoom();
}

void BankruptPopup::fillSpareRoom() {
  // By row heights alone, relief and offer take 130 + 185 = 315 of 430 and leave 115, enough for
  // the picture. An empty list gets none, however much room it has.
  const float spare = kList.height - bankruptListView_.contentLength();
  if (variant_ == Variant::gold || bankruptListView_.getItems().empty() || spare < kLeastSpareRoom) return;
  auto& heap = add<Sprite>({.at = {0, kListY - kList.height / 2}, .anchor = anchors::kBottom}, kChipHeap);
  // The picture shrinks to fit but is never enlarged: with 115 to spare, one 230 high is drawn at
  // half size.
  heap.setScale(std::min(1.f, spare / heap.height()));
}

void BankruptPopup::addRelief(std::int64_t chips) {
  ButtonOptions claim = button(Res::common_mid_green_btn, "RECEIVE_NOW", [this] { receiveBankruptReward(); });
  claim.disable = Res::common_mid_green_disable;
  claim.textDisabled = poker::text("ACTIVITY", "BUTTONLABLEL3");
  // Kept so that a successful claim can disable the button. It is set whenever
  // receiveBankruptReward runs, since this button is what calls it.
  receiveButton_ = &addRow("relief", kReliefHeight,
                           {.icon = Res::common_reward_coin, .text = text("BUYTIPS2", chips), .button = claim})
                        .button();
}

void BankruptPopup::addChipOffer(const Json& offer) {
  // The same sentence is filled in twice: with the bonus for the main text, and with the plain
  // amount for the former one.
  const std::int64_t chips = offer["money"].asInt64();
  const double discount = offer["discount"].asDouble();
  const std::string price = shortPrice(offer["price"].asDouble());
  addRow("offer", kChipOfferHeight,
         {.featured = true,
          .icon = Res::mul_coin,
          .text = text("BUYTIPS", price, splitMoneyFormat(withBonus(chips, discount))),
          .formerText = text("BUYTIPS", price, splitMoneyFormat(chips)),
          .bannerNumber = "+" + percentText(discount),
          .button = payButton(offer, Res::hall_popup_mid_yellow_btn)});
}

// Both offers' rows show. One that the server left out shows zero amounts, and its button sells nothing.
void BankruptPopup::addGoldOffers(const Json& offers) {
  addGoldOffer("offer", kRecommendedHeight, offers[0],
               {.featured = true, .icon = base::fill(Res::Mall_gold_item, 3), .bannerMark = Res::bankrupt_recommend},
               Res::hall_popup_mid_yellow_btn);
  addGoldOffer("secondOffer", kPlainHeight, offers[1], {.icon = base::fill(Res::Mall_gold_item, 2)},
               Res::common_mid_green_btn);
  addRow("moreOffers", kPlainHeight,
         {.text = text("BUYTIPS5"),
          .button = button(Res::common_mid_green_btn, "GOMARKET", [] { qv().routes.openShop(); })});
}

void BankruptPopup::addGoldOffer(std::string_view name, float height, const Json& offer, OfferRow::Options options,
                                 Picture button) {
  // The options are a copy, so the caller gives just the looks, and the text and button are filled
  // in here.
  options.text = goldLine(offer);
  options.button = payButton(offer, std::move(button));
  if (offer.isObject()) return void(addRow(name, height, options));
  // payButton has already bound an order read from the absent offer, so the callback is dropped as
  // well as the button disabled.
  options.button.callback = nullptr;
  options.button.disable = Res::common_mid_green_disable;
  addRow(name, height, options).button().setButtonEnabled(false);
}

OfferRow& BankruptPopup::addRow(std::string_view name, float height, const OfferRow::Options& options) {
  Node& row = bankruptListView_.addRow({kList.width, height});
  return row.add<OfferRow>({.at = row.center()}, name, options);
}

ButtonOptions BankruptPopup::payButton(const Json& offer, Picture picture) {
  const auto spinner = variant_ == Variant::chipsWithoutRelief ? app::OrderSpinner::centred : app::OrderSpinner::aside;
  // The order is read from the offer now and kept in the callback, because the offer is a
  // reference that need not last until the tap.
  return button(std::move(picture), "PAY_NOW",
                [this, spinner, item = app::OrderItem::from(offer)] { mallUtil_.createOrder(item, spinner); });
}

void BankruptPopup::receiveBankruptReward() {
  // The exchange sets the flag and returns its old value, so a second tap during a claim sends
  // nothing. The flag is cleared when the request settles, which lets the player try again after a
  // failure.
  if (std::exchange(claiming_, true)) return;
  // The handlers that touch members are tied to this popup. grantRelief is given no owner and
  // explainRefusal gets the application's lifetime, so neither depends on the popup staying open.
  qv().web.call("Task-bankrupt", {{"gameid", qv().app.gameId}})
      .withSpinner()
      .withTimeoutTip()
      .settled(*this, [this] { claiming_ = false; })
      .apply(grantRelief)
      .then(*this, [this](const Json&) { receiveButton_->setButtonEnabled(false); })
      .refused(qv().lifetime, explainRefusal);
}

}  // namespace shop
