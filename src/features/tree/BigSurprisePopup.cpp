/*
 * Runs a lucky-number draw popup with a tab for buying, one for the player's own numbers and one
 * for the prizes or the winners. Opening it selects the first tab and then requests the details;
 * applyDetails stores the prize list, the purchase options and isOpen_, which decides whether the
 * third tab shows prizes or winners. The other lists are fetched when their tab is first needed
 * and kept in members, from which the build methods refill the rows. Answers may arrive after the
 * user has changed tabs, so curTab_ is checked before the third tab's pages are shown.
 */
#include "features/tree/BigSurprisePopup.h"

#include <ranges>

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/bridge/NativeBridge.h"
#include "app/net/WebApi.h"
#include "app/pay/OrderItem.h"
#include "app/player/PlayerManager.h"
#include "app/views/Avatar.h"
#include "app/views/GetRewardPopup.h"
#include "base/Text.h"
#include "base/Url.h"
#include "core/ImageLoader.h"
#include "engine/NineSlice.h"
#include "engine/Sprite.h"
#include "ui/HelpBubble.h"
#include "ui/Res.h"

namespace tree {
namespace {

using base::Json;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

constexpr ui::Size kSize{990, 634}, kPage{800, 500}, kListSize{690, 280}, kRowSize{690, 45}, kWinnerRow{690, 66},
    kPrizeBox{100, 66};
constexpr int kTrueMoney = 2, kNumberOnly = 2, kLoginWithPicturePath = 2;
constexpr Vec2 kPageAt{88, -22};  // between the tab column (to -315) and the rim

constexpr engine::LabelStyle kHead{.size = 22, .color = {255, 209, 82}, .bold = true, .maxWidth = 170};
constexpr engine::LabelStyle kCell{.size = 20, .color = {255, 246, 201}, .maxWidth = 170};

std::string section(std::string_view key) { return poker::text("BIGSURPRISE", key); }

// A picture of the server's, below its image host. Only a web address is loaded.
std::string imageAddress(const Json& path) {
  const std::string address = base::joinUrl(qv().player.getImgUrl(), path.asString());
  return base::isWebUrl(address) ? address : std::string();
}

// Codes 0 and 3 share one text here although claimButton tells them apart. A null or unknown code
// gives an empty cell.
std::string statusText(const Json& reward) {
  if (reward.isNull()) return {};
  switch (reward.asInt()) {
    case 0:
    case 3:
      return section("STATUS3");
    case 1:
      return section("STATUS2");
    case 2:
      return section("STATUS1");
    default:
      return {};
  }
}

// Whether a winner's row has a claim button, and whether it may be tapped.
std::optional<bool> claimButton(const Json& reward) {
  if (reward.isNull()) return std::nullopt;
  const int code = reward.asInt();
  // No value means no button, false a greyed one, true an active one. So codes 1 and 2 give none,
  // 3 gives the greyed one that claim() sets after a success, and 0 gives the active one.
  if (code == 1 || code == 2) return std::nullopt;
  return code != 3;
}

// Reads a colour such as "255, 128, 0"; spaces around the numbers are trimmed. Values are clamped,
// so "300,0,10" becomes 255, 0, 10. Without exactly three readable numbers there is no colour, and
// the caller keeps the label's default.
std::optional<ui::Color> colourOf(const std::string& rgb) {
  const auto parts = base::split(rgb, ",");
  if (parts.size() != 3) return std::nullopt;
  int values[3];
  for (int i = 0; i < 3; ++i) {
    const auto value = base::parseInt(base::trim(parts[i]));
    if (!value) return std::nullopt;
    values[i] = static_cast<int>(std::clamp<std::int64_t>(*value, 0, 255));
  }
  return ui::Color{static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                   static_cast<std::uint8_t>(values[2])};
}

}  // namespace

BigSurprisePopup::BigSurprisePopup(std::function<void()> closeCallback)
    : Panel({.name = "BigSurprisePopup", .size = kSize, .background = Res::bigsurprise_popbg}),
      closeCallback_(std::move(closeCallback)) {
  add<Sprite>({.at = kPageAt}, Res::bigsurprise_frame);
  addClose({kSize.width / 2 - 34, kSize.height / 2 - 34}, Res::bigsurprise_close);
  for (int tab = 1; tab <= 3; ++tab) {
    // Tab numbers start at 1 and array slots at 0. The disabled picture is the selected look,
    // because selectTab disables the current tab's button. The buttons stand 96 apart, at y 190,
    // 94 and -2.
    tabs_[tab - 1] = add<ui::UIButton>({.at = {-400, 190 - (tab - 1) * 96.f}, .name = base::fill("lucky.tab.%s", tab)},
                                       {.normal = Res::bigsurprise_nosel,
                                        .disable = Res::bigsurprise_sel,
                                        .text = section(base::fill("TABSTR%s", tab)),
                                        .textSize = 24,
                                        .textColor = {255, 230, 200},
                                        .callback = [this, tab] { selectTab(tab); }});
  }
  buildPages();
}

void BigSurprisePopup::buildPages() {
  const auto addPage = [this](std::string_view name) -> ui::Node& {
    // Pages start hidden; selectTab and the build methods make them visible. Positions inside a
    // page count from its lower left corner, so {400, 250} is the middle of the 800 by 500 page.
    auto& page = add({.at = kPageAt, .name = name, .visible = false});
    page.setSize(kPage);
    page.setAnchor(ui::anchors::kCenter);
    return page;
  };
  auto& buyPage = addPage("lucky.buyPage");
  // This container is added before the bubble, labels and buttons, so that server pictures, which
  // load later, still lie beneath them.
  pictures_ = buyPage.add({.name = "lucky.pictures"});
  // Right of the picture, below the server's banner (600 wide at the top).
  auto& bubble = buyPage.add<Sprite>({.at = {680, 310}}, Res::bigsurprise_bubble);
  constexpr engine::LabelStyle kBubble{.size = 22, .color = {130, 20, 30}, .bold = true, .maxWidth = 150};
  bubble.add<Label>({.at = bubble.center() + Vec2{0, 16}}, section("HASBUY"), kBubble);
  hasBuy_ = bubble.add<Label>({.at = bubble.center() - Vec2{0, 14}, .name = "lucky.hasBuy"}, "", kBubble);
  openDate_ =
      buyPage.add<Label>({.at = {400, 150}, .name = "lucky.openDate"}, "",
                         engine::LabelStyle{.size = 24, .color = {255, 246, 201}, .bold = true, .maxWidth = 600});
  buyPage.add<ui::UIButton>({.at = {40, 460}, .name = "lucky.help"},
                            {.normal = Res::bigsurprise_help, .callback = [this] { showRule(); }});
  for (std::size_t k = 0; k < 3; ++k) {
    buyButtons_[k] = buyPage.add<ui::UIButton>(
        {.at = {160 + 240.f * static_cast<float>(k), 60}, .name = base::fill("lucky.buy.%s", k + 1)},
        {.normal = Res::bigsurprise_buy, .text = " ", .textSize = 22, .offset = {22, 0}, .callback = [this, k] {
           buy(k);
         }});
  }
  buyPage_ = buyPage;

  auto& mine = addPage("lucky.myPage");
  mine.add<Sprite>({.at = {400, 470}}, Res::bigsurprise_title2);
  which_ = mine.add<Label>({.at = {400, 420}, .name = "lucky.which"}, "", kHead);
  const char* myHeads[] = {"NUM", "LUCKYNUM", "BUYTIME", "STATUS"};
  const float myColumns[] = {110, 290, 500, 690};
  for (int c = 0; c < 4; ++c) mine.add<Label>({.at = {myColumns[c], 372}}, section(myHeads[c]), kHead);
  // The list is 690 wide and centred at x 400, so its left edge is at 400 - 345 = 55. The row
  // builders subtract this 55 from the page's column positions; change the width or the centre and
  // those offsets must follow.
  myList_ = mine.add<ui::UIListView>({.at = {400, 200}, .name = "lucky.numbers"}, kListSize);
  noRecord_ = mine.add<Label>({.at = {400, 200}, .name = "lucky.noRecord", .visible = false},
                              poker::text("LOTTERY", "NORECORD"), kHead);
  myPage_ = mine;

  auto& prizes = addPage("lucky.prizePage");
  prizes.add<Sprite>({.at = {400, 470}}, Res::bigsurprise_title3);
  prizes.add<Label>({.at = {400, 420}}, section("NOOPEN"), kHead);
  const char* prizeHeads[] = {"CATEGORY", "REWARD", "NUMS"};
  for (int c = 0; c < 3; ++c) prizes.add<Label>({.at = {180 + 220.f * c, 372}}, section(prizeHeads[c]), kHead);
  prizeList_ = prizes.add<ui::UIListView>({.at = {400, 200}, .name = "lucky.prizes"}, kListSize);
  prizePage_ = prizes;

  auto& winners = addPage("lucky.winnerPage");
  winners.add<Sprite>({.at = {400, 470}}, Res::bigsurprise_title3);
  const std::string winnerHeads[] = {section("NUM"), section("REWARD"), section("WINNER"),
                                     poker::text("ACTIVITY", "LUCKY_CODE")};
  const float winnerColumns[] = {70, 210, 420, 650};
  for (int c = 0; c < 4; ++c) winners.add<Label>({.at = {winnerColumns[c], 410}}, winnerHeads[c], kHead);
  for (const float x : {140.f, 290.f, 550.f}) winners.add<Sprite>({.at = {x, 260}}, Res::bigsurprise_ver_divider);
  winnerList_ = winners.add<ui::UIListView>({.at = {400, 220}, .name = "lucky.winners"}, kListSize);
  winnerPage_ = winners;
}

void BigSurprisePopup::onShowPopUp() { selectTab(TAG_1); }

void BigSurprisePopup::onShowed() { requestDetails(); }

void BigSurprisePopup::onClearPopup() {
  // The callback is moved out of the member before it runs, so clearing the popup again, even from
  // inside the callback, cannot call it twice.
  if (closeCallback_) std::exchange(closeCallback_, {})();
}

void BigSurprisePopup::requestDetails() {
  qv().web.call("Activity-luckyNumberDetails").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    applyDetails(info);
  });
}

