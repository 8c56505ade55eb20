/*
 * Puts the table together from shared room parts and hands each the art, captions and positions of
 * this game. The dealer and the seats are built first, then the views that lie over them, and the
 * controller at the end, which receives them all in one Context. After that the scene itself only
 * answers for the rules popup and for whether the player is in a hand.
 */
#include "games/texas/TexasRoomScene.h"

#include "app/Services.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "games/texas/RoomViewPosition.h"
#include "games/texas/views/AnimManager.h"
#include "games/texas/views/DealerManager.h"
#include "games/texas/views/PublicCardManager.h"
#include "games/texas/views/RaiseSlider.h"
#include "room/TableBalance.h"
#include "room/betting/ActionBar.h"
#include "room/betting/FeltChips.h"
#include "room/betting/PreActionBar.h"
#include "room/table/CardTypePopup.h"
#include "room/table/ChipPile.h"

namespace texas {
namespace {

constexpr Vec2 kGoldEmblemAt{110, -145};
constexpr Size kChartSize{508, 690};

room::RoomOptions roomOptions() {
  return {.name = TexasRoomScene::kName,
          .sheets = {"image/commonroom/room_y_num.sheet", "image/commonroom/room_g_num.sheet", AnimManager::kSheet,
                     room::ChipPile::kSheet},
          .background = DiceRes::Dice_room_bg,
          .goldBackground = DiceRes::gold_room_bg,
          .chatPhrases = "TEXASCHAT",
          .menu = {.rulesRow = room::RulesRow::cardTypes},
          .hasSmallSlot = true,
          .exitEventConfirms = true};
}

// The positions are passed as functions and not as points, because their results depend on the
// screen at the time of the call.
room::betting::FeltLayout feltLayout() {
  using namespace RoomViewPosition;
  return {.name = "texas",
          .places = UserNum,
          .pots = kPots,
          .seat = SeatPosition,
          .bet = BetPosition,
          .banker = BankerPosition,
          .pot = PotPosition,
          .bankerArt = DiceRes::Texas_room_banker,
          // The two top places bet right under their stacks.
          .betsFlat = [](Place place) { return place == Place{1} || place == Place{UserNum}; }};
}

room::betting::ActionBarArt actionBarArt() {
  using namespace DiceRes;
  // Letters in a caption text stand for word pictures. The letter 'a' means all in on the call
  // button but raise on the raise button, so a text made for one does not suit the other.
  return {.name = "texas",
          .fold = Texas_room_fold,
          .call = Texas_room_call,
          .raise = Texas_room_raise,
          .raiseDisabled = Texas_raise_disable,
          .foldWord = Texas_fold_text,
          .callCaption = {roomGreenPath, {{'h', kCheckWord}, {'c', kCallWord}, {'a', kAllInWord}}},
          .raiseCaption = {roomYellowPath, {{'a', kRaiseWord}}},
          .openPanel = [](Node& bar, const RaiseSlider::Options& options) -> room::betting::RaisePanel& {
            // The panel becomes a child of the bar, and its z of -1 puts it below children at 0.
            // The returned reference is good only while the bar keeps the panel.
            return bar.add<RaiseSlider>({.z = -1}, options);
          }};
}

room::betting::PreActionArt preActionArt() {
  using namespace DiceRes;
  constexpr float kWidestCaption = 150;
  // These letters are a set of their own: the call word is 'z' here and 'c' on the action bar.
  // Captions are given a widest size of 150.
  return {.call = "texas.preCall",
          .callAny = "texas.callAny",
          .on = Texas_room_raise_wait_d,
          .off = Texas_room_raise_wait_n,
          .callAnyWord = Texas_call_any,
          .callCaption = {
              raiseNumPath, {{'f', Texas_fold_check}, {'z', kWaitCallWord}, {'a', kWaitAllInWord}}, kWidestCaption}};
}

}  // namespace

// addViews() runs while controller_ is being initialised and already reads dealer_ and seats_, so
// neither may be moved behind it.
TexasRoomScene::TexasRoomScene()
    : RoomScene(roomOptions()),
      dealer_(add<DealerManager>()),
      seats_(add(), {.rotation = {.seats = UserNum, .ownPlace = kOwnPlace}}),
      controller_(*this, addViews()) {
  // Asked once, while the scene is built.
  if (room::isGoldRoom())
    tableArt().add<Sprite>({.at = RoomViewPosition::fromCentre(kGoldEmblemAt)}, DiceRes::desk_gold_icon);
}

void TexasRoomScene::openRulePop() {
  ui::show<room::CardTypePopup>({.chart = DiceRes::Texas_cardType_bg, .size = kChartSize});
}

// Each lies over the one before.
Context TexasRoomScene::addViews() {
  // A braced list is evaluated from top to bottom, so the order of these lines is the order in
  // which the views are added, and with it their layering. The designators must also follow the
  // order of the fields in Context, so a change of layers means changing both.
  return {.dealerManager = dealer_,
          .seatManager = seats_,
          .publicCardManager = add<PublicCardManager>(),
          .bottomWaitManager = add<room::betting::PreActionBar>({}, preActionArt()),
          .feltChips = add<room::betting::FeltChips>({}, feltLayout()),
          .animManager = add<AnimManager>({}, dealer_.figure(), effects()),
          .bottomManager = add<room::betting::ActionBar>({}, seats_, actionBarArt())};
}

}  // namespace texas
