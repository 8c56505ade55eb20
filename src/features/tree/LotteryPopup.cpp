/*
 * Runs the lottery screen: the constructor builds three hidden pages, goToTab shows one and
 * fetches its list if none is cached, and replies are kept as Json from which the rows are
 * rebuilt. Buying goes from tryBuy through a question to buy, claiming from a row's button to
 * claim; both write the player's balances first and then the popup's own state. PoolDigits rolls
 * the pool from the last known amount, held in curPool_, to the next. A purchase drops the cached
 * tickets, so the next visit to their tab fetches them again.
 */
#include "features/tree/LotteryPopup.h"

#include <cstddef>
#include <ranges>

#include "app/Const.h"
#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "app/views/GetRewardPopup.h"
#include "base/Saturating.h"
#include "base/Text.h"
#include "engine/Actions.h"
#include "engine/ClipRect.h"
#include "engine/NineSlice.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "features/tree/LotteryDialogs.h"
#include "ui/CommonPopup.h"
#include "ui/Res.h"

namespace tree {
namespace {

using namespace engine::actions;
using base::Json;
using ui::Label;
using ui::Sprite;
using ui::Vec2;

// The digit window is as high as the digit spacing kDigitHeight, so a strip at rest shows one
// digit and a move by one spacing brings in the next. Change both together. Of kRowWidth just the
// width is read.
constexpr ui::Size kContent{1120, 630}, kDigitWindow{44, 58}, kRowWidth{814, 0}, kListSize{814, 470};
constexpr float kDigitHeight = 58, kDigitPitch = 50, kPageX = 96, kColumnPitch = 130;
// kChips and kPoints are also sent to the server as the purchase's type, so their values are part
// of the request format and not free to renumber.
constexpr int kChips = 1, kPoints = 2, kRollAction = 3;
constexpr base::Seconds kOpening = 0.25s, kStep = 0.02s;
// The most days of the own tickets that are read: the servers list two or three, and each is looked up in the lists.
constexpr std::size_t kMostDays = 16;
// Keys into the reply's prizeWay, in the order of the prize columns: entry c fills the column
// headed REWARD c + 1, so reordering here puts prizes under the wrong heading.
constexpr const char* kClasses[] = {"first", "beforeThree", "afterThree", "afterTwo", "nearNumber"};

constexpr engine::LabelStyle kHead{.size = 22, .color = {255, 209, 82}, .bold = true, .maxWidth = 124};
constexpr engine::LabelStyle kCell{.size = 20, .color = {255, 246, 201}, .bold = true, .maxWidth = 124};
constexpr engine::LabelStyle kText{.size = 20, .bold = true, .maxWidth = 200};

std::string digitPicture(int digit) { return base::fill("#lottery_num_%s.png", digit); }

// Pads with zeros on the left and turns a negative number into zero: 42 at six digits gives
// "000042". A number with more digits than asked for is returned whole, not cut.
std::string padded(std::int64_t number, int digits) {
  std::string text = std::to_string(number < 0 ? 0 : number);
  if (std::ssize(text) < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

// Digits of a number, each in a red circle.
ui::Node& addCircles(ui::Node& parent, Vec2 at, const std::string& digits, std::size_t count, std::string_view name) {
  auto& row = parent.add({.at = at, .name = name});
  // Centres the row on its position: six circles start at -80 and end at 80. The count sets how
  // many circles appear, so a shorter or empty string leaves the remaining ones blank and a longer
  // one loses its tail.
  const float pitch = 32, start = -pitch * static_cast<float>(count - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    auto& circle = row.add<Sprite>({.at = {start + pitch * static_cast<float>(i), 0}}, Res::lottery_red_circle);
    if (i < digits.size()) {
      circle.add<Label>({.at = circle.center()}, std::string(1, digits[i]),
                        engine::LabelStyle{.size = 20, .bold = true});
    }
  }
  return row;
}

}  // namespace

PoolDigits::PoolDigits() {
  setName("lottery.pool");
  addPlaces(kPlaces);
}

// Starts over with the given number of places, all at 0. The strip pointers refer to children of
// this node, so they are cleared together with them; shown_ gets its size before show() writes
// into it.
void PoolDigits::addPlaces(std::size_t count) {
  removeAllChildren();
  strips_.clear();
  shown_.assign(count, 0);
  for (std::size_t place = 0; place < count; ++place) {
    // Above nine places the pitch shrinks so that the total width stays 450: ten places get a
    // pitch of 45 and a scale of 0.9.
    const float pitch =
        count > kPlaces ? kDigitPitch * static_cast<float>(kPlaces) / static_cast<float>(count) : kDigitPitch;
    const Vec2 at{(static_cast<float>(place) - static_cast<float>(count - 1) / 2) * pitch, 0};
    auto& slot = add({.at = at, .scale = pitch / kDigitPitch});
    slot.add<Sprite>({}, Res::lottery_num_bg);
    auto& window = slot.add<engine::ClipRect>({.anchor = ui::anchors::kCenter}, kDigitWindow);
    // The strip has to be in strips_ before show() runs for this place, as show() looks it up by
    // index.
    strips_.push_back(&window.add({.at = {kDigitWindow.width / 2, kDigitWindow.height / 2}}));
    show(place, {0});
  }
}

// Replaces a strip's pictures with the given digits, stacked upwards from the window's centre, so
// the first is in view and the others wait above it. The list must not be empty, since its first
// digit is recorded as the one shown. Stopping running actions first keeps an earlier roll from
// moving the new pictures.
void PoolDigits::show(std::size_t place, std::vector<int> digits, bool stopping) {
  ui::Node& strip = *strips_[place];
  if (stopping) strip.stopAllActions();
  strip.removeAllChildren();
  strip.setY(kDigitWindow.height / 2);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    strip.add<Sprite>({.at = {0, kDigitHeight * static_cast<float>(i)}}, digitPicture(digits[i]));
  }
  shown_[place] = digits.front();
}

// Splits both values into digits of equal count and rolls the places where they differ. Negative
// values count as zero. Places are added when a value needs more than there are, and are kept
// afterwards, so a later smaller value gets leading zeros.
void PoolDigits::roll(std::int64_t from, std::int64_t to) {
  std::string a = std::to_string(std::max<std::int64_t>(from, 0)), b = std::to_string(std::max<std::int64_t>(to, 0));
  const std::size_t places = std::max({kPlaces, a.size(), b.size()});
  if (places > strips_.size()) {
    // New places come up as 0, so the starting value is written into them before the roll;
    // otherwise places whose digit does not change would stay at 0.
    addPlaces(places);
    const std::string shown = padded(std::max<std::int64_t>(from, 0), static_cast<int>(places));
    for (std::size_t place = 0; place < places; ++place) show(place, {shown[place] - '0'});
  }
  a = padded(std::max<std::int64_t>(from, 0), static_cast<int>(strips_.size()));
  b = padded(std::max<std::int64_t>(to, 0), static_cast<int>(strips_.size()));
  for (std::size_t place = 0; place < strips_.size(); ++place) {
    const int start = a[place] - '0', end = b[place] - '0';
    // Steps forward around the ring of ten digits, also when the digit gets smaller: from 7 to 2
    // is (2 - 7 + 10) % 10 = 5 steps, through 8, 9, 0, 1 and 2.
    const int steps = (end - start + 10) % 10;
    // shown_ already holds the target of a roll in progress, so a place still on its way to this
    // digit is left to finish. With no steps but another digit recorded, the code below sets the
    // right one without motion.
    if (steps == 0 && shown_[place] == end) continue;
    std::vector<int> digits;
    for (int k = 0; k <= steps; ++k) digits.push_back((start + k) % 10);
    show(place, digits);
    if (steps == 0) continue;
    std::vector<engine::Action> moves;
    // Step k takes k times kStep, so the roll slows towards its end: five steps last 0.02 + 0.04 +
    // 0.06 + 0.08 + 0.10 = 0.30 seconds, nine last 0.90.
    for (int k = 1; k <= steps; ++k) moves.push_back(moveBy(kStep * k, {0, -kDigitHeight}));
    // Once at rest, the strip is cut back to its last digit and returned to the centre. This call
    // is itself part of the strip's running sequence, hence the false: show() must not stop the
    // actions from inside one of them.
    moves.push_back(call([this, place, end] { show(place, {end}, false); }));
    strips_[place]->run(sequence(std::move(moves)), kRollAction);
    // show() above recorded the starting digit; this overwrites it with the target, so shownText()
    // gives the new value from the moment the roll begins.
    shown_[place] = end;
  }
}

std::string PoolDigits::shownText() const {
  std::string text;
  for (const int digit : shown_) text += static_cast<char>('0' + digit);
  return text;
}

// Numbers travel as integers between the popup's methods and lose their leading zeros; this brings
// them back, so 4217 is shown and sent as "004217".
std::string LotteryPopup::ticketText(std::int64_t number) { return padded(number, 6); }

LotteryPopup::LotteryPopup()
    : Panel({.name = "LotteryPopup", .size = engine::screen().size, .animated = false}),
      digits_("image/popup/lottery/lottery_num.sheet") {
  // A tap beside the lottery closes it.
  add<ui::UIButton>({.name = "lottery.outside"}, {.size = engine::screen().size,
                                                  .pressLook = ui::PressLook::Still,
                                                  .sound = false,
                                                  .callback = [this] { hide(); }});
  auto& content = add({.name = "lottery.content"});
  content.setSize(kContent);
  content.setAnchor(ui::anchors::kCenter);
  // The background swallows touches so that a tap on the lottery itself does not reach the
  // full-screen button beneath, which would close the popup.
  content.add<Sprite>({.at = content.center()}, Res::lottery_pop_bg).swallowTouches();
  content_ = content;
  for (const Vec2 at : {Vec2{40, kContent.height - 40}, Vec2{kContent.width - 40, 40}}) {
    content.add<Sprite>({.at = at}, Res::lottery_flag);
  }
  buildTabs();
  // Has to follow buildTabs(), which creates the ticket and the six frames that the digits go
  // into.
  newTicketNumber();
  content.setScale(0.8f);
  // The panel's own animation is off, and this takes its place: the content grows from 0.8 to full
  // size with a slight overshoot. Ticket info is requested when it has finished, so until the
  // reply arrives there are no prices and the buy buttons do nothing.
  content.run(sequence(scaleTo(kOpening, 1).eased(backOut), call([this] {
                         content_->setScale(1);
                         requestTicketInfo();
                       })));
}

void LotteryPopup::buildTabs() {
  ui::Node& content = *content_;
  // Pages have their origin in the middle of the area right of the tab column: 560 + 96 = 656
  // across and 315 up. Positions on a page are relative to that point, hence the negative ones.
  const Vec2 centre = content.center() + Vec2{kPageX, 0};
  // Counts from 1 to match the TAB_ constants; tabs_ is indexed by tab - 1. The buttons go down
  // the left side at heights 500, 400 and 300.
  for (int tab = 1; tab <= 3; ++tab) {
    tabs_[tab - 1] = content.add<ui::UIButton>(
        {.at = {110, kContent.height - 130 - (tab - 1) * 100.f}, .name = base::fill("lottery.tab.%s", tab)},
        {.normal = Res::lottery_tab_btn2,
         .disable = Res::lottery_tab_btn1,
         .text = poker::text("LOTTERY", base::fill("TABTEXT%s", tab)),
         .textSize = 24,
         .textColor = {120, 60, 20},
         .textDisableColor = ui::Color{255, 255, 255},
         .callback = [this, tab] { goToTab(tab); }});
  }
  // Pages start hidden and wait for goToTab(). Each one gets its own close button in the same
  // spot, so the button seems to stay put when the tab changes.
  const auto addPage = [&](std::string_view name) -> ui::Node& {
    auto& page = content.add({.at = centre, .name = name, .visible = false});
    page.add<ui::UIButton>(
        {.at = {420, 270}, .name = "lottery.close"},
        {.normal = Res::lottery_close1, .press = Res::lottery_close2, .callback = [this] { hide(); }});
    return page;
  };
  lotteryNode_ = addPage("lottery.buyPage");
  buildLottery(*lotteryNode_);

  myRecordNode_ = addPage("lottery.myPage");
  myRecordNode_->add<Sprite>({.at = {0, 262}}, Res::lottery_my_record_title);
  myList_ = myRecordNode_->add<ui::UIListView>({.at = {0, -28}, .name = "lottery.tickets"}, kListSize);
  noRecord_ = myRecordNode_->add<Label>({.name = "lottery.noRecord", .visible = false},
                                        poker::text("LOTTERY", "NORECORD"), kText);

  lotteryRecordNode_ = addPage("lottery.recordPage");
  lotteryRecordNode_->add<Sprite>({.at = {0, 262}}, Res::lottery_record_title);
  recordList_ = lotteryRecordNode_->add<ui::UIListView>({.at = {0, -28}, .name = "lottery.results"}, kListSize);
}

// Builds the buying page with blank prize cells, day and button texts, which applyTicketInfo()
// fills in. It also sets the references to the pool, the ticket and the buy buttons that the other
// methods use, so it has to run before them.
void LotteryPopup::buildLottery(ui::Node& page) {
  page.add<ui::UIButton>({.at = {-420, 270}, .name = "lottery.help"},
                         {.normal = Res::lottery_help, .callback = [this] { showRules(); }});
  page.add<Sprite>({.at = {0, 262}}, Res::lottery_pool_title);
  pool_ = page.add<PoolDigits>({.at = {0, 196}});

  page.add<ui::NineSlice>({.at = {0, 80}}, Res::lottery_pool_content_bg, ui::Size{800, 150});
  // The five prize columns lie 130 apart, at -195, -65, 65, 195 and 325, with the row titles to
  // their left at -325.
  const float titleX = -325, firstX = -195;
  for (int c = 0; c < 5; ++c) {
    page.add<Label>({.at = {firstX + kColumnPitch * c, 130}}, poker::text("LOTTERY", base::fill("REWARD%s", c + 1)),
                    kHead);
  }
  // Each row's title names its currency in the market's language, on one line.
  const std::string currencies[] = {poker::text("MALL", "MALL_GAMECOIN_COINLABEL"), poker::text("LOTTERY", "POINTS")};
  // Row 0 holds the chip prizes and row 1 the points, the same order in which applyTicketInfo()
  // writes prizeCells_.
  for (int row = 0; row < 2; ++row) {
    const float y = row == 0 ? 80 : 30;
    page.add<Label>({.at = {titleX, y}, .name = base::fill("lottery.prizeTitle.%s", row)},
                    poker::text("LOTTERY", "REWARD") + ": " + std::string(base::trim(currencies[row])),
                    engine::LabelStyle{.size = 18, .color = {255, 209, 82}, .bold = true, .maxWidth = 130});
    for (int c = 0; c < 5; ++c) {
      prizeCells_[row][c] = page.add<Label>(
          {.at = {firstX + kColumnPitch * c, y}, .name = base::fill("lottery.prize.%s.%s", row, c)}, "", kCell);
    }
  }
  promotion_ =
      page.add<Sprite>({.at = {330, 168}, .name = "lottery.promotion", .visible = false}, Res::lottery_points_bubble);
  promotion_->add<Label>({.at = promotion_->center()}, poker::text("LOTTERY", "PROMOTIONS"),
                         engine::LabelStyle{.size = 18, .color = {120, 30, 10}, .bold = true, .maxWidth = 110});
  day_ = page.add<Label>({.at = {0, -22}, .name = "lottery.day"}, "", kText);

  auto& ticket = page.add<Sprite>({.at = {-40, -110}, .name = "lottery.ticket"}, Res::lottery_ticket);
  // The six frames must remain the ticket's first children, in this order, because
  // newTicketNumber() finds them by index. They sit 62 apart around the middle, from -155 to 155.
  for (int i = 0; i < 6; ++i) {
    ticket.add<Sprite>({.at = {ticket.width() / 2 + (i - 2.5f) * 62, ticket.height() / 2}}, Res::lottery_num_frame);
  }
  ticket_ = ticket;
  page.add<ui::UIButton>({.at = {270, -110}, .name = "lottery.random"},
                         {.normal = Res::lottery_random_btn, .callback = [this] { onRandomTapped(); }});
  buyChips_ = page.add<ui::UIButton>(
      {.at = {-150, -230}, .name = "lottery.buyChips"},
      {.normal = Res::Common_btn_green_big, .text = " ", .offset = {20, 0}, .callback = [this] { tryBuy(kChips); }});
  buyChips_->add<Sprite>({.at = {40, buyChips_->height() / 2}}, Res::Common_coin_2);
  buyPoints_ = page.add<ui::UIButton>(
      {.at = {150, -230}, .name = "lottery.buyPoints"},
      {.normal = Res::Common_btn_yellow_big_btn, .text = " ", .offset = {20, 0}, .callback = [this] {
         tryBuy(kPoints);
       }});
  buyPoints_->add<Sprite>({.at = {40, buyPoints_->height() / 2}}, Res::Common_points);
}

// A lotteryNew of 1 opens the player's own tickets instead of the buying page. The flag is cleared
// here, so it works for one opening.
void LotteryPopup::onShowPopUp() {
  if (qv().consts.lotteryNew == 1) {
    qv().consts.lotteryNew = 0;
    goToTab(TAB_MY_BUY);
  } else {
    goToTab(TAB_LOTTERY);
  }
}

void LotteryPopup::requestTicketInfo() {
  qv().web.call("Activity-lotteryTicket").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    applyTicketInfo(info);
  });
}