// Loads a picture below the image host and puts it into the node under the given name. A box of
// zero width keeps the picture's own size; otherwise it is scaled to fit with its proportions
// kept.
void BigSurprisePopup::loadPicture(const std::string& path, ui::Node& into, std::string_view name, ui::Size box,
                                   Vec2 at, std::function<void()> failed) {
  const std::string address = imageAddress(path);
  if (address.empty()) return failed ? failed() : void();
  qv().images.loadImage(
      *this, address,
      [into = ui::Ref(into), name = std::string(name), box, at,
       failed = std::move(failed)](const poker::ImageLoader::Result& result) {
        // The node may be gone by the time the image arrives, for example when a list was rebuilt;
        // then there is nothing to fill and `failed` is not called either.
        if (!into) return;
        if (!result) return failed ? failed() : void();
        // The old picture goes only once the new one is there, so a refresh does not leave a gap
        // or stack two pictures under one name.
        if (auto* old = into->find(name)) old->removeFromParent();
        auto& picture = into->add<Sprite>({.at = at, .name = name}, result.picture);
        // The smaller ratio wins: an 88 by 176 picture in a 44 by 44 box gets min(0.5, 0.25) =
        // 0.25 and becomes 22 by 44.
        if (box.width > 0) picture.setScale(std::min(box.width / picture.width(), box.height / picture.height()));
      },
      poker::CACHE_TYPE_GIFT);
}

