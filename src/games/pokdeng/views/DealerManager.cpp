/*
 * Shows the house's side of the table: the dealer figure, the button for the dealer's seat, the
 * heart for tipping and the least bet. Its setters only change what is seen. A tap on the heart
 * sends a tip to the server and draws nothing, while the flying chip is started separately by
 * playTip. The deal limit and the tip's amount come from callbacks, so this class keeps no copy of
 * the level's values.
 */
#include "games/pokdeng/views/DealerManager.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/banker/DealerButton.h"
#include "room/table/DealerFigure.h"
#include "room/table/DealerTips.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace pokdeng {
namespace {

using namespace RoomViewPosition;

constexpr room::DealerFigure::Options kHouse{
    .idle = {"image/pokdengroom/pok_dealer2.sheet", "#pok_dealer2_%s.png", 5, 0.16s},
    .nod = {"image/pokdengroom/pok_dealer.sheet", "#pok_dealer_%s.png", 12, 1s / 15},
    .knock = {"image/pokdengroom/pok_click_table.sheet", "#pok_click%s.png", 7, 0.3s / 7, 2},
    .shortestRest = 3s,
    .longestRest = 6s};
// These points are measured from the bottom centre of the screen, and fromBottomCentre turns them
// into scene positions.
constexpr Vec2 kHouseAt{2, 646};
constexpr float kHouseScale = 0.85f;
constexpr Vec2 kButtonAt{127, 633}, kOwnButtonAt{139, 633};
constexpr Vec2 kHeartAt{-130, 640}, kHeartLandsAt{63, 650};
constexpr Vec2 kLeastBetAt{0, 470};
constexpr float kGoldLabelOpacity = 103;
constexpr base::Seconds kTipFlight = 1.2s;

}  // namespace

// tips_ is built with figure_, so figure_ must stay declared before it in the class: members are
// initialised in that order, whatever the order of this list.
DealerManager::DealerManager(room::AnimManager& effects, std::function<std::int64_t()> dealLimit,
                             std::function<std::int64_t()> tipAmount)
    : tipAmount_(std::move(tipAmount)),
      figure_(add<room::DealerFigure>({.at = fromBottomCentre(kHouseAt), .scale = kHouseScale, .name = "pokdeng.house"},
                                      kHouse)),
      button_(add<room::DealerButton>({.at = fromBottomCentre(kButtonAt), .z = 2, .name = "dealer.button"},
                                      std::move(dealLimit))),
      heart_(add<ui::UIButton>({.at = fromBottomCentre(kHeartAt), .z = 2, .name = "pokdeng.heart", .visible = false},
                               {.normal = Res::Common_room_heart, .popModel = true, .callback = [this] { tip(); }})),
      leastBet_(add<Label>({.at = fromBottomCentre(kLeastBetAt), .name = "pokdeng.leastBet"}, "",
                           engine::LabelStyle{.size = 22, .color = {255, 236, 170}})),
      tips_(add<room::DealerTips>(
          {}, figure_, effects,
          room::DealerTips::Route{fromBottomCentre(kHouseAt), fromBottomCentre(kHeartLandsAt), kTipFlight})) {
  // 103 of 255, about 40%, so the text is fainter in a gold room.
  if (room::isGoldRoom()) leastBet_.setOpacity(kGoldLabelOpacity);
}

void DealerManager::setGrabState(room::DealerState state) { button_.setState(state); }

// Hides the figure alone; the heart and the button have setters of their own.
void DealerManager::setHouseDeals(bool houseDeals) { figure_.setVisible(houseDeals); }

// The house takes no tips in a gold room.
void DealerManager::setHeartVisible(bool visible) { heart_.setVisible(visible && !room::isGoldRoom()); }

void DealerManager::setLeastBet(std::int64_t leastBet) {
  leastBet_.setText(base::fill(poker::text("POKDENG", "LEAST_BET"),
                               app::MoneyUtil::splitMoneyFormat(app::MoneyUtil::formatGold(leastBet))));
}

// The button stands 12 further right when the own player deals. The position is worked out for the
// scene, so whichever node holds the button must share the scene's origin.
void DealerManager::placeButton(bool ownDeals) {
  button_.setPosition(fromBottomCentre(ownDeals ? kOwnButtonAt : kButtonAt));
}

void DealerManager::playTip(std::optional<Vec2> from, std::int64_t amount) {
  // The picture and the amount become children of the launched node and therefore travel with it.
  Node& chip = tips_.launch(from);
  chip.add<Sprite>({}, "#roomchip500.png");
  chip.add<Label>({.at = {0, -30}}, room::amountText(amount), engine::LabelStyle{.size = 19});
}

// The amount is asked for at the moment of the tap, so a change of level needs no update here.
void DealerManager::tip() const { qv().socket.send(protocol::Tip{.uid = room::ownUid(), .money = tipAmount_()}); }

}  // namespace pokdeng