// Applies just the parts that the reply contains. A missing price stays unset, which keeps its buy
// button without effect; a missing pool leaves the digits as they are.
void LotteryPopup::applyTicketInfo(const Json& info) {
  lotteryInfo_ = info;
  if (info["price"].has("money")) {
    buyMoney_ = info["price"]["money"].asInt64();
    buyChips_->setButtonLabelString(base::fill(poker::text("LOTTERY", "BUY_TEXT1"), *buyMoney_));
  }
  if (info["price"].has("point")) {
    buyPointsPrice_ = info["price"]["point"].asInt64();
    buyPoints_->setButtonLabelString(base::fill(poker::text("LOTTERY", "BUY_TEXT2"), *buyPointsPrice_));
  }
  if (info.has("day")) {
    thisDay_ = info["day"].asString();
    day_->setText(base::fill(poker::text("LOTTERY", "TIME"), thisDay_));
  }
  if (info.has("prizeWay")) {
    for (int c = 0; c < 5; ++c) {
      // Prizes are taken as strings and shown as the server words them, without number formatting.
      const Json& prize = info["prizeWay"][kClasses[c]];
      prizeCells_[0][c]->setText(prize["money"].asString());
      prizeCells_[1][c]->setText(prize["point"].asString());
    }
    // The bubble shows when the first prize includes points, and hides again if a later reply
    // gives zero. Without that field its state is left alone.
    if (info["prizeWay"]["first"].has("point")) {
      promotion_->setVisible(info["prizeWay"]["first"]["point"].asInt64() > 0);
    }
  }
  if (info.has("prizePool")) startMoveNums(info["prizePool"].asInt64());
}

