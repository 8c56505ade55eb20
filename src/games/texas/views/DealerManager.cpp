/*
 * Builds the dealer's side of the table in its constructor: her figure, the logo, the blinds label
 * beside it and, outside gold rooms, a heart button for tipping. setSmallBlind feeds both the
 * label and the tip, because the stake is kept in smallBlind_ and read again when the button is
 * tapped.
 */
#include "games/texas/views/DealerManager.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/texas/DiceRes.h"
#include "games/texas/RoomViewPosition.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"
#include "room/table/DealerFigure.h"
#include "ui/Res.h"
#include "ui/UIButton.h"

namespace texas {
namespace {

using namespace RoomViewPosition;
using app::MoneyUtil::formatGold;

constexpr room::DealerFigure::Options kDealer{
    .idle = {"image/texasroom/texas_head_breath.sheet", "#texas_head_breath_%s.png", 5, 0.18s},
    .nod = {"image/texasroom/texas_head_anim.sheet", "#texas_head_anim_%s.png", 13, 0.9s / 13},
    .knock = {"image/texasroom/click_table.sheet", "#click_table_%s.png", 10, 0.06s}};
constexpr Vec2 kDealerAt{0, 248}, kLogoAt{0, 56};  // from the centre
constexpr Vec2 kTipButtonAt{-98, -97};             // from the top
constexpr float kBlindsGap = 2, kBlindsOpacity = 51;
constexpr base::Seconds kLogoFade = 0.2s;

}  // namespace

DealerManager::DealerManager()
    : figure_(add<room::DealerFigure>({.at = fromCentre(kDealerAt), .name = "texas.dealer"}, kDealer)),
      logo_(add<Sprite>({.at = fromCentre(kLogoAt)}, DiceRes::Texas_room_logo)),
      blinds_(add<Label>({.anchor = anchors::kLeft, .name = "texas.blinds"}, "",
                         engine::LabelStyle{.size = 18, .color = engine::kBlack, .bold = true})) {
  blinds_.setPosition(
      fromCentre({logo_.width() / 2 + kBlindsGap, qv().style.getAttr("TexasRoom", "BLINDTEXTY").asInt()}));
  blinds_.setOpacity(kBlindsOpacity);
  // What stands below this line is left out in a gold room, so nodes that both kinds of room need
  // belong above it.
  if (room::isGoldRoom()) return;
  add<ui::UIButton>({.at = fromTopCentre(kTipButtonAt), .name = "texas.tip"},
                    {.normal = Res::Common_room_heart, .popModel = true, .callback = [this] { tip(); }});
}

void DealerManager::setSmallBlind(std::int64_t smallBlind) {
  smallBlind_ = smallBlind;
  blinds_.setText(formatGold(smallBlind).text() + "/" + formatGold(2 * smallBlind).text());
}

// The stake is printed beside the logo, and goes with it: alone on the felt it would read as a stray number.
void DealerManager::setLogoShown(bool shown) {
  // A fade still running would work against the new one if the logo is toggled twice within 0.2 s.
  for (Node* mark : {static_cast<Node*>(&logo_), static_cast<Node*>(&blinds_)}) mark->stopAllActions();
  logo_.run(engine::actions::fadeTo(kLogoFade, shown ? 255 : 0));
  // The label comes back to its own faint 51, not to 255 like the logo.
  blinds_.run(engine::actions::fadeTo(kLogoFade, shown ? kBlindsOpacity : 0));
}

void DealerManager::tip() const {
  // Until setSmallBlind has run the optional is empty and a tap sends nothing.
  if (smallBlind_) qv().socket.send(protocol::Tip{room::ownUid(), *smallBlind_});
}

}  // namespace texas
