/*
 * Builds a dialog with a message and two buttons, whose wording and effect depend on where the
 * player is. The current game's id picks the gold or the chip message, while the type given by the
 * caller changes only the left button. The right button leads to the shop in both cases.
 */
#include "app/RoomListNoMoneyPopup.h"

#include "app/Events.h"
#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "engine/Sprite.h"
#include "ui/Palette.h"
#include "ui/ScrollText.h"

namespace app {
namespace {

using engine::Vec2;

constexpr Vec2 kMessageAt{-9, 20};
constexpr engine::Size kMessageArea{500, 190};
constexpr engine::LabelStyle kMessageStyle{.size = 28, .color = ui::palette::kMessage, .align = engine::Align::Center};
constexpr float kButtonTextSize = 29;
// What the icon leaves free.
constexpr engine::Size kShopTextBox{116, 44};
// From a button's centre.
constexpr Vec2 kTextOffset{0, 4}, kShopTextOffset{16, 4}, kShopIconOffset{-63, 0};

}  // namespace

RoomListNoMoneyPopup::RoomListNoMoneyPopup(Type pType)
    : Dialog(ui::kSmallFrame, Res::tips_title, {.name = "RoomListNoMoneyPopup"}) {
  add<ui::ScrollText>({.at = kMessageAt, .name = "popup.text"}, kMessageArea,
                      poker::text("COMMON", isGoldGame(qv().app.gameId) ? "GOLD_NOT_ENOUCH" : "MONEY_NOT_ENOUGH"),
                      kMessageStyle);
  // In a room this button only announces EXIT_ROOM and does not hide the popup itself; whoever
  // handles the event does the leaving. In the hall it just closes the popup.
  add<ui::UIButton>(
      {.at = placeOf(Slot::Left), .name = "popup.cancel"},
      {.normal = Res::common_btn_blue_big,
       .text = poker::text("COMMON", pType == RoomType ? "EXITROOM" : "CANCEL"),
       .textSize = kButtonTextSize,
       .offset = kTextOffset,
       .callback = [this, pType] { pType == RoomType ? qv().bus.pushEvent(events::EXIT_ROOM) : hide(); }});
  addShopButton();
}

void RoomListNoMoneyPopup::addShopButton() {
  const auto goToShop = [this] {
    // The popup goes first, so the shop does not open on top of it. Nothing captured is used after
    // this call.
    hide();
    qv().routes.openShop();
  };
  auto& button = add<ui::UIButton>({.at = placeOf(Slot::Right), .name = "popup.shop"},
                                   {.normal = Res::Common_btn_yellow_big_btn,
                                    .text = poker::text("BANKRUPT", "BTN_GO_SHOP"),
                                    .textSize = kButtonTextSize,
                                    .offset = kShopTextOffset,
                                    .callback = goToShop});
  // The label gets a narrower box and sits 16 right of the centre, which leaves room for the icon,
  // 63 left of it.
  button.setDimensions(kShopTextBox);
  button.add<engine::Sprite>({.at = button.center() + kShopIconOffset}, Res::chips_mall);
}

}  // namespace app
