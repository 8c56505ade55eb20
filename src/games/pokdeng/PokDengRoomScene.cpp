/*
 * Puts the table together from its views and hands them to the controller that drives them. The
 * members are built in the header's order, and the controller comes last because it takes
 * references to the others. The views in turn ask the controller for limits, balances and the tip
 * through callbacks. Leaving is refused here while the own player deals.
 */
#include "games/pokdeng/PokDengRoomScene.h"

#include "app/Services.h"
#include "app/Settings.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/pokdeng/PokDengRes.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "games/pokdeng/views/BetBar.h"
#include "games/pokdeng/views/DealerManager.h"
#include "games/pokdeng/views/Felt.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/banker/DealerButton.h"
#include "room/table/CardTypePopup.h"
#include "room/table/ChipPile.h"
#include "room/table/TableLight.h"
#include "room/table/YouWin.h"
#include "ui/Res.h"
#include "ui/RulePopup.h"
#include "ui/UIButton.h"

namespace pokdeng {
namespace {

constexpr Size kChartSize{448, 586};
constexpr Vec2 kRulesAt{-140, -56};
constexpr float kRulesWidth = 996;

room::RoomOptions roomOptions() {
  return {.name = PokDengRoomScene::kName,
          .sheets = {room::ChipPile::kSheet, PokDengRes::kCardTypeSheet, PokDengRes::kWinFramesSheet,
                     "image/commonroom/add_num.sheet", "c_addnum.sheet", "image/commonroom/room_y_num.sheet",
                     "image/commonroom/room_white_num.sheet"},
          .background = PokDengRes::PokDeng_room_bg,
          .goldBackground = PokDengRes::gold_room_bg,
          .chatPhrases = "POKDENGCHAT",
          .menu = {.rulesRow = room::RulesRow::cardTypes}};
}

room::SeatsOptions seating() {
  return {.rotation = {.seats = kSeats,
                       .firstPlace = Place{1},
                       .ownPlace = kOwnPlace,
                       .homePlace = Place{1},
                       .pinnedPlace = kDealerPlace},
          .views = room::SeatViews::walking,
          // At the chip table the dealer's seat moves, and its empty place asks for any seat.
          .sitRequest = room::isGoldRoom() ? room::SitRequest::thatSeat : room::SitRequest::thatSeatOrAnyFromPinned};
}

}  // namespace

// The callbacks given to the dealer read controller_, which is not built yet at that point. They
// look it up when called, so nothing may call them before the constructor's body.
PokDengRoomScene::PokDengRoomScene()
    : RoomScene(roomOptions()),
      dealer_(add<DealerManager>(
          {}, effects(), [this] { return controller_.dealLimit(); }, [this] { return controller_.tipAmount(); })),
      // The light shines under the seats.
      light_(add<room::TableLight>({.at = RoomViewPosition::fromCentre({}), .name = "pokdeng.light"})),
      seats_(add(), seating(), effects()),
      overSeats_(add()),
      controller_(*this, addViews()) {
  // The button is created inside the dealer's node, under the seats, and moves here to be drawn
  // over them. DealerManager keeps its reference and goes on setting the button's state and
  // position.
  overSeats_.adopt(dealer_.button().detach());
  // The Indonesian market also has its rules in a picture.
  if (qv().settings.LANG != app::LANG_ID) return;
  // Placed from the top right corner of the screen, 140 to its left and 56 below it.
  add<ui::UIButton>({.at = Vec2{engine::screen().right(), engine::screen().top()} + kRulesAt, .name = "pokdeng.rules"},
                    {.normal = Res::Common_rule_icon, .popModel = true, .callback = [] {
                       ui::show<ui::RulePopup>(PokDengRes::pok_rule_img, kRulesWidth);
                     }});
}

bool PokDengRoomScene::refusesToLeave() {
  if (!controller_.ownDeals()) return false;
  qv().tips.showTopTip(poker::text("POKDENG", "DEALER_QUIT_TIPS"));
  return true;
}

void PokDengRoomScene::openRulePop() {
  ui::show<room::CardTypePopup>({.chart = PokDengRes::cardType, .size = kChartSize});
}

// Each lies over the one before.
Context PokDengRoomScene::addViews() {
  // Runs while controller_'s arguments are evaluated: the dealer, the light and the seats exist
  // already, the controller does not, so the bar's hooks reach it only when called. Braced
  // initialisers run from left to right, which puts the bar under the win view.
  Felt& felt = add<Felt>();
  return {.seats = seats_,
          .dealerManager = dealer_,
          .felt = felt,
          .bar = add<BetBar>({}, BetBar::Hooks{.dealerBalance = [this] { return controller_.dealerBalance(); },
                                               .betSent = [this] { controller_.betSent(); }}),
          .youWin = add<room::YouWin>({}, "pokdeng.youWin"),
          .effects = effects(),
          .light = light_};
}

}  // namespace pokdeng
