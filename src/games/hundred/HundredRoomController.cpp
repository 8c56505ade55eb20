#include "games/hundred/HundredRoomController.h"

#include <algorithm>

#include "app/Catalogues.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/net/GameSocket.h"
#include "core/Services.h"
#include "games/hundred/Layout.h"
#include "games/hundred/views/ChipBar.h"
#include "games/hundred/views/Heaps.h"
#include "games/hundred/views/Jackpot.h"
#include "games/hundred/views/PotButton.h"
#include "games/hundred/views/RegionLayer.h"
#include "games/hundred/views/StandingPlayers.h"
#include "games/hundred/views/TableChips.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/anim/Banner.h"
#include "room/table/BettingClock.h"
#include "room/table/WaitNotice.h"
#include "ui/Audio.h"
#include "ui/Panel.h"
#include "ui/TopTipManager.h"

namespace hundred {
namespace {

namespace messages = protocol::hundred;
using room::ownUid;

constexpr int kBettingWithBets = 1, kWaiting = 3;
constexpr int kOverlayZ = 90;
constexpr std::string_view kStartBanner = "platform/image/hundredroom/start_bet.png";
const std::vector<std::int64_t> kChips{10, 100, 1'000, 10'000, 100'000};

std::vector<std::int64_t> chipsOf(const app::RoomLevel& row) {
  std::vector<std::int64_t> chips;
  const base::Json& cells = row["chips"];
  for (std::size_t n = 0; n < cells.size(); ++n) chips.push_back(std::max<std::int64_t>(0, cells[n].asInt64()));
  return chips;
}

room::Family family() {
  room::Family family = room::families::dice();
  family.offersPackWhenStoodUp = true;
  // A stand-up is answered with a `ret`, and only 0 stands the player up.
  family.standMayBeRefused = true;
  return family;
}

}  // namespace

HundredRoomController::HundredRoomController(room::RoomScene& scene, const Views& views)
    : RoomController(scene, views.seats,
                     {.roundEnd = protocol::SVR_HUNDRED_BROADCAST_GAME_OVER,
                      .alsoKept = {protocol::SVR_HUNDRED_BROADCAST_BANKER},
                      .roomUpdate = app::events::DICE_ROOM_UPDATE,
                      .family = family()}),
      scene_(scene),
      table_(scene, views) {
  using Self = HundredRoomController;
  addFlow(bank_);
  addFlow(settlement_);
  routes.watch([this](const protocol::Packet& packet) {
    if (const auto* money = packet.as<protocol::RefreshMoneyUid>(); money && money->uid == ownUid()) {
      table_.views.ownFigure.setAmount(room::inTableCurrency(money->money, money->gold));
    }
  });
  routes.to(*this, &Self::enterGame, &Self::onStart, &Self::onBetReply, &Self::onSeatedBet, &Self::onCrowdBet,
            &Self::onPotInfo, &Self::onPlayerList);
  table_.model.setChips(kChips);
}

// --- Taps --------------------------------------------------------------------------------------------------------

void HundredRoomController::tapRegion(int regionId) {
  if (room::tableBalance() <= 0) return;
  if (!table_.model.isBettingOpen()) return;
  if (table_.model.isLimitReached()) return qv().tips.showTopTip(poker::text("HILO", "BET_LIMIT"));
  const auto amount = table_.model.betToSend(ownUid());
  if (!amount) return;
  // The chips show when the server takes the bet; a gold room's chips go in hundredths, as its row has them.
  qv().socket.send(messages::Bet{ownUid(), regionId, *amount});
}

void HundredRoomController::chooseChip(int button) {
  table_.model.chooseChip(button);
  table_.showChips();
}

void HundredRoomController::tip() {
  const auto& chips = table_.model.chips();
  if (chips.size() >= 3) qv().socket.send(protocol::Tip{ownUid(), chips[2]});
}

void HundredRoomController::askForPot() { qv().socket.send(messages::GetPotInfo{ownUid()}); }

void HundredRoomController::askForCrowd() { qv().socket.send(messages::GetPlayerList{ownUid()}); }

void HundredRoomController::onSatDown(int uid, room::SeatView&) { table_.views.seats.setWaiting(uid, false); }

// A refreshed record (a purchase, a gift) shows at the own seat and on the own figure.
void HundredRoomController::userinfoUpdate() {
  RoomController::userinfoUpdate();
  table_.showOwnBalance(room::tableBalance());
}

// --- The login ---------------------------------------------------------------------------------------------------

void HundredRoomController::enterGame(const messages::LoginReply& reply) {
  clearTable();
  if (!acceptLogin(reply.ret, reply.level)) return;
  readRoom(reply.level);
  table_.model.restore(reply, ownUid());
  std::vector<room::SeatedPlayer> players;
  for (const messages::Player& player : reply.sitPlayers) {
    if (player.uid == kHouse) continue;
    const auto info = player.uid == ownUid() ? app::UserInfo::own() : app::UserInfo::parse(player.userinfo);
    players.push_back({player.uid, player.seatId, player.money, info});
  }
  table_.views.seats.restore(players, scene_.takeReentry() ? room::Motion::instant : room::Motion::animated);
  table_.showOwnBalance(table_.model.ownBalance());
  bank_.restore(reply);
  if (table_.model.canBet()) table_.views.clock.start(std::max(1, reply.leftTime) - 1);
  if (reply.tableStatus == kBettingWithBets) {
    for (int region = 1; region <= kRegions; ++region) {
      const std::int64_t own = table_.model.ownOn(region);
      table_.showBet(region, ownUid(), own, false);
      table_.showBet(region, kCrowdUid, table_.model.totalOn(region) - own, false);
    }
  }
  if (reply.tableStatus == kWaiting) table_.views.waiting.show();
  table_.showTexts();
  table_.views.pot.setAmount(table_.model.pot());
  table_.showChips();
}

// The level's row gives the chips, the banker's limit and the jackpot's prize table; without one the last row read
// stays.
void HundredRoomController::readRoom(int level) {
  const auto rooms = app::catalogues::roomList();
  const auto row = rooms ? rooms->find(qv().app.gameId, level) : std::nullopt;
  if (!row) return;
  if (auto chips = chipsOf(*row); chips.size() == rules::kHundredChips) table_.model.setChips(std::move(chips));
  dealLimit_ = (*row)["deallimit"].asInt64();
  prize_ = (*row)["prize"].asString();
  table_.views.bar.setChips(table_.model.chips());
}

void HundredRoomController::clearTable() {
  settlement_.finishPending();
  table_.views.waiting.hide();
  table_.views.heaps.clear();
  table_.views.chips.clear();
  table_.resetRegionArea();
  table_.views.clock.stop();
}

// --- A round -----------------------------------------------------------------------------------------------------

void HundredRoomController::onStart(const messages::Start& start) {
  clearTable();
  table_.model.start(start);
  table_.views.pot.setAmount(start.totalPot);
  table_.views.clock.start(std::max(1, start.leftTime) - 1);
  qv().sound.playSound(Audio::HILO_DING);
  qv().sound.playSound(Audio::HUNDRED_START_BET);
  scene_.add<room::Banner>({.at = fromCentre({}), .z = kOverlayZ}, kStartBanner, room::Banner::Entrance::pop);
  table_.showChips();
}

void HundredRoomController::onBetReply(const messages::BetReply& reply) {
  table_.model.ownBet(reply);
  if (reply.ret != 0) return;
  table_.showBet(reply.regionId, ownUid(), reply.betAmount, true);
  table_.showOwnBalance(reply.money);
  table_.showTexts();
  table_.showChips();
}

void HundredRoomController::onSeatedBet(const messages::SeatedBet& bet) {
  table_.model.seatedBet(bet, ownUid());
  table_.showBet(bet.regionId, bet.uid, bet.betAmount, true);
  table_.views.seats.updateMoney(bet.uid, bet.money);
  table_.showTexts();
  table_.showChips();
}

void HundredRoomController::onCrowdBet(const messages::CrowdBet& bet) {
  table_.model.crowdBet(bet);
  table_.showBet(bet.regionId, kCrowdUid, bet.betAmount, true);
  table_.showTexts();
  table_.showChips();
}

// --- News ----------------------------------------------------------------------------------------------------

void HundredRoomController::onPlayerList(const messages::PlayerList& list) {
  ui::show<StandingPlayersPopup>(list.playerList);
}

void HundredRoomController::onPotInfo(const messages::PotInfo& info) { ui::show<PotPopup>(info, prize_); }

}  // namespace hundred
