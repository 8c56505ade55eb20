/*
 * Sells gifts from the catalogue and lets the player wear gifts already owned. Each tab fills a
 * grid through addGrid, which ties the clicked cell to a selection index, and the buy and wear
 * buttons read that index back into the vector the grid was drawn from. Both actions first check
 * the seat, then ask the server, update the player's data and close the popup. Inside a room a
 * purchase is also broadcast to the table.
 */
#include "features/social/GiftMallPopup.h"

#include <algorithm>

#include "app/Catalogues.h"
#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "base/Url.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/messages/Room.h"
#include "ui/Palette.h"
#include "ui/Res.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace social {
namespace {

using base::Json;
using ui::Vec2;

constexpr std::size_t kColumns = 5;
constexpr int kGiftMessage = 1;
constexpr int kOffered = 1;

constexpr ui::Size kGridSize{900, 340}, kGridRow{900, 164}, kCell{156, 150}, kButton{220, 66};
constexpr Vec2 kGridAt{0, -30}, kLeftButtonAt{-160, -248}, kRightButtonAt{160, -248}, kMiddleButtonAt{0, -248};
constexpr float kCellPitch = 180, kPictureY = 14, kPriceY = -56, kCurrencyX = -56, kPriceX = -40, kDaysRight = 70;
constexpr float kLargestPicture = 104;

constexpr engine::LabelStyle kChipPrice{.size = 20, .color = ui::palette::kGold, .bold = true, .maxWidth = 56};
constexpr engine::LabelStyle kPointPrice{.size = 20, .color = {124, 230, 92}, .bold = true, .maxWidth = 56};
constexpr engine::LabelStyle kDaysStyle{.size = 17, .color = ui::palette::kMuted, .maxWidth = 54};
constexpr engine::LabelStyle kOwnDaysStyle{.size = 20, .color = ui::palette::kMuted, .maxWidth = 140};

std::string text(std::string_view key) { return poker::text("GIFTMALL", key); }

// An owned gift without an expire field shows no days at all, while a shop gift without one still
// gets the day text.
std::string daysOf(const Json& record, bool zeroWhenAbsent) {
  if (!record.has("expire") && !zeroWhenAbsent) return "";
  return base::fill(text("DAYS"), record["expire"].asInt64());
}

// The sprite is added before its picture arrives and stays without one if loading fails. A record
// without img gets no sprite.
void loadPicture(ui::Node& cell, const Json& record) {
  if (!record.has("img")) return;
  auto& picture =
      cell.add<ui::Sprite>({.at = {cell.width() / 2, cell.height() / 2 + kPictureY}, .name = "gift.picture"});
  qv().images.loadImage(
      picture, base::joinUrl(qv().player.getImgUrl(), record["img"].asString()),
      [&picture](const poker::ImageLoader::Result& result) {
        if (!result) return;
        picture.setPicture(result.picture);
        // Measured after setPicture, because the size comes from the loaded picture. Pictures only
        // shrink: a longer side of 208 is scaled by 0.5, and one of 80 keeps its size.
        const float side = std::max(picture.size().width, picture.size().height);
        if (side > kLargestPicture) picture.setScale(kLargestPicture / side);
      },
      poker::CACHE_TYPE_GIFT);
}

// Tells the table over the socket who got which gift, as JSON inside a common broadcast. Without a
// connection it does nothing, and the purchase or wearing stands all the same.
void announce(int giftId, const std::vector<int>& receivers) {
  if (!qv().socket.isConnected()) return;
  const int own = qv().player.getUid();
  Json to = Json::array();
  for (const int uid : receivers) to.push(uid);
  const Json message{{"msgType", kGiftMessage}, {"from", own}, {"to", to}, {"giftId", giftId}};
  qv().socket.send(protocol::CommonBroadcast{.uid = own, .msg = message.encode()});
}

}  // namespace