// curPool_ takes the new amount at once, not when the roll ends, so a second change during a roll
// starts from the amount the first was heading for.
void LotteryPopup::startMoveNums(std::int64_t to) {
  const std::int64_t from = curPool_;
  curPool_ = to;
  pool_->roll(from, to);
}

// Shows the chosen page and disables its tab button, which gives it the selected look and stops it
// from being tapped again.
void LotteryPopup::goToTab(int tab) {
  tab_ = tab;
  const std::array<ui::Node*, 3> pages{lotteryNode_.get(), myRecordNode_.get(), lotteryRecordNode_.get()};
  for (int i = 0; i < 3; ++i) {
    pages[i]->setVisible(i + 1 == tab);
    tabs_[i]->setButtonEnabled(i + 1 != tab);
  }
  // The lists are fetched on the first visit and then served from the cached reply. As the cache
  // is filled in the success handler, a failed request is tried again on the next visit.
  if (tab == TAB_MY_BUY && !myLotteryRecord_) requestBuyLog();
  if (tab == TAB_RECORD && !lotteryRecordInfo_) requestRecords();
}

// Picks a random ticket and puts its digits into the frames. ticketText() pads the number to six
// characters, so the loop can read six from it: 4217 gives 0, 0, 4, 2, 1, 7.
void LotteryPopup::newTicketNumber() {
  randomLotteryNum_ = ticketText(qv().random.between(0, 999'999));
  auto frames = ticket_->children();
  for (std::size_t i = 0; i < 6; ++i) {
    ui::Node& frame = *frames[i];
    // Removes the picture of the previous number, which would otherwise stay under the new one.
    frame.removeAllChildren();
    frame.add<Sprite>({.at = frame.center(), .name = "lottery.digit." + std::string(1, randomLotteryNum_[i])},
                      digitPicture(randomLotteryNum_[i] - '0'));
  }
}

void LotteryPopup::onRandomTapped() {
  newTicketNumber();
  // The tap is reported with the lottery's day, so nothing is sent before the ticket info has
  // supplied one.
  if (!thisDay_.empty()) qv().player.uploadClickEvent("lottery", {{"day", thisDay_}});
}

// Checks price and balance on the client and then asks for confirmation; the purchase itself is
// made by buy(). The type selects the price, the balance and the unit named in the question.
void LotteryPopup::tryBuy(int type) {
  const std::optional<std::int64_t>& price = type == kChips ? buyMoney_ : buyPointsPrice_;
  // No price has arrived for this currency, so there is nothing to ask about and the tap is
  // dropped.
  if (!price) return;
  const std::int64_t balance = type == kChips ? qv().player.getMoney() : qv().player.getPoints();
  if (balance < *price) return showLessMoney(type);
  const std::string priceText = base::fill(poker::text("POINTSMALL", type == kChips ? "XCOIN" : "XPOINTS"),
                                           app::MoneyUtil::splitMoneyForThree(*price));
  // The number is captured when the question opens, so a confirmed purchase is for the ticket on
  // display at that time. The lottery may be gone by the time OK is tapped, hence the reference
  // that is tested before use. std::stoll reads base ten, so leading zeros do no harm: "004217"
  // becomes 4217, and buy() pads it again.
  ui::show<ui::CommonPopup>(
      {.text = base::fill(poker::text("LOTTERY", "BUY_TIPS"), priceText),
       .popType = ui::PopType::TWOBTN,
       .titleRes = "image/lottery/lottery_tips_title.png",
       .btnStr = {.OK = poker::text("POPUPFRAME", "CERTAINLABEL"), .CANCEL = poker::text("POPUPFRAME", "CANCELLABEL")},
       .notNeedBg = true,
       .okCallbak = [lottery = ui::Ref<LotteryPopup>(*this), number = std::stoll(randomLotteryNum_), type] {
         if (lottery) lottery->buy(number, type);
       }});
}

// Offers the shop in place of a purchase. The callback captures nothing from the lottery, because
// for chips the lottery closes while this message is still open.
void LotteryPopup::showLessMoney(int type) {
  ui::show<ui::CommonPopup>(
      {.text = base::fill(poker::text("LOTTERY", "LESS_BUY_TIPS"),
                          poker::text("LOTTERY", type == kChips ? "COIN" : "POINTS")),
       .popType = ui::PopType::TWOBTN,
       .titleRes = "image/lottery/lottery_tips_title.png",
       .btnStr = {.OK = poker::text("BANKRUPT", "BTN_GO_SHOP"), .CANCEL = poker::text("POPUPFRAME", "CANCELLABEL")},
       .notNeedBg = true,
       .okCallbak = [] { qv().routes.openShop(); }});
  if (type == kChips) hide();
}

// Sends the purchase and handles the reply in two parts: the balances are updated by a handler
// that uses nothing of the popup, while the number, the pool and the ticket cache belong to the
// handlers bound to it.
void LotteryPopup::buy(std::int64_t number, int type) {
  qv().web.call("Activity-buyLotteryTicket", {{"number", ticketText(number)}, {"type", type}})
      .withSpinner()
      .withTimeoutTip()
      .apply([](const Json& info) {
        auto& player = qv().player;
        // The reply carries new totals, not differences. A missing or negative amount leaves the
        // balance unchanged.
        if (info.has("money") && info["money"].asInt64() >= 0) {
          player.setMoney(info["money"].asInt64());
          qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
          // Compares the balance just stored, so this check has to come after setMoney().
          if (player.getMoney() < player.getBankruptcy()) qv().routes.openBankrupt(app::Currency::chips);
        }
        if (info.has("point") && info["point"].asInt64() >= 0) player.setPoints(info["point"].asInt64());
        qv().tips.showTopTip(poker::text("LOTTERY", "BUY_TIPS1"));
      })
      .withRefusalTip([](int ret, const Json&) -> std::string {
        // Codes 3 and 4 mean too few chips or points. They return an empty text here because the
        // refused handler below answers them with a popup that leads to the shop; 1 and 2 have
        // their own tips and other codes share one.
        if (ret == 3 || ret == 4) return {};
        return poker::text("LOTTERY", ret == 1 ? "BUY_TIPS2" : ret == 2 ? "BUY_TIPS3" : "BUY_TIPS6");
      })
      .then(*this,
            [this](const Json& info) {
              if (!info.has("addPrizePool")) return;
              // The cached list lacks the ticket just bought. Dropping it makes goToTab() fetch a
              // new one on the next visit.
              myLotteryRecord_.reset();
              newTicketNumber();
              // The reply gives the amount added, not the new pool: a pool of 1000 with 50 added
              // rolls to 1050. The saturating sum stops at the type's limit instead of
              // overflowing.
              startMoveNums(base::saturatingAdd(curPool_, info["addPrizePool"].asInt64()));
            })
      .refused(*this, [this](int ret, const Json&) {
        if (ret == 3 || ret == 4) {
          ui::show<ui::CommonPopup>({.text = base::fill(poker::text("LOTTERY", "LESS_BUY_TIPS"),
                                                        poker::text("LOTTERY", ret == 3 ? "COIN" : "POINTS")),
                                     .popType = ui::PopType::TWOBTN,
                                     .titleRes = "image/lottery/lottery_tips_title.png",
                                     .btnStr = {.OK = poker::text("BANKRUPT", "BTN_GO_SHOP"),
                                                .CANCEL = poker::text("POPUPFRAME", "CANCELLABEL")},
                                     .notNeedBg = true,
                                     .okCallbak = [] { qv().routes.openShop(); }});
        }
      });
}

void LotteryPopup::requestBuyLog() {
  qv().web.call("Activity-lotteryBuyLog").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    // Stored even if it lists no days, so that an empty result also counts as fetched and is not
    // requested on each visit.
    myLotteryRecord_ = info;
    if (info["days"].items().empty()) {
      myList_->removeAllItems();
      noRecord_->setVisible(true);
      return;
    }
    lotteryDays_.clear();
    // Keeps the first two days that have tickets, in the server's order. If the days are 12, 11
    // and 10 and day 11 has none, 12 and 10 are kept.
    for (const Json& day : info["days"].items() | std::views::take(kMostDays)) {
      if (!info["list"][day.asString()].items().empty()) lotteryDays_.push_back(day.asString());
      if (lotteryDays_.size() == 2) break;
    }
    rebuildMyRecord();
  });
}

