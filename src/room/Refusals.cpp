#include "room/Refusals.h"

#include <algorithm>
#include <span>

#include "app/MyApp.h"
#include "app/RoomListNoMoneyPopup.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "protocol/messages/Room.h"
#include "room/TableBalance.h"

namespace room {
namespace {

using namespace protocol::refusal;

constexpr Wording kStandReasons[] = {{protocol::stand_reason::kIdle, "DICE", "STR_STANDUP_TIP"},
                                     {protocol::stand_reason::kNotice, "DICE", "STR_STANDUP_NOTICE"}};

std::optional<std::string> findText(std::span<const Wording> wordings, int ret) {
  const auto found = std::ranges::find(wordings, ret, &Wording::ret);
  if (found == wordings.end()) return std::nullopt;
  return textOf(*found);
}

void showTip(std::span<const Wording> wordings, int ret) {
  if (auto text = findText(wordings, ret)) qv().tips.showTopTip(std::move(*text));
}

void showBankrupt(const Family& family) {
  const app::Routes& routes = qv().routes;
  if (family.offersPackWhenStoodUp) {
    const bool poor = tableBalance() < qv().player.getRoomBankrupt(qv().app.gameId);
    if (isGoldRoom()) {
      routes.openGuidePay(app::Currency::gold);
    } else if (poor) {
      routes.openBankrupt(app::Currency::chips);
    } else {
      routes.openGuidePay(app::Currency::chips);
    }
    return;
  }
  if (tableBalance() < qv().player.getRoomBankrupt(qv().app.gameId)) {
    qv().routes.openBankrupt(isGoldRoom() ? app::Currency::gold : app::Currency::chips);
  } else if (family.tellsTooPoorInGold || !isGoldRoom()) {
    qv().tips.showTopTip(poker::text("DICE", "STR_NOT_ENOUGH_MONEY_SIT_DOWN"));
  }
}

}  // namespace

std::string loginRefusalText(const Family& family, int ret) {
  return findText(family.loginRefusals, ret).value_or(textOf(family.otherLoginRefusal));
}

void showSitRefusal(const Family& family, int ret) {
  if (ret != kTooPoor) return showTip(family.seatRefusals, ret);
  ui::show<app::RoomListNoMoneyPopup>(app::RoomListNoMoneyPopup::RoomType);
}

void showStandReason(const Family& family, int reason) {
  if (reason == protocol::stand_reason::kOutOfMoney) return showBankrupt(family);
  showTip(kStandReasons, reason);
}

}  // namespace room