GiftMallPopup::GiftMallPopup(app::GiftShopRequest request)
    : TabbedDialog(Res::gift_title, {{"gifts.shopTab", text("SHOPTITLE")}, {"gifts.myTab", text("MYGIFTTITLE")}},
                   {.name = "GiftMallPopup"}),
      request_(std::move(request)),
      catalogue_(app::catalogues::gifts()),
      shopGrid_(page(TAG_SHOP).add<ui::UIListView>({.at = kGridAt, .name = "gifts.shop"}, kGridSize)),
      myGrid_(page(TAG_MY).add<ui::UIListView>({.at = kGridAt, .name = "gifts.mine"}, kGridSize)),
      wear_(page(TAG_MY).add<ui::UIButton>({.at = kMiddleButtonAt, .name = "gifts.wear", .visible = false},
                                           {.normal = Res::Common_btn_green_2,
                                            .size = kButton,
                                            .text = text("WEAR"),
                                            .textSize = 28,
                                            .callback = [this] { wearGift(); }})),
      noGift_(page(TAG_MY).add<ui::Label>({.at = kGridAt, .name = "gifts.none", .visible = false}, text("NO_GIFT"),
                                          engine::LabelStyle{.size = 28, .color = ui::palette::kMuted})) {
  // A request that names nobody, uid 0, means the player buys for themselves.
  if (request_.clickUid == 0) request_.clickUid = qv().player.getUid();
  // Openers that give no seat check count as seated, so seatedOrLeave can call the function
  // without testing it.
  if (!request_.isMSeat) request_.isMSeat = [] { return true; };
  if (!catalogue_.isObject()) app::catalogues::getGiftConfig();

  const bool room = isRoomMode();
  if (room) {
    page(TAG_SHOP).add<ui::UIButton>({.at = kLeftButtonAt, .name = "gifts.sendToAll"},
                                     {.normal = Res::Common_btn_blue_2,
                                      .size = kButton,
                                      .text = text("SENDTOALL"),
                                      .textSize = 28,
                                      .callback = [this] { buyGift(true); }});
  }
  // In a room the two buttons, 220 wide, stand at -160 and 160, leaving 100 between them;
  // elsewhere the single button takes the middle.
  page(TAG_SHOP).add<ui::UIButton>(
      {.at = room ? kRightButtonAt : kMiddleButtonAt, .name = "gifts.buy"},
      {.normal = Res::Common_btn_green_2, .size = kButton, .text = text("BUY"), .textSize = 28, .callback = [this] {
         buyGift(false);
       }});
}

void GiftMallPopup::onEnter() {
  TabbedDialog::onEnter();
  // The shop is chosen only when no tab is selected yet, so entering again keeps the player's tab.
  if (!tabs().selected()) tabs().select(TAG_SHOP);
}

void GiftMallPopup::onTabSelected(std::size_t index) {
  if (index == TAG_MY) return requestMyGiftInfo();
  qv().loading.hide();
  updateGoods();
}

void GiftMallPopup::updateGoods() {
  if (!catalogue_.isObject()) return;
  goods_.clear();
  for (const auto& [id, record] : catalogue_.members()) {
    if (record["buyShow"].asInt() == kOffered) goods_.push_back(record);
    // The cap counts offered gifts in catalogue order, before sorting, so the sort below arranges
    // only the gifts kept here.
    if (goods_.size() == app::kMostRows) break;
  }
  // Higher sort values come first, and equal ones keep their catalogue order.
  std::ranges::stable_sort(goods_,
                           [](const Json& a, const Json& b) { return a["sort"].asInt64() > b["sort"].asInt64(); });
  addGrid(shopGrid_, goods_, true, curGoodsSel_);
}

void GiftMallPopup::requestMyGiftInfo() {
  qv().web.call("Gift-getMyGift").then(*this, [this](const Json& info) { updateMyGift(info); });
}

void GiftMallPopup::updateMyGift(const Json& gifts) {
  // The vector is replaced together with the grid, so that curGiftSel_ always indexes the gifts on
  // show.
  myGifts_ = app::firstRows(gifts).items();
  const bool owns = !myGifts_.empty();
  wear_.setVisible(owns);
  noGift_.setVisible(!owns);
  // When the player owns nothing, addGrid is skipped and curGiftSel_ keeps its old value; the
  // empty check in wearGift stops it from being used.
  if (owns) return addGrid(myGrid_, myGifts_, false, curGiftSel_);
  myGrid_.removeAllItems();
}