// Redraws the ticket list from the cached reply and lotteryDays_, without a request.
// myLotteryRecord_ must hold a value here. The first day is shown open under a plain heading; the
// second has a bar that opens and closes it.
void LotteryPopup::rebuildMyRecord() {
  myList_->removeAllItems();
  noRecord_->setVisible(lotteryDays_.empty());
  const Json& lists = (*myLotteryRecord_)["list"];
  for (std::size_t d = 0; d < lotteryDays_.size(); ++d) {
    const std::string& day = lotteryDays_[d];
    const std::string dayText = base::fill(poker::text("LOTTERY", "DAYID"), day);
    // True for the second day until the player opens it. The collapsed day consists of its bar
    // alone, and the loop moves on before the column headings and tickets.
    const bool collapsed = d == 1 && !isMyRecordSee_;
    if (collapsed || d == 1) {
      auto& bar = myList_->addRow({kRowWidth.width, collapsed ? 65.f : 52.f}, "lottery.dayBar");
      bar.add<ui::NineSlice>({.at = bar.center()}, Res::lottery_item_bg, ui::Size{kRowWidth.width, bar.height() - 6});
      bar.add<Label>({.at = {30, bar.height() / 2}, .anchor = ui::anchors::kLeft}, dayText, kText);
      const auto toggle = [this] {
        // The rebuild that follows also removes the tapped bar, so the change of state has to come
        // first for the new rows to reflect it.
        isMyRecordSee_ = !isMyRecordSee_;
        rebuildMyRecord();
      };
      // The collapsed bar opens wherever it is tapped; the open day closes by its arrow.
      if (collapsed) {
        bar.add<ui::UIButton>(
            {.at = bar.center(), .name = "lottery.dayBar.open"},
            {.size = ui::Size{kRowWidth.width, bar.height()}, .pressLook = ui::PressLook::Still, .callback = toggle});
      }
      auto& arrow = bar.add<ui::UIButton>({.at = {kRowWidth.width - 50, bar.height() / 2}, .name = "lottery.dayArrow"},
                                          {.normal = Res::lottery_arrow, .callback = toggle});
      if (!collapsed) arrow.setRotation(180);
      if (collapsed) continue;
    } else {
      auto& dayRow = myList_->addRow({kRowWidth.width, 52}, "lottery.day");
      dayRow.add<Label>({.at = {30, 26}, .anchor = ui::anchors::kLeft}, dayText, kHead);
    }
    auto& heading = myList_->addRow({kRowWidth.width, 38});
    const float columns[] = {70, 290, 530, 720};
    for (int c = 0; c < 4; ++c) {
      heading.add<Label>({.at = {columns[c], 19}}, poker::text("LOTTERY", base::fill("TEXT%s", c + 1)), kHead);
    }
    // Numbering restarts at 1 for each day, and the count of rows is limited to kMostRows, however
    // many the server sends.
    std::size_t position = 0;
    for (const Json& ticket : lists[day].items() | std::views::take(app::kMostRows)) {
      addTicketRow(ticket, ++position);
    }
  }
}