void BigSurprisePopup::applyDetails(const Json& info) {
  // Anything but an array becomes an empty one, so the later size checks and loops need no type
  // test.
  rewardList_ = info["reward"].isArray() ? info["reward"] : Json::array();
  const struct {
    const char* field;
    Vec2 at;
  } pictures[] = {{"background", {400, 250}}, {"banner", {400, 420}}, {"bottom", {400, 60}}};
  for (const auto& [field, at] : pictures) {
    if (!info.has(field)) continue;
    // Each picture has its own slot named after the field. The slots are created in this fixed
    // order and reused on the next call, so the order in which downloads finish does not change
    // which picture covers which.
    auto& slot = pictures_->find(field) ? *pictures_->find(field) : pictures_->add({.at = at, .name = field});
    loadPicture(info[field].asString(), slot, "lucky.picture", {});
  }
  hasBuy_->setText(base::fill(section("HASBUYVALUE"), info["payNum"].asString()));
  openDate_->setText(base::fill(section("OPENREWARD"), info["openDate"].asString()));
  buyTypeList_ = info["buytype"].isArray() ? info["buytype"] : Json::array();
  // The server may offer fewer than three options; the remaining buttons then keep their blank
  // label, and buy() ignores them. Options past the third are not shown.
  for (std::size_t k = 0; k < 3 && k < buyTypeList_.size(); ++k) {
    const Json& option = buyTypeList_[k];
    ui::UIButton& button = *buyButtons_[k];
    loadPicture(option["icon"].asString(), button, "lucky.buy.icon", {44, 44}, {36, button.height() / 2});
    if (option.has("price") && option.has("currency")) {
      button.setButtonLabelString(option["price"].asString() + " " + option["currency"].asString());
    }
  }
  if (info["open"].asInt() == 1) {
    isOpen_ = REWARDSTATUSOPEN;
  } else {
    isOpen_ = REWARDSTATUSNOOPEN;
    // Builds the rows even when another tab is open; buildPrizes shows its page only on the third
    // tab. This also fills that tab if the user chose it before the details came.
    if (!rewardList_.empty()) buildPrizes();
  }
}

