/*
 * Loads the VIP config when the popup is shown and passes it on to the header and the table, which
 * do the drawing. One reply feeds everything: the player's stored level, the table's cells and
 * marked column, the header, and the text kept for the help bubble. The popup itself adds the
 * buttons for help and for the shop.
 */
#include "features/shop/vip/VipPopup.h"

#include "app/Events.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/net/WebApi.h"
#include "app/player/PlayerManager.h"
#include "features/shop/vip/VipHeader.h"
#include "features/shop/vip/VipTable.h"
#include "ui/HelpBubble.h"

namespace shop {
namespace {

using namespace ui;
using base::Json;

constexpr Frame kFrame{{1016, 632}, Res::vip_popbg, 274, {461, 272}, true};
constexpr Vec2 kHeaderAt{0, 166}, kTableAt{0, -96}, kPayAt{366, 164}, kHelpAt{-461, 272}, kHelpBubbleOffset{-143, 30};
constexpr Size kHelpBubble{708, 369};

}  // namespace

VipPopup::VipPopup()
    : Dialog(kFrame, Res::vip_title, {.name = "VipPopup", .at = engine::screen().center()}),
      header_(add<VipHeader>({.at = kHeaderAt})),
      table_(add<VipTable>({.at = kTableAt})) {
  add<UIButton>({.at = kHelpAt, .name = "vip.help"}, {.normal = Res::vip_help, .callback = [this] { showHelp(); }});
  add<UIButton>({.at = kPayAt, .name = "vip.pay"}, {.normal = Res::common_mid_green_btn,
                                                    .text = poker::text("BANKRUPT", "PAY_NOW"),
                                                    .textSize = 28,
                                                    .offset = {0, 3},
                                                    .callback = [] { qv().routes.openShop(); }});
}

void VipPopup::requestVipConfig() {
  qv().web.call("Config-vip").withSpinner().withTimeoutTip().then(*this, [this](const Json& info) {
    updateConfig(info);
  });
}

void VipPopup::updateConfig(const Json& info) {
  // Without the privileges the whole reply is dropped, the player's level included.
  if (!info.has("privilege")) return;
  const int level = info["vip"].asInt();
  // The level is stored before the event goes out, so that listeners who read it find the new one.
  qv().player.setVip(level);
  qv().bus.pushEvent(app::events::EVT_USERINFO_UPDATE);

  table_.fill(info["privilege"]);
  table_.select(level);
  header_.show(level, info);
  helpTitle_ = info["title"].asString();
  helpText_ = info["desc"].asString();
}

void VipPopup::showHelp() const {
  // The arrow's x is the help button's place seen from the shifted bubble: -461 - (-143) = -318.
  // Moving the button or the bubble through their constants keeps the arrow on the button.
  show<HelpBubble>({.title = helpTitle_,
                    .text = helpText_,
                    .size = kHelpBubble,
                    .offset = kHelpBubbleOffset,
                    .arrowX = kHelpAt.x - kHelpBubbleOffset.x});
}

}  // namespace shop