// The reward field decides the last column: 0 gives a claim button and a taller row, 1 to 3 give
// the texts STATUS2 to STATUS4, and a missing or other value leaves it blank.
void LotteryPopup::addTicketRow(const Json& ticket, std::size_t position) {
  const bool claimable = ticket.has("reward") && ticket["reward"].asInt() == 0;
  auto& row = myList_->addRow({kRowWidth.width, claimable ? 65.f : 38.f}, "lottery.ticketRow");
  const float y = row.height() / 2;
  row.add<Label>({.at = {70, y}}, std::to_string(position), kCell);
  addCircles(row, {290, y}, ticketText(ticket["number"].asInt64()), 6, "lottery.ticketNumber");
  row.add<Label>({.at = {530, y}}, ticket["buytime"].asString(), engine::LabelStyle{.size = 18, .maxWidth = 200});
  if (!ticket.has("reward")) return;
  const int reward = ticket["reward"].asInt();
  if (reward == 0) {
    // The id is copied into the callback rather than read from the ticket later, since the cached
    // record can be dropped or replaced while this row is still on screen. Without an id the
    // button sends nothing.
    const std::int64_t id = ticket["id"].asInt64(-1);
    row.add<ui::UIButton>({.at = {720, y}, .name = "lottery.claim"}, {.normal = Res::Common_btn_green_2,
                                                                      .size = ui::Size{140, 54},
                                                                      .text = poker::text("LOTTERY", "STATUS1"),
                                                                      .callback = [this, id, has = ticket.has("id")] {
                                                                        if (has) claim(id);
                                                                      }});
  } else if (reward >= 1 && reward <= 3) {
    row.add<Label>({.at = {720, y}, .name = "lottery.status"},
                   poker::text("LOTTERY", base::fill("STATUS%s", reward + 1)), kCell);
  }
}