// Hides all four pages first and then shows what belongs to the tab. The third tab has two pages,
// so the choice between them is left to buildPrizes and buildWinners.
void BigSurprisePopup::selectTab(int tab) {
  curTab_ = tab;
  for (int i = 0; i < 3; ++i) tabs_[i]->setButtonEnabled(i + 1 != tab);
  for (ui::Node* page : {buyPage_.get(), myPage_.get(), prizePage_.get(), winnerPage_.get()}) page->setVisible(false);
  if (tab == TAG_1) buyPage_->setVisible(true);
  if (tab == TAG_2) {
    myPage_->setVisible(true);
    // No value means not fetched yet, while an empty array means fetched and without records. A
    // player with no numbers therefore causes one successful request, and a failed one is repeated
    // at the next visit.
    if (!myLuckyNumberList_) requestMyNumbers();
  }
  if (tab != TAG_3) return;
  if (isOpen_ == REWARDSTATUSNOOPEN && !rewardList_.empty()) buildPrizes();
  // Winners already fetched are reused. An empty list cannot be told from one never fetched, so
  // the tab asks again each time it is chosen, and no page shows until winners arrive.
  if (isOpen_ == REWARDSTATUSOPEN) rewardRankList_.empty() ? requestWinners() : buildWinners();
}

void BigSurprisePopup::requestMyNumbers() {
  qv().web.call("Activity-buyLuckyNumberLog").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    myLuckyNumberList_ = info["list"].isArray() ? info["list"] : Json::array();
    which_->setText(base::fill(section("WHICH"), info["lotteryDay"].asString()));
    buildMyNumbers();
  });
}

// Needs myLuckyNumberList_ to hold a value, which requestMyNumbers ensures just before the call.
// An empty list shows the no-record label instead of rows.
void BigSurprisePopup::buildMyNumbers() {
  myList_->removeAllItems();
  noRecord_->setVisible(myLuckyNumberList_->empty());
  std::size_t index = 0;
  // At most app::kMostRows entries become rows, which bounds the number of nodes however long the
  // answer is; the other lists built here do the same.
  for (const Json& entry : myLuckyNumberList_->items() | std::views::take(app::kMostRows)) {
    auto& row = myList_->addRow(kRowSize, "lucky.numberRow");
    const float y = kRowSize.height / 2;
    row.add<Label>({.at = {110 - 55, y}}, std::to_string(++index), kCell);
    row.add<Label>({.at = {290 - 55, y}, .name = "lucky.number"}, entry["number"].asString(), kCell);
    row.add<Label>({.at = {500 - 55, y}}, entry["buytime"].asString(), kCell);
    row.add<Label>({.at = {690 - 55, y}, .name = "lucky.status"}, statusText(entry["reward"]), kCell);
  }
}

void BigSurprisePopup::buildPrizes() {
  prizeList_->removeAllItems();
  for (const Json& prize : rewardList_.items() | std::views::take(app::kMostRows)) {
    auto& row = prizeList_->addRow(kRowSize, "lucky.prizeRow");
    const float y = kRowSize.height / 2;
    row.add<Label>({.at = {180 - 55, y}}, prize["rankingDesc"].asString(), kCell);
    row.add<Label>({.at = {400 - 55, y}}, prize["desc"].asString(), kCell);
    row.add<Label>({.at = {620 - 55, y}}, prize["num"].asString(), kCell);
  }
  // The rows are ready by now, but the page may be shown only while its tab is current, or it
  // would cover the page of another tab.
  if (curTab_ != TAG_3) return;
  prizePage_->setVisible(true);
  winnerPage_->setVisible(false);
}

