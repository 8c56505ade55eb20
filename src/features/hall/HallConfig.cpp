/*
 * Copies two server replies, the configuration and the switches, into the app-wide constants and
 * the player. Storing the configuration also compares catalogue versions and requests the lists
 * that are not held yet. The switches are stored separately, and doing so marks the configuration
 * as received, which stops the hall from asking again.
 */
#include "features/hall/HallConfig.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/player/PlayerManager.h"

namespace hall {
namespace {

using app::Const;
using base::Json;
namespace catalogues = app::catalogues;

// The fee that applies when the reply names none under "face".
constexpr std::int64_t kUsualPropFee = 40;

// Pairs a field of the reply with the bool that it sets. Switches that are kept as numbers are
// stored by hand in storeSwitches.
constexpr std::pair<std::string_view, bool Const::*> kFlags[] = {
    {"grade", &Const::isShowNew},
    {"winGrade", &Const::isShowGradeWin},
    {"pointshop", &Const::isPointShop},
    {"firstPay", &Const::isFirstPay},
    {"chipTree", &Const::isChipTree},
    {"goldTree", &Const::isGoldTree},
    {"agency", &Const::isAgency},
    {"activityIcon", &Const::isActivity},
    {"footballLottery", &Const::isFootball},
    {"luckyNumber", &Const::isLuckyNumber},
    {"videoAds", &Const::videoAds},
    {"slot", &Const::slot},
};

void refreshRoomList(const Json& serverVersion) {
  // The list differs between markets under one version.
  const std::string version =
      serverVersion.isNull() ? "" : serverVersion.asString() + std::string(qv().settings.NATIONAL());
  if (catalogues::hasRoomList(version)) {
    // A list that is already held needs no request, but the bankrupt data still has to be set up
    // from it.
    catalogues::initRoomBankrupts(*catalogues::roomList());
  } else {
    catalogues::getRoomInfo(version);
  }
}

void refreshCatalogues(const Json& version) {
  refreshRoomList(version["roomlist"]);
  qv().consts.pointsMallVersion = version["pointshop"].asString();
  // The templates at hand are put in place before the request for newer ones goes out.
  qv().consts.broadcastConfig = catalogues::broadcastTemplates();
  catalogues::getBroadcastConfig(version["broadcast"].asString());
  if (const std::string gift = version["gift"].asString(); !catalogues::hasGifts(gift)) catalogues::getGiftConfig(gift);
}

void storeRedPoints(const Json& redPoint) {
  Const& consts = qv().consts;
  consts.acceptMoney = redPoint["acceptMoney"].asInt();
  consts.noticePoint = redPoint["notice"].asInt();
  consts.faqPoint = redPoint["faq"].asInt();
  consts.lotteryNew = redPoint["lottery"].asInt();
  // Keeps its present value when the reply leaves the field out.
  consts.SHOP = redPoint["shop"].asInt(consts.SHOP);
  // Only ever raised here. A reply without new messages does not take back a mark that was set
  // elsewhere.
  if (redPoint["message"].asInt() == 1) consts.isnew = true;
}

}  // namespace

// Parts tested with has() keep their earlier values when the reply lacks them, and so does
// fbIndex. The bankrupt value, the fee and the discount are written on each call, whether or not
// the reply holds them.
void storeConfiguration(const Json& info) {
  Const& consts = qv().consts;
  if (info.has("version")) refreshCatalogues(info["version"]);
  if (info.has("transfer")) {
    consts.SERVICE_FEE_PERCENT = info["transfer"]["moneyServiceFeePercent"].asDouble();
    consts.SERVICE_FEE_PERCENT_GOLD = info["transfer"]["serviceFeePercent"].asDouble();
  }
  qv().player.setBankrupcy(info["bankrupt"].asInt64());
  consts.PRO_FEE = info["face"].asInt64(kUsualPropFee);
  consts.fbIndex = info["fb"]["fbIndex"].asString(consts.fbIndex);
  if (info.has("firstPay")) consts.firstPayPercent = info["firstPay"]["pencent"].asInt();
  if (info.has("redPoint")) storeRedPoints(info["redPoint"]);
  if (info.has("share")) consts.gameShareTimes = info["share"]["winMoneyShare"].asInt();
  consts.discount = info["shop"]["discount"].asInt();
}

Json switchNames() {
  return Json::array({"grade", "winGrade", "lottery", "inviteCode", "pointshop", "activityIcon", "winMoneyShare",
                      "goldShow", "firstPay", "luckyNumber", "activityRedPoint", "videoAds", "agency", "chipTree",
                      "goldTree", "slot"});
}

void storeSwitches(const Json& info) {
  Const& consts = qv().consts;
  // A flag is on only when its field reads as 1, so a reply that lacks the field switches it off.
  for (const auto& [name, flag] : kFlags) consts.*flag = info[name].asInt() == 1;
  consts.lotterySwitch = info["lottery"].asInt();
  consts.activityPoint = info["activityRedPoint"].asInt();
  consts.isGoldShow = info["goldShow"].asInt();
  // HallController::getConfig returns early from now on, so this belongs after the values are
  // stored.
  consts.isGetConfig = true;
}

}  // namespace hall