// Claims a prize by ticket id, then marks that ticket in the cached list instead of fetching the
// list again.
void LotteryPopup::claim(std::int64_t id) {
  qv().web.call("Activity-lotteryReward", {{"id", id}})
      .withSpinner()
      .withTimeoutTip()
      .withRefusalTip([](int, const Json&) { return poker::text("LOTTERY", "REWARD_FAIL"); })
      .apply([](const Json& info) {
        auto& player = qv().player;
        // point is the new total and addPoint the amount won; the total is taken over just when
        // something was won. For money a missing total reads as -1 and is skipped.
        if (info["addPoint"].asInt64() > 0) player.setPoints(info["point"].asInt64());
        if (info["money"].asInt64(-1) >= 0) {
          player.setMoney(info["money"].asInt64());
          qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);
        }
      })
      .then(*this, [this, id](const Json& info) {
        app::celebrate({.money = info["addMoney"].asInt64(), .points = info["addPoint"].asInt64()});
        // A purchase may have dropped the cache in the meantime. Then there is nothing to mark,
        // and the next visit to the tab brings the current state.
        if (!myLotteryRecord_) return;
        // The changes are made on copies and assigned after the loop, because the loop walks
        // through the cached record itself. All days are searched, as the id does not tell which
        // one the ticket belongs to.
        Json record = *myLotteryRecord_;
        Json lists = record["list"];
        for (const auto& [day, tickets] : (*myLotteryRecord_)["list"].members()) {
          Json::Array rows = tickets.items();
          for (Json& ticket : rows) {
            // A reward of 3 makes addTicketRow() show STATUS4 in place of the claim button.
            if (ticket["id"].asInt64() == id) ticket.set("reward", 3);
          }
          lists.set(day, Json(std::move(rows)));
        }
        myLotteryRecord_ = record.set("list", lists);
        rebuildMyRecord();
      });
}