void BigSurprisePopup::requestWinners() {
  qv().web.call("Activity-luckyNumberRecord").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    rewardRankList_ = info["rank"].isArray() ? info["rank"] : Json::array();
    // Here "reward" is an object keyed by ranking, unlike the array of the same name in the
    // details answer. Both lists are stored before buildWinners runs, because its rows look up
    // their prizes in this one.
    rewardInfoList_ = info["reward"].isObject() ? info["reward"] : Json::object();
    if (!rewardRankList_.empty()) buildWinners();
  });
}

void BigSurprisePopup::buildWinners() {
  winnerList_->removeAllItems();
  app::addWinnerRows(*winnerList_, rewardRankList_.items(), winnerRows());
  if (curTab_ != TAG_3) return;
  winnerPage_->setVisible(true);
  prizePage_->setVisible(false);
}

// Describes a winner's row for app::addWinnerRows. The x values are page columns less the list's
// left edge of 55. The callbacks that capture `this` read rewardInfoList_ or call claim() and
// loadPicture().
app::WinnersTableOptions BigSurprisePopup::winnerRows() {
  return {
      .row = kWinnerRow,
      .rowName = "lucky.winnerRow",
      .position = {.at = {70 - 55, 0}, .style = kCell},
      .name = {.at = {430 - 55, 12}, .style = {.size = 20, .bold = true, .maxWidth = 140}, .name = "lucky.winnerName"},
      .uid = {.at = {430 - 55, -14}, .style = {.size = 16, .color = {200, 190, 230}}},
      .number = {.at = {650 - 55, 0}, .style = kCell, .name = "lucky.winnerNumber"},
      .numberBesideClaim = {587 - 55, 0},
      .avatarX = 340 - 55,
      .avatarDiameter = 45,
      .fit = [](std::string_view name) { return qv().native.getFixedWidthText("", 20, std::string(name), 120); },
      // A login type of 2 keeps its icon below the image host; any other gives the whole address, a web one only.
      .showAvatar =
          [](app::Avatar& avatar, const Json& winner) {
            const std::string icon = winner["icon"].asString();
            const std::string address = winner["lid"].asInt() == kLoginWithPicturePath
                                            ? imageAddress(winner["icon"])
                                            : (base::isWebUrl(icon) ? icon : std::string());
            avatar.show(address, winner["gender"].asInt());
          },
      .addPrize =
          [this](ui::Node&, ui::Node& line, const Json& winner, int) {
            // The winner's ranking, taken as text, is the key of the prize: ranking 3 looks up
            // "3". Without an entry the row keeps an empty box.
            const Json& prize = rewardInfoList_[winner["ranking"].asString()];
            auto& box = line.add({.at = {210 - 55, 0}, .name = "lucky.prizeBox"});
            if (prize.isNull()) return;
            auto& strip = box.add<Label>({.at = {0, -22}, .name = "lucky.prizeName"}, prize["desc"].asString(),
                                         engine::LabelStyle{.size = 16, .bold = true, .maxWidth = kPrizeBox.width});
            if (const auto colour = colourOf(prize["rgb"].asString())) strip.setTextColor(*colour);
            // Without its picture the prize shows an empty box and no name.
            const auto empty = [strip = ui::Ref<Label>(strip)] {
              if (strip) strip->setVisible(false);
            };
            if (!prize.has("img")) return empty();
            // The picture may take 100 by 46, the box less 20 for the name strip below, and is
            // raised by 8. A 200 by 184 picture gets min(0.5, 0.25) and becomes 50 by 46.
            loadPicture(prize["img"].asString(), box, "lucky.prizePicture", {kPrizeBox.width, kPrizeBox.height - 20},
                        {0, 8}, empty);
          },
      .claims = [](const Json& winner) { return claimButton(winner["reward"]).has_value(); },
      .addClaim =
          [this](ui::Node& line, const Json& winner) {
            line.add<ui::UIButton>({.at = {684 - 55, 0}, .name = "lucky.claim"},
                                   {.normal = Res::bigsurprise_btnReceive,
                                    .disable = Res::bigsurprise_btnReGray,
                                    .text = poker::text("ACTIVITY", "BUTTONLABLEL2"),
                                    .textSize = 20,
                                    .textDisabled = poker::text("ACTIVITY", "BUTTONLABLEL3"),
                                    .callback = [this, winner] { claim(winner); }})
                .setButtonEnabled(*claimButton(winner["reward"]));
          },
  };
}

