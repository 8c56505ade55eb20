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

struct Wording {
  int ret;
  std::string_view section, key;
};

constexpr Wording kTableLogin[] = {{kTooPoor, "DICE", "STR_MONEY_NOT_ENOUGH"}, {kTooRich, "DICE", "STR_TOO_MONEY"}};
constexpr Wording kTableSeat[] = {{kNoTable, "DICE", "STR_NOT_TABLE"},
                                  {kTableFull, "POKDENG", "TABLE_FULL"},
                                  {kSeatTaken, "DICE", "SIT_ERROR"},
                                  {kTooRich, "DICE", "STR_TOO_MONEY"}};
constexpr Wording kCardRoomLogin[] = {{kLoginError, "POKDENG", "LOGIN_ERROR"},
                                      {kNoTable, "POKDENG", "TABLE_NOT_EXIST"},
                                      {kTableFull, "POKDENG", "TABLE_FULL"},
                                      {kTooPoor, "POKDENG", "LESS_MONEY"},
                                      {kTooRich, "POKDENG", "TOO_MUCH_MONEY"}};
constexpr Wording kCardRoomSeat[] = {{kNoTable, "POKDENG", "TABLE_NOT_EXIST"},
                                     {kSeatTaken, "POKDENG", "SEAT_NOT_EMPTY0"},
                                     {kTooRich, "POKDENG", "TOO_MUCH_MONEY"}};
constexpr Wording kStandReasons[] = {{protocol::stand_reason::kIdle, "DICE", "STR_STANDUP_TIP"},
                                     {protocol::stand_reason::kNotice, "DICE", "STR_STANDUP_NOTICE"}};

std::optional<std::string> textOf(std::span<const Wording> wordings, int ret) {
  const auto found = std::ranges::find(wordings, ret, &Wording::ret);
  if (found == wordings.end()) return std::nullopt;
  return poker::text(found->section, found->key);
}

void showTip(std::span<const Wording> wordings, int ret) {
  if (auto text = textOf(wordings, ret)) qv().tips.showTopTip(std::move(*text));
}

void showBankrupt(Manner manner) {
  if (tableBalance() < qv().player.getRoomBankrupt(qv().app.gameId)) {
    qv().routes.openBankrupt(isGoldRoom() ? app::Currency::gold : app::Currency::chips);
  } else if (manner != Manner::cardRoom || !isGoldRoom()) {
    qv().tips.showTopTip(poker::text("DICE", "STR_NOT_ENOUGH_MONEY_SIT_DOWN"));
  }
}

}  // namespace

std::string loginRefusalText(Manner manner, int ret) {
  if (manner == Manner::cardRoom) return textOf(kCardRoomLogin, ret).value_or("unknown error");
  return textOf(kTableLogin, ret).value_or(poker::text("DICE", "STR_LOGIN_ERROR"));
}

void showSitRefusal(Manner manner, int ret) {
  if (ret == kTooPoor) {
    ui::show<app::RoomListNoMoneyPopup>(app::RoomListNoMoneyPopup::RoomType);
  } else if (manner == Manner::cardRoom) {
    showTip(kCardRoomSeat, ret);
  } else {
    showTip(kTableSeat, ret);
  }
}

void showStandReason(Manner manner, int reason) {
  if (reason == protocol::stand_reason::kOutOfMoney) return showBankrupt(manner);
  showTip(kStandReasons, reason);
}

}  // namespace room