void LotteryPopup::requestRecords() {
  qv().web.call("Activity-lotteryRecord").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    // A reply that is not an array is stored as an empty one, so the rebuild can read its items
    // and the tab counts as loaded.
    lotteryRecordInfo_ = info.isArray() ? info : Json::array();
    rebuildRecords();
  });
}

// Shows the first result, and the others when isSeeLastRecord_ is set. With three records and the
// flag off, the list holds the first result and a bar to open the rest; with it on, three results,
// the second with an arrow that closes them again.
void LotteryPopup::rebuildRecords() {
  recordList_->removeAllItems();
  const auto& records = lotteryRecordInfo_->items();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0 && !isSeeLastRecord_) break;
    addRecordRow(records[i], i == 1);
    // The bar takes the place of the hidden results, so it is left out when there is just one
    // record.
    if (i == 0 && !isSeeLastRecord_ && records.size() > 1) {
      auto& bar = recordList_->addRow({kRowWidth.width, 56}, "lottery.lastResult");
      bar.add<ui::UIButton>({.at = bar.center()}, {.normal = Res::lottery_item_bg,
                                                   .size = ui::Size{kRowWidth.width - 40, 50},
                                                   .text = poker::text("LOTTERY", "LAST_RESULT"),
                                                   .textSize = 22,
                                                   .callback = [this] {
                                                     isSeeLastRecord_ = true;
                                                     rebuildRecords();
                                                   }});
      bar.add<Sprite>({.at = {kRowWidth.width - 70, 28}}, Res::lottery_arrow);
    }
  }
}

