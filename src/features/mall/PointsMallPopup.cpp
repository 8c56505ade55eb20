/*
 * Runs a mall from its first stock request to the exchange of an item. Showing the goods takes the
 * stock, whose reply also brings the balance, and the catalogue, whose arrival is told by an
 * event; the grid is filled once both are there. A tap on a price goes to `buy`, which refuses,
 * asks or opens a form, and an exchange is sent by `exChangeGift`. Replies update the player's
 * data in steps that need no popup, and the popup itself in steps tied to its life. The other tabs
 * are pages that load when selected.
 */
#include "features/mall/PointsMallPopup.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "features/mall/GoodsGrid.h"
#include "features/mall/MyPointsRecordPopup.h"
#include "features/mall/RankPage.h"
#include "features/mall/RecordsPage.h"
#include "features/mall/prize/AddressPopup.h"
#include "features/mall/prize/ExchangePhoneCardPopup.h"
#include "features/mall/prize/PrizeExchange.h"
#include "ui/CommonPopup.h"
#include "ui/HelpBubble.h"
#include "ui/Palette.h"
#include "ui/UIButton.h"

namespace mall {
namespace {

using base::Json;
using ui::UIButton;
using ui::Vec2;

constexpr std::size_t TAG_EXCHANGE = 0;

constexpr ui::Size kNarrowTab{170, 58}, kHelpSize{620, 360};
constexpr Vec2 kBoxAt{-374, 184}, kIconAt{-448, 184}, kBalanceAt{-374, 184}, kHelpAt{-298, 184};
constexpr Vec2 kRecordsAt{436, 184}, kAddressAt{360, 184}, kGridAt{0, -70};
constexpr Vec2 kHelpFromButton{150, -222};
constexpr engine::LabelStyle kBalanceStyle{.size = 26, .color = ui::palette::kGold, .bold = true, .maxWidth = 104};

// The order must match that in which the constructor fills `listPages_`: goods 0, rank 1, records
// 2 for points; goods 0, records 1 for gold.
std::vector<ui::Tab> tabsOf(const Variant& variant) {
  std::vector<ui::Tab> tabs{{"mall.goodsTab", poker::text("POINTSMALL", "EXCHANGE_GIFT")}};
  if (!variant.isGold()) tabs.push_back({"mall.rankTab", poker::text("POINTSMALL", "POINTS_RANK")});
  tabs.push_back({"mall.recordsTab", poker::text("POINTSMALL", "EXCHANGE_RECORD")});
  return tabs;
}

bool marketShowsAddress() { return qv().style.getAttr("PointsPop", "ISHOMESHOW").asBool(); }

std::int64_t chipsWon(const Json& info) { return info["addMoney"].asInt64(); }

std::string successTip(const Variant& variant, const Goods& goods) {
  if (variant.isGold() && goods.cid == Goods::kPhoneCard) return poker::text("FEEDBACK", "SUBMITSUCCESS");
  return poker::text("POINTSMALL", "GIFT_SUCCESS_TIP");
}

// Uses nothing of the popup, since the step that calls it is given no owner. A null reply changes
// nothing. The money is set before the event goes out, so that listeners read the new amount; a
// reply without `money` leaves the old one.
void recordExchange(const Variant& variant, const Goods& goods, const Json& info) {
  if (info.isNull()) return;
  variant.storeBalance(info);
  if (chipsWon(info) <= 0) return qv().tips.showTopTip(successTip(variant, goods));
  if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
  app::celebrate({.money = chipsWon(info)});
}

}  // namespace

// The balance label is built in the initialiser list, before the box at the same place, so it has
// `z` 1 to stay on top.
PointsMallPopup::PointsMallPopup(const Variant& variant)
    : TabbedDialog(variant.title, tabsOf(variant), {.name = "PointsMallPopup"}, kNarrowTab),
      variant_(variant),
      balance_(add<ui::Label>({.at = kBalanceAt, .z = 1, .name = "mall.balance"}, "", kBalanceStyle)),
      addressButton_(add<UIButton>(
          {.at = kAddressAt, .name = "mall.address", .visible = !variant.isGold() && marketShowsAddress()},
          {.normal = Res::hall_pointsmall_home, .callback = [] { ui::show<AddressPopup>(); }})),
      grid_(
          page(TAG_EXCHANGE).add<GoodsGrid>({.at = kGridAt, .name = "mall.grid"}, variant, [this](const Goods& goods) {
            buy(goods);
          })) {
  placeTitleByStyle(variant.styleSection);
  addBalanceBox();
  addRecordButton();
  // Page 0 is the grid, so the next free page is one more than the pages held: rank takes 1 and
  // records 2, while in the gold mall records takes 1.
  if (!variant.isGold()) listPages_.push_back(&page(listPages_.size() + 1).add<RankPage>());
  listPages_.push_back(&page(listPages_.size() + 1).add<RecordsPage>({}, variant.method));
  tabs().select(TAG_EXCHANGE);
  qv().bus.addListener(app::events::EVT_UPDATE_POINTS_GOODS, *this, [this] { getPointsGoods(); });
  qv().bus.addListener(app::events::EVT_USERINFO_UPDATE, *this, [this] { onUpdatePoints(); });
}

void PointsMallPopup::addBalanceBox() {
  // Reads the rules when tapped, as they come with the catalogue, after the button is built.
  const auto showRules = [this] {
    ui::show<ui::HelpBubble>({.title = ruleTitle_,
                              .text = ruleContent_,
                              .size = kHelpSize,
                              .offset = kHelpAt + kHelpFromButton,
                              .arrowX = -kHelpFromButton.x});
  };
  add<ui::Sprite>({.at = kBoxAt}, Res::hall_pointsmall_pointbg);
  add<ui::Sprite>({.at = kIconAt}, variant_.icon);
  add<UIButton>({.at = kHelpAt, .name = "mall.help"}, {.normal = Res::hall_pointsmall_help, .callback = showRules});
  onUpdatePoints();
}

void PointsMallPopup::addRecordButton() {
  add<UIButton>({.at = kRecordsAt, .name = "mall.myRecords"},
                {.normal = Res::hall_pointsmall_record,
                 .callback = [this] { ui::show<MyPointsRecordPopup>(variant_.method, kRecordsAt); }});
}

void PointsMallPopup::onShowed() {
  showed_ = true;
  onTabSelected(*tabs().selected());
}

// Selections made before the dialog is shown are dropped; `onShowed` then replays the selected
// tab.
void PointsMallPopup::onTabSelected(std::size_t tab) {
  if (!showed_) return;
  if (tab != TAG_EXCHANGE) return listPages_[tab - 1]->loadIfEmpty();
  if (grid_.isEmpty()) requestRemainList();
}

void PointsMallPopup::requestRemainList() {
  qv().web.call("Pointshop-remainList", {{"method", variant_.method}})
      .withSpinner()
      .withTimeoutTip()
      .apply([variant = variant_](const Json& info) { variant.storeBalance(info); })
      .then(*this, [this](const Json& info) {
        if (info["addressIcon"].asInt() == 1 && marketShowsAddress()) addressButton_.setVisible(true);
        onUpdatePoints();
        // A reply without a list still updates the balance and the address button, but leaves the
        // old stock and goods in place.
        if (!info.has("list")) return;
        stock_ = Goods::Stock::from(info);
        requestPointsGoods();
      });
}

// A catalogue already held is drawn at once; otherwise `EVT_UPDATE_POINTS_GOODS` leads to
// `getPointsGoods` when it comes.
void PointsMallPopup::requestPointsGoods() {
  const std::string& version = qv().consts.pointsMallVersion;
  if (app::catalogues::hasPointsMall(variant_.method, version)) return getPointsGoods();
  app::catalogues::getPointsMallInfo(variant_.method, version);
}

void PointsMallPopup::getPointsGoods() {
  const Json catalogue = app::catalogues::pointsMall(variant_.method);
  // A catalogue that an earlier mall asked for may come before the stock, without which all would look sold out.
  if (!stock_ || catalogue["list"].items().empty()) return;
  grid_.updatePointsGoods(Goods::onOffer(catalogue["list"], *stock_));
  ruleTitle_ = catalogue["ruleTitle"].asString();
  ruleContent_ = catalogue["ruleContent"].asString();
}

void PointsMallPopup::onUpdatePoints() { balance_.setText(variant_.shortText(variant_.balance())); }

// A balance equal to the price is enough. The flag bars a new purchase while an exchange is under
// way.
void PointsMallPopup::buy(const Goods& goods) {
  if (exchanging_) return;
  if (variant_.balance() < goods.num) {
    ui::show<ui::CommonPopup>({.text = poker::text(variant_.tooPoor.section, variant_.tooPoor.key), .notNeedBg = true});
  } else if (goods.cid == Goods::kPhoneCard) {
    buyPhoneCard(goods);
  } else {
    confirmPurchase(goods);
  }
}

void PointsMallPopup::buyPhoneCard(const Goods& goods) {
  const app::PhoneCardPrize prize{.name = goods.name, .operators = goods.telco, .way = goods.way};
  ui::show<ExchangePhoneCardPopup>(prize, exchangeOf(goods));
}

// The answer comes later, when `goods` may be gone, so the callback captures by value. An item to
// be delivered goes on to the address form, which gets the exchange to call with its fields;
// others send an empty object.
void PointsMallPopup::confirmPurchase(const Goods& goods) {
  const auto onOk = [exchange = exchangeOf(goods), delivered = goods.cid == Goods::kDelivered] {
    if (!delivered) return exchange(Json::object());
    ui::show<AddressPopup>(exchange);
  };
  ui::show<ui::CommonPopup>({.text = variant_.question(goods.num, goods.name),
                             .popType = ui::CommonPopup::TWOBTN,
                             .notNeedBg = true,
                             .okCallbak = onOk});
}

// A form may outlast the mall, so `alive` is asked before `this` is touched.
std::function<void(const Json&)> PointsMallPopup::exchangeOf(const Goods& goods) {
  return [this, mall = base::Owner(*this), goods](const Json& fields) {
    if (mall.alive()) exChangeGift(goods, fields);
  };
}

// The flag is cleared in `settled`, not in `then`, so that a failed exchange does not block `buy`
// from then on.
void PointsMallPopup::exChangeGift(const Goods& goods, const Json& fieldParam) {
  exchanging_ = true;
  requestExchange(goods.id, fieldParam, variant_.method)
      .settled(*this, [this] { exchanging_ = false; })
      .apply([variant = variant_, goods](const Json& info) { recordExchange(variant, goods, info); })
      .then(*this, [this](const Json& info) {
        onUpdatePoints();
        // A prize in chips does not fetch the stock again; after any other exchange the new reply
        // refreshes the counts.
        if (!info.isNull() && chipsWon(info) <= 0) requestRemainList();
      });
}

}  // namespace mall
