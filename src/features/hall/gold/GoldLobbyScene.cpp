/*
 * Builds the gold lobby and keeps its tabs, room lists and balance current. The constructor lays
 * out the nodes and listens for lobby updates; onEnter picks a tab, draws or requests the room
 * lists, and starts the entrance animations. The requests for ranks and user info go out through
 * the callback of the panel's entrance. Tabs are addressed by their index in tabs_, and gotoTab
 * shows one entry's highlight and levels while hiding the others'. fadingIn_ gathers the parts
 * that make their entrance beside the panel.
 */
#include "features/hall/gold/GoldLobbyScene.h"

#include <algorithm>

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "features/hall/gold/GoldAmount.h"
#include "features/hall/gold/GoldLevels.h"
#include "features/hall/gold/GoldMallIcon.h"
#include "features/hall/gold/GoldRankList.h"
#include "features/hall/header/MoneyTreeGlitter.h"
#include "lobby/Entrance.h"
#include "lobby/Levels.h"
#include "ui/Palette.h"
#include "ui/PressTint.h"
#include "ui/RulePopup.h"
#include "ui/UIButton.h"
#include "update/UpdateController.h"

namespace hall {
namespace {

using namespace engine::actions;
using app::Currency;
using app::events::LobbyUpdate;
using ui::Sprite;
using ui::UIButton;
using ui::Vec2;

// From the screen's centre.
constexpr Vec2 kRanksAt{-506, -68}, kPanelAt{130, -68};
constexpr Vec2 kRuleAt{150, engine::kDesignHeight - 62};
constexpr float kRuleWidth = 996;
constexpr lobby::EntranceStart kEntrance{153, 0.9f};

// Distances from the right edge.
struct IconRow {
  float transfer, mall, balance;
};
// Without the tree the whole row moves 134 to the right, so that transfer takes the tree's place:
// 224 - 134 = 90, 344 - 134 = 210, 544 - 134 = 410.
constexpr IconRow kRowWithTree{224, 344, 544}, kRowWithoutTree{90, 210, 410};
constexpr float kTreeFromRight = 90, kIconY = engine::kDesignHeight - 89;  // below the loudspeaker bar
constexpr Vec2 kBalanceLift{0, 8};
// From the balance box's bottom left corner.
constexpr Vec2 kCoinAt{26, 26}, kBalanceAt{52, 26}, kAddAt{206, 26};
constexpr std::string_view kBalanceBox = "image/lobby/gold_balance_bg.png";

constexpr ui::Size kTabSize{246, 65};
constexpr std::string_view kTabHighlights[] = {Res::lobby_gold_tab1, Res::lobby_gold_tab2, Res::lobby_gold_tab2,
                                               Res::lobby_gold_tab3};
constexpr ui::Color kSelectedTab{255, 234, 0}, kPlainTab{163, 172, 215};

constexpr Vec2 kCornerGameAt{-60, 146};  // from the bottom right
constexpr base::Seconds kCornerPulse = 1.25s, kCornerPause = 0.2s;
constexpr float kCornerSwell = 1.2f;

int cornerGame() { return qv().update.conf().goldLobbyCorner; }

bool isCornerGameListed() {
  return std::ranges::any_of(qv().player.getGameList().items(),
                             [](const base::Json& game) { return game["gameid"].asInt() == cornerGame(); });
}

// Enters the first level of the corner game. A tap does nothing while there is no room list or the
// list has no level for that game, so front() is never called on an empty list.
void goToCornerGame() {
  const auto list = app::catalogues::roomList();
  if (!list) return;
  const auto levels = list->levels(cornerGame());
  if (!levels.empty()) lobby::goToRoom(cornerGame(), levels.front());
}

void showRules() { ui::show<ui::RulePopup>(Res::lobby_gold_rule, kRuleWidth, Res::lobby_gold_rule_title); }

}  // namespace

// The order of steps matters. fadingIn_ is assigned before initTopRightIcons appends to it, and
// the bus listener comes last because its handlers use balance_ and tabs_, which initTopRightIcons
// and addTabs fill.
GoldLobbyScene::GoldLobbyScene(int lastGameId)
    : BaseLayer(app::kGoldLobbyScene),
      lastGameId_(lastGameId),
      ranks_(add<GoldRankList>({.at = center() + kRanksAt})),
      panel_(add<Sprite>({.at = center() + kPanelAt}, Res::lobby_gold_bg)) {
  auto& rules = add<UIButton>({.at = kRuleAt, .name = "gold.rules"},
                              {.normal = Res::Common_rule_icon, .popModel = true, .callback = showRules});
  fadingIn_ = {&backButton(), &rules, &ranks_};
  initTopRightIcons();
  addTabs();
  if (isCornerGameListed()) createCornerEntrance();
  // A balance update touches only the label; any other kind of update redraws the room lists of
  // all tabs.
  qv().bus.addListener(app::events::POKDENG_LOBBY_UPDATE, *this, [this](LobbyUpdate mtype) {
    mtype == LobbyUpdate::balance ? showBalance() : showAllRoomLists();
  });
}

void GoldLobbyScene::initTopRightIcons() {
  const auto place = [this](float fromRight) { return Vec2{width() - fromRight, kIconY}; };
  if (qv().consts.isGoldTree) {
    addMoneyTreeGlitter(add<UIButton>({.at = place(kTreeFromRight), .name = "gold.moneyTree"},
                                      {.normal = Res::moenytree_iconGold, .popModel = true, .callback = [] {
                                         qv().routes.openMoneyTree(Currency::gold);
                                       }}));
  }
  const IconRow& row = qv().consts.isGoldTree ? kRowWithTree : kRowWithoutTree;
  add<UIButton>({.at = place(row.transfer), .name = "gold.transfer"},
                {.normal = Res::lobby_gold_transfer, .popModel = true, .callback = [] {
                   qv().routes.openTransfer(Currency::gold);
                 }});
  fadingIn_.push_back(&add<GoldMallIcon>({.at = place(row.mall), .name = "gold.mall"}));
  addBalanceBox(place(row.balance) + kBalanceLift);
}

void GoldLobbyScene::addBalanceBox(Vec2 at) {
  auto& box = add<Sprite>({.at = at, .name = "gold.shop"}, kBalanceBox);
  ui::onTapWithTint(box, [] { qv().routes.openShopAt(Currency::gold); });
  box.add<Sprite>({.at = kCoinAt}, Res::Common_gold_icon);
  box.add<Sprite>({.at = kAddAt}, Res::lobby_gold_add);
  balance_ =
      &box.add<ui::Label>({.at = kBalanceAt, .anchor = ui::anchors::kLeft, .name = "gold.balance"}, "",
                          engine::LabelStyle{.size = 28, .color = ui::palette::kGold, .bold = true, .maxWidth = 128});
  fadingIn_.push_back(&box);
  showBalance();
}

void GoldLobbyScene::addTabs() {
  auto records = qv().update.conf().gold_lobby_configs;
  // This is a copy of the configuration. Missing records are filled up with default ones and
  // surplus ones are dropped, so that each index has a highlight picture.
  records.resize(std::size(kTabHighlights));
  for (std::size_t index = 0; index < records.size(); ++index) {
    // The tabs stand side by side along the panel's top edge. For index 2 the left edge is at 2 *
    // 246 = 492 and the centre at 492 + 123 = 615.
    const Vec2 at = Vec2{index * kTabSize.width, panel_.height() - kTabSize.height} + kTabSize.center();
    auto& highlight = panel_.add<Sprite>({.at = at, .visible = false}, kTabHighlights[index]);
    auto& button = panel_.add<UIButton>({.at = at, .name = base::fill("gold.tab.%d", index + 1)},
                                        {.size = kTabSize,
                                         .text = records[index].name,
                                         .textSize = 30,
                                         .textColor = kPlainTab,
                                         .textDisableColor = kSelectedTab,
                                         .popModel = true,
                                         .callback = [this, index] { gotoTab(index); }});
    auto& levels = panel_.add<GoldLevels>({.at = panel_.center(), .visible = false}, records[index]);
    tabs_.push_back({records[index].gameId, &button, &highlight, &levels});
  }
}

void GoldLobbyScene::createCornerEntrance() {
  auto& entrance = add<UIButton>({.at = Vec2{width(), 0} + kCornerGameAt, .name = "gold.hundred"},
                                 {.normal = Res::hundred_goldIcon, .popModel = true, .callback = goToCornerGame});
  entrance.add<Sprite>({.at = entrance.center(), .z = -2}, Res::hundred_goldBgLight);
  auto& light = entrance.add<Sprite>({.at = entrance.center(), .z = -2}, Res::hundred_goldBgLight);
  // One round is 1.25 s of swelling to 1.2 while fading out, a pause of 0.2 s, and an instant
  // return to scale 1 and full opacity. Without that return the next round would start swollen and
  // invisible.
  light.run(forever(sequence(spawn(scaleTo(kCornerPulse, kCornerSwell), fadeOut(kCornerPulse)), delay(kCornerPause),
                             spawn(scaleTo(0s, 1), fadeIn(0s)))));
}

void GoldLobbyScene::onEnter() {
  selectFirstTab();
  // A list that is already loaded is drawn at once. Otherwise it is requested, and drawing is left
  // to the bus listener.
  if (app::catalogues::roomList()) {
    showAllRoomLists();
  } else {
    app::catalogues::getRoomInfo();
  }
  for (ui::Node* part : fadingIn_) lobby::playEntrance(*part, kEntrance);
  lobby::playEntrance(panel_, kEntrance, [this] { requestNetworkData(); });
  outRoomLogic();
  lobby::reconnectIfDown();
}

// Of two tabs with one game, the later wins.
void GoldLobbyScene::selectFirstTab() {
  if (lastGameId_ == app::kGoldGameOffset || lastGameId_ == cornerGame()) return gotoTab(0);
  // An id that matches no tab leaves selected_ empty, which requestNetworkData checks for.
  for (std::size_t index = 0; index < tabs_.size(); ++index) {
    if (tabs_[index].gameId == lastGameId_) gotoTab(index);
  }
}

void GoldLobbyScene::gotoTab(std::size_t index) {
  const Tab& chosen = tabs_[index];
  // A tab without a game changes nothing: the earlier tab stays selected and app.gameId keeps its
  // value.
  if (chosen.gameId == 0) return;
  selected_ = index;
  qv().app.gameId = chosen.gameId;
  // chosen refers into tabs_, so comparing addresses finds exactly one match even when two tabs
  // share a game id. The chosen button is disabled, which gives it the selected text colour and
  // keeps a second tap from selecting it again.
  for (const Tab& tab : tabs_) {
    tab.button->setButtonEnabled(&tab != &chosen);
    tab.highlight->setVisible(&tab == &chosen);
    tab.levels->setVisible(&tab == &chosen);
  }
  chosen.levels->postOnline();
}

void GoldLobbyScene::showAllRoomLists() {
  const auto list = app::catalogues::roomList();
  if (!list) return;
  // Hidden tabs are filled as well, because gotoTab changes their visibility but does not hand
  // them a room list.
  for (const Tab& tab : tabs_) tab.levels->showRoomList(*list);
}

void GoldLobbyScene::showBalance() { balance_->setText(goldText(qv().player.getGold())); }

void GoldLobbyScene::requestNetworkData() {
  if (selected_) tabs_[*selected_].levels->postOnline();
  ranks_.load();
  qv().player.requestUserInfo();
}

}  // namespace hall