void LotteryPopup::addRecordRow(const Json& record, bool arrowUp) {
  auto& row = recordList_->addRow({kRowWidth.width, 196}, "lottery.resultRow");
  row.add<ui::NineSlice>({.at = row.center()}, Res::lottery_record_bg, ui::Size{kRowWidth.width, 190});
  const std::int64_t pool = record["prizepool"].asInt64();
  const std::string day = record["day"].asString();
  // The longer title has two placeholders, for the day and the pool. Without a positive pool the
  // shorter one is used, which takes the day alone.
  const std::string title =
      pool > 0 ? base::fill(poker::text("LOTTERY", "DAYID") + ":(" + poker::text("LOTTERY", "POOL") + ")", day,
                            app::MoneyUtil::splitMoneyForThree(pool))
               : base::fill(poker::text("LOTTERY", "DAYID") + ":", day);
  row.add<Label>({.at = {30, 168}, .anchor = ui::anchors::kLeft, .name = "lottery.resultTitle"}, title,
                 engine::LabelStyle{.size = 22, .color = {255, 209, 82}, .bold = true, .maxWidth = 660});
  if (arrowUp) {
    row.add<ui::UIButton>({.at = {kRowWidth.width - 50, 168}, .name = "lottery.resultArrow"},
                          {.normal = Res::lottery_arrow,
                           .callback =
                               [this] {
                                 isSeeLastRecord_ = false;
                                 rebuildRecords();
                               }})
        .setRotation(180);
  }
  struct Column {
    std::vector<const char*> names;
    int digits;
  };
  // Reply keys and digit counts per prize column, in the order of the headings REWARD1 to REWARD5.
  // A column with two keys gets two rows of circles, at heights 84 and 44. These keys are spelled
  // differently from those in kClasses and cannot be exchanged with them.
  const Column columns[] = {{{"first"}, 6},
                            {{"beforethree1", "beforethree2"}, 3},
                            {{"afterthree1", "afterthree2"}, 3},
                            {{"aftertwo"}, 2},
                            {{"near1", "near2"}, 6}};
  // The widths add up to 760, so starting at 12 the columns end at 772 within the row's 814. The
  // six-digit columns need the wide 210, as their circles span 160 between the outer centres.
  const float widths[] = {210, 120, 120, 100, 210};
  float x = 12;
  for (int c = 0; c < 5; ++c) {
    const float middle = x + widths[c] / 2;
    row.add<Label>({.at = {middle, 128}}, poker::text("LOTTERY", base::fill("REWARD%s", c + 1)),
                   engine::LabelStyle{.size = 20, .color = {255, 209, 82}, .bold = true, .maxWidth = widths[c] - 12});
    float y = 84;
    for (const char* name : columns[c].names) {
      // Padding keeps leading zeros, so 7 in a two-digit column reads "07". A missing result
      // becomes an empty string, which draws the column's circles without digits.
      const std::string digits = record.has(name) ? padded(record[name].asInt64(), columns[c].digits) : "";
      addCircles(row, {middle, y}, digits, static_cast<std::size_t>(columns[c].digits),
                 base::fill("lottery.result.%s", name));
      y -= 40;
    }
    x += widths[c];
    // x has already moved on to the next column, so the line falls on the border between the two;
    // the last column gets none.
    if (c < 4) row.add<ui::NineSlice>({.at = {x, 90}}, Res::lottery_line_ver, ui::Size{2, 140});
  }
}

void LotteryPopup::showRules() {
  // The rules are fetched once per popup and reopened from help_ after that. The trailing void()
  // discards the result of show(), so that the expression can be returned from a void method.
  if (help_) return ui::show<LotteryHelpPopup>(help_->first, help_->second), void();
  qv().web.call("Activity-lotteryRule").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    help_ = {info["title"].asString(), info["content"].asString()};
    ui::show<LotteryHelpPopup>(help_->first, help_->second);
  });
}

}  // namespace tree