void BigSurprisePopup::showRule() {
  // Captures nothing, so it can be copied into the request's handler and used there as well as for
  // the stored rule.
  const auto show = [](const std::pair<std::string, std::string>& rule) {
    ui::showHelp(rule.first, rule.second, {-325, 20}, true);
  };
  if (rule_) return show(*rule_);
  qv().web.call("Activity-luckyNumberRule").withSpinner().withTimeoutTip().then(*this, [this, show](const Json& info) {
    // Kept for the popup's lifetime, so later taps show it without a request. A failed request
    // stores nothing, and the next tap tries again.
    rule_ = {info["title"].asString("กติกาเปิดรางวัล"), info["content"].asString()};
    show(*rule_);
  });
}

void BigSurprisePopup::buy(std::size_t option) {
  // After the draw the tip says so, and the purchase goes on: the server tells which draw the numbers are for.
  if (isOpen_ == REWARDSTATUSOPEN) qv().tips.showTopTip(section("ERRORTIP1"));
  // Also covers a tap before the details have arrived, when buyTypeList_ is still empty.
  if (option >= buyTypeList_.size()) return;
  mall_.createOrder(app::OrderItem::from(buyTypeList_[option]), app::OrderSpinner::centred);
}

void BigSurprisePopup::claim(const Json& winner) {
  const Json& prize = rewardInfoList_[winner["ranking"].asString()];
  // The handlers run later, so they capture copies of the description and the id and not the
  // references to the winner and its prize.
  const std::string desc = prize["desc"].asString();
  const int id = winner["id"].asInt(), ranking = winner["ranking"].asInt();
  qv().web.call("Activity-luckyNumberReward", {{"id", id}, {"ranking", ranking}})
      .withSpinner()
      .withTimeoutTip()
      .apply([desc](const Json& info) {
        // This handler touches no member of the popup; the work on the popup's own rows is left to
        // `then`, which is bound to it.
        auto& player = qv().player;
        const std::int64_t addMoney = info["addMoney"].asInt64(), addPoint = info["addPoint"].asInt64(),
                           addGold = info["addGold"].asInt64();
        // The add fields are what was won, the others the new balances. With addMoney 500 and
        // money 12500 the balance becomes 12500 and the celebration shows 500. A balance is
        // written only when its gain is positive, so an absent field, read as zero, does not wipe
        // it.
        if (addMoney > 0) player.setMoney(info["money"].asInt64());
        if (addPoint > 0) player.setPoints(info["point"].asInt64());
        if (addGold > 0) player.setGold(info["gold"].asInt64());
        if (addMoney > 0 || addPoint > 0 || addGold > 0) {
          qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
          app::celebrate({.money = addMoney, .points = addPoint, .gold = addGold});
        }
        // The form sends the exchange itself, once, even when the draw has closed meanwhile.
        const Json& target = info["target"];
        const std::string granted = poker::text("POINTSMALL", "GIFT_SUCCESS_TIP");
        // Prizes that need more from the player name a target: one opens the phone form, which
        // also requires a method and an item id, the other the address form. Any other target
        // opens nothing.
        if (target["to"].asString() == "poinshopMsisdn" && target.has("method") && target.has("pointshopId")) {
          qv().routes.openPhoneCardPrize({.goodsId = target["pointshopId"].asInt(),
                                          .name = desc,
                                          .method = "activity",
                                          .operators = Json::array({kTrueMoney}),
                                          .way = kNumberOnly,
                                          .successTip = granted});
        } else if (target["to"].asString() == "poinshopAddress") {
          app::openAddressPrize(target, {.method = "activity", .successTip = granted});
        }
      })
      .then(*this, [this, id](const Json&) {
        // Marks the claimed row with code 3 in a copy of the list, stores it and rebuilds, which
        // turns the button grey without asking the server for the winners again.
        Json::Array rows = rewardRankList_.items();
        for (Json& row : rows) {
          if (row["id"].asInt() == id) row.set("reward", 3);
        }
        rewardRankList_ = Json(std::move(rows));
        buildWinners();
      });
}

}  // namespace tree
