/*
 * Builds the hall's feature icons and shows, hides and places them by the current switches. addRow
 * creates every row icon once and stores it with a test in row_; isShowTopIcons runs those tests
 * again and closes the gaps. The first-purchase icon stays outside row_, with a fixed place and a
 * test of its own. Taps lead to the routes, and some also clear a badge or report a click.
 */
#include "features/hall/header/HeaderManager.h"

#include <ranges>

#include "app/Const.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Umeng.h"
#include "app/bridge/NativeBridge.h"
#include "app/player/PlayerManager.h"
#include "engine/Sprite.h"
#include "features/hall/header/ActivityDecorations.h"
#include "features/hall/header/FirstPayDecorations.h"
#include "features/hall/header/MoneyTreeGlitter.h"
#include "lobby/Entrance.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace hall {
namespace {

using app::Currency;

constexpr ui::Vec2 kFirstPayAt{78, engine::kDesignHeight - 108};
constexpr float kRowMargin = 105, kRowPitch = 124;
// The icons are of one size, so they share a line, between the loudspeaker bar and the tiles.
constexpr float kRowY = engine::kDesignHeight - 93;
constexpr ui::Vec2 kBadgeAt{30, 38};
constexpr lobby::EntranceStart kEntrance{.opacity = 0};

bool marketHasLottery() { return qv().style.getAttr("HeaderManager", "lotterySwitch").asBool(); }
// Three conditions must hold together: the server's switch is 1, the market's style allows a
// lottery, and the platform is not iOS.
bool isLotteryOn() { return qv().consts.lotterySwitch == 1 && marketHasLottery() && !qv().native.isIos(); }

void openFirstPay() {
  qv().routes.openFirstPay([] {});
  qv().player.uploadClickEvent("firstPayLogo");
}

void openActivities() {
  qv().umeng.report(app::KUmengActIconClick);
  qv().routes.openActivities(std::nullopt, [] {});
}

ui::Node& addBadge(ui::Node& icon, std::string_view name) {
  return icon.add<ui::Sprite>({.at = icon.center() + kBadgeAt, .name = name, .visible = false}, Res::Common_new);
}

}  // namespace

// addRow must run before isShowTopIcons, which uses the row and the lottery badge. The first
// icon's empty test is never called, because that button does not enter row_.
HeaderManager::HeaderManager()
    : firstpay_(&addButton({"firstPay", Res::Hall_firstpay_icon, {}, openFirstPay}, kFirstPayAt)) {
  addRow();
  isShowTopIcons();
}

ui::Node& HeaderManager::addButton(const Icon& icon, ui::Vec2 at) {
  return add<ui::UIButton>({.at = at, .name = base::fill("hall.%s", icon.name)},
                           {.normal = icon.picture, .popModel = true, .callback = icon.open});
}

ui::Node& HeaderManager::addToRow(const Icon& icon) {
  // The x of 0 holds only until initPositon lays out the row.
  ui::Node& button = addButton(icon, {0, kRowY});
  row_.push_back({&button, icon.isOn});
  return button;
}

void HeaderManager::addRow() {
  const app::Const& consts = qv().consts;
  const app::Routes& routes = qv().routes;
  // The flag is captured by reference, so a switch that changes after the icons are built takes
  // effect at the next isShowTopIcons.
  const auto when = [](const bool& flag) { return [&flag] { return flag; }; };

  addToRow({"slot", Res::Hall_slot, when(consts.slot), [&] { routes.openSlot(); }});
  addToRow({"treeInvite", Res::Hall_newInvite, when(consts.isChipTree),
            [&] { routes.openMoneyTreeInvite(Currency::chips); }});
  addToRow({"agent", Res::Hall_proxy_icon, when(consts.isAgency), [&] { routes.openAgentDesk(); }});
  addToRow({"video", Res::Hall_video_icon, when(consts.videoAds), [&] { routes.openVideoOffer(); }});
  addToRow({"football", Res::football_icon, when(consts.isFootball), {}});
  auto& lottery = addToRow({"lottery", Res::lottery_icon, isLotteryOn, [this] { onLotteryClicked(); }});
  addToRow({"luckyNumber", Res::bigsurprise_icon, when(consts.isLuckyNumber), [&] { routes.openLuckyNumbers([] {}); }});
  addToRow({"pointsMall", Res::hall_points_icon, when(consts.isPointShop), [&] { routes.openPointsMall(); }});
  // This icon and the next one share the activity switch, and activityPoint picks between them: 1
  // shows the decorated icon, any other value the plain one. They are never shown together.
  auto& activity = addToRow({"activityNews", Res::hall_activity_bottom,
                             [&] { return consts.isActivity && consts.activityPoint == 1; }, openActivities});
  addToRow({"activity", Res::hall_activity_icon, [&] { return consts.isActivity && consts.activityPoint != 1; },
            openActivities});
  auto& tree = addToRow({"moneyTree", Res::moenytree_iconChip, when(consts.isChipTree), [this, &routes] {
                           setMoneyTreeNewVisible(false);
                           routes.openMoneyTree(Currency::chips);
                         }});

  activity.add<ActivityDecorations>({.at = activity.center()});
  addMoneyTreeGlitter(tree);
  lotteryNew_ = &addBadge(lottery, "badge.lottery");
  moneyTreeNew_ = &addBadge(tree, "badge.moneyTree");
}

void HeaderManager::isShowTopIcons() {
  isShowFistPay();
  updateLotteryNew();
  // Visibility has to be settled before initPositon, which gives room only to visible icons.
  for (const auto& [button, isOn] : row_) button->setVisible(isOn());
  initPositon();
}

// Walks from the last icon to the first, starting 105 from the right edge. A hidden icon is given
// a position but uses up no space: with the last one hidden, its neighbour moves from 229 to 105
// from the edge.
void HeaderManager::initPositon() {
  float x = engine::screen().right() - kRowMargin;
  for (const RowEntry& entry : row_ | std::views::reverse) {
    entry.button->setX(x);
    if (entry.button->isVisible()) x -= kRowPitch;
  }
}

void HeaderManager::isShowFistPay() {
  firstpay_->setVisible(qv().consts.isFirstPay && qv().style.getAttr("FirstPay", "ISSHOWICON").asBool());
  // The decorations are created when the icon is first shown, and the reference keeps later calls
  // from adding a second set.
  if (firstpay_->isVisible() && !firstpayDecorations_) {
    firstpayDecorations_ = firstpay_->add<FirstPayDecorations>({.at = firstpay_->center()});
  }
}

void HeaderManager::updateLotteryNew() { lotteryNew_->setVisible(qv().consts.lotteryNew == 1); }

void HeaderManager::onLotteryClicked() {
  // Hides the badge without changing the switch, so updateLotteryNew shows it again as long as
  // lotteryNew is 1.
  lotteryNew_->setVisible(false);
  qv().routes.openLottery();
}

void HeaderManager::playItemInAnim() {
  for (const auto& icon : children()) lobby::playEntrance(*icon, kEntrance);
}

}  // namespace hall