// Rebuilds a grid five cells wide. The cells keep a reference to selection and write to it on
// later clicks, so it must be a member that lives as long as the grid, not a local of the caller.
// An empty vector leaves an empty grid with selection 0.
void GiftMallPopup::addGrid(ui::UIListView& grid, const std::vector<Json>& cells, bool isShop, std::size_t& selection) {
  grid.removeAllItems();
  // Goes with the frame that starts visible on cell 0, so a buy or wear without any click takes
  // the first gift.
  selection = 0;
  std::vector<ui::Sprite*> frames;
  ui::Node* row = nullptr;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    if (index % kColumns == 0) row = &grid.addRow(kGridRow);
    const Json& record = cells[index];
    // Column 2 is the middle of the row at 450, and the five centres fall at 90, 270, 450, 630 and
    // 810. Index 7 is column 2 of the second row.
    const float x = kGridRow.width / 2 + (static_cast<float>(index % kColumns) - 2) * kCellPitch;
    auto& cell = row->add<ui::UIButton>({.at = {x, kGridRow.height / 2}, .name = base::fill("gift.cell.%s", index)},
                                        {.normal = Res::gift_common_bg, .pressLook = ui::PressLook::Still});
    // An owned gift's picture is looked up in the catalogue by its giftid, while a shop record
    // carries its own.
    const Json& picture = isShop ? record : catalogue_[record["giftid"].asString()];
    loadPicture(cell, picture);
    const Vec2 price{cell.width() / 2, cell.height() / 2 + kPriceY};
    cell.add<ui::Sprite>({.at = price}, Res::gift_price_bg);
    if (isShop) {
      const bool points = record["method"].asString() == "point";
      cell.add<ui::Sprite>({.at = price + Vec2{kCurrencyX, 0}, .scale = 0.6f},
                           points ? Res::Common_point_2 : Res::Common_coin_2);
      cell.add<ui::Label>({.at = price + Vec2{kPriceX, 0}, .anchor = ui::anchors::kLeft, .name = "gift.price"},
                          app::MoneyUtil::splitMoney(record["num"].asInt64()), points ? kPointPrice : kChipPrice);
      cell.add<ui::Label>({.at = price + Vec2{kDaysRight, 0}, .anchor = ui::anchors::kRight, .name = "gift.days"},
                          daysOf(record, true), kDaysStyle);
    } else {
      cell.add<ui::Label>({.at = price, .name = "gift.days"}, daysOf(record, false), kOwnDaysStyle);
    }
    auto& frame = cell.add<ui::Sprite>({.at = cell.center(), .z = 2, .name = "gift.selected", .visible = index == 0},
                                       Res::gift_select);
    frames.push_back(&frame);
    cell.setParam([&selection, &frames = frames, index] { selection = index; });
  }
  // Each cell moves the frame to itself.
  for (std::size_t index = 0; index < frames.size(); ++index) {
    // The cast holds because each frame was added directly to the button of its cell in the loop
    // above.
    auto& cell = static_cast<ui::UIButton&>(*frames[index]->parent());
    // Each cell takes its own copy of the frame pointers, as the local vector ends with this
    // function. This needs a second pass, since the list is complete only after the last cell is
    // built.
    cell.setParam([&selection, frames, index] {
      selection = index;
      for (std::size_t other = 0; other < frames.size(); ++other) frames[other]->setVisible(other == index);
    });
  }
}

// On false the popup has already shown the tip and been hidden, so callers must return at once.
bool GiftMallPopup::seatedOrLeave(std::string_view refusalKey) {
  if (request_.isMSeat()) return true;
  qv().tips.showTopTip(text(refusalKey));
  hide();
  return false;
}

void GiftMallPopup::buyGift(bool forTheTable) {
  // The seat is checked first, so a standing player is told and sent away even when there is
  // nothing to buy.
  if (!seatedOrLeave("STAND_BUY") || goods_.empty()) return;
  std::vector<int> receivers{request_.clickUid};
  if (forTheTable) {
    // Without a way to list the table's players, or with nobody in the list, the purchase ends
    // silently before any request.
    if (!request_.getUids) return;
    receivers = request_.getUids();
  }
  if (receivers.empty()) return;
  // goods_ is in the same order as the drawn cells, so the selection serves directly as its index.
  const int giftId = goods_.at(curGoodsSel_)["giftid"].asInt();
  Json fids = Json::array();
  for (const int uid : receivers) fids.push(uid);

  // The first callback works on copies and not on the popup, so balances and the broadcast do not
  // depend on it. Only the closing step is tied to the popup.
  qv().web.call("Gift-buy", {{"giftid", giftId}, {"fids", fids}})
      .withSpinner()
      .withRefusalTip([](int, const Json&) { return text("BUYFAILED"); })
      .apply([giftId, receivers, room = isRoomMode()](const Json& info) {
        qv().tips.showTopTip(text("BUYSUCCESS"));
        // A reply without a total leaves that balance alone.
        if (const auto money = info["money"].toInt64()) qv().player.setMoney(*money);
        if (const auto point = info["point"].toInt64()) qv().player.setPoints(*point);
        qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        // In a room the purchase is announced and the player's own gift id is left alone here;
        // outside one the bought gift becomes that id.
        if (room) return announce(giftId, receivers);
        qv().player.setGiftId(giftId);
      })
      .then(*this, [this](const Json&) { hide(); });
}

void GiftMallPopup::wearGift() {
  if (!seatedOrLeave("STAND_WEAR") || myGifts_.empty()) return;
  const int giftId = myGifts_.at(curGiftSel_)["giftid"].asInt();
  // The gift id changes only once the server has accepted. The announcement then names the player
  // as both sender and sole receiver.
  qv().web.call("Gift-wear", {{"giftid", giftId}})
      .withSpinner()
      .apply([giftId](const Json&) {
        qv().player.setGiftId(giftId);
        qv().tips.showTopTip(text("WEARSUCCESS"));
        announce(giftId, {qv().player.getUid()});
      })
      .then(*this, [this](const Json&) { hide(); });
}

void GiftMallPopup::onClearPopup() {
  // Sent on every close of a popup opened from the profile, whether or not a gift was worn.
  if (request_.from == app::GiftShopRequest::From::profile) qv().bus.pushEvent(app::events::EVT_WEARGIFT);
}

}  // namespace social
