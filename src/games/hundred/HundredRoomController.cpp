#include "games/hundred/HundredRoomController.h"

#include <algorithm>
#include <limits>

#include "app/Catalogues.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/UserInfo.h"
#include "app/net/GameSocket.h"
#include "core/Services.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "games/hundred/Payouts.h"
#include "games/hundred/views/ChipBar.h"
#include "games/hundred/views/Heaps.h"
#include "games/hundred/views/Jackpot.h"
#include "games/hundred/views/PotButton.h"
#include "games/hundred/views/RegionLayer.h"
#include "games/hundred/views/StandingPlayers.h"
#include "games/hundred/views/TableChips.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/anim/Banner.h"
#include "room/anim/ResultOverlay.h"
#include "room/banker/DealerButton.h"
#include "room/table/BettingClock.h"
#include "room/table/HouseBanker.h"
#include "room/table/WaitNotice.h"
#include "ui/Audio.h"
#include "ui/Panel.h"
#include "ui/TopTipManager.h"

namespace hundred {
namespace {

namespace messages = protocol::hundred;
using room::ownUid;

constexpr int kBettingWithBets = 1, kWaiting = 3;
constexpr int kQueueFull = 4;
constexpr base::Seconds kSettled = TableChips::kPaysAfter + TableChips::kHomeAfter + TableChips::kClearedAfter;
constexpr base::Seconds kNobodyBet = 2s, kOwnResultShown = 4s, kJackpotShown = 2.9s;
// A seat's rising amount starts above it, towards the middle, so that it stays on the screen.
constexpr Vec2 kAmountRise{70, 40};
constexpr int kOverlayZ = 90;
constexpr std::string_view kStartBanner = "platform/image/hundredroom/start_bet.png",
                           kEndBanner = "platform/image/hundredroom/end_bet.png";
constexpr std::int64_t kTipFaces[] = {10, 100, 1'000, 10'000, 100'000};

std::vector<std::int64_t> chipsOf(const app::RoomLevel& row) {
  std::vector<std::int64_t> chips;
  const base::Json& cells = row["chips"];
  for (std::size_t n = 0; n < cells.size(); ++n) chips.push_back(std::max<std::int64_t>(0, cells[n].asInt64()));
  return chips;
}

}  // namespace

HundredRoomController::HundredRoomController(room::RoomScene& scene, const Views& views)
    : RoomController(scene, views.seats,
                     {.roundEnd = protocol::SVR_HUNDRED_BROADCAST_GAME_OVER,
                      .alsoKept = {protocol::SVR_HUNDRED_BROADCAST_BANKER},
                      .roomUpdate = app::events::DICE_ROOM_UPDATE,
                      .family = room::families::dice()}),
      scene_(scene),
      views_(views) {
  using Self = HundredRoomController;
  routes.watch([this](const protocol::Packet& packet) {
    if (const auto* sat = packet.as<protocol::SatDown>()) watchBankerSeat(*sat);
    if (const auto* money = packet.as<protocol::RefreshMoneyUid>(); money && money->uid == ownUid()) {
      views_.ownFigure.setAmount(room::inTableCurrency(money->money, money->gold));
    }
  });
  routes.to(*this, &Self::enterGame, &Self::onStart, &Self::onBetReply, &Self::onSeatedBet, &Self::onCrowdBet,
            &Self::onGameOver, &Self::onBankerChanged, &Self::onGrabReply, &Self::onQuitReply, &Self::onQueue,
            &Self::onTipped, &Self::onPotInfo, &Self::onPlayerList);
  model_.setChips(chips_);
}

// --- Taps --------------------------------------------------------------------------------------------------------

void HundredRoomController::tapRegion(int regionId) {
  if (room::tableBalance() <= 0) return;
  if (model_.isLimitReached()) return qv().tips.showTopTip(poker::text("HILO", "BET_LIMIT"));
  const auto amount = model_.betToSend(ownUid());
  if (!amount) return;
  // The chips show when the server takes the bet; a gold room's chips go in hundredths, as its row has them.
  qv().socket.send(messages::Bet{ownUid(), regionId, *amount});
}

void HundredRoomController::chooseChip(int button) {
  model_.chooseChip(button);
  showChips();
}

void HundredRoomController::tip() {
  if (chips_.size() >= 3) qv().socket.send(protocol::Tip{ownUid(), chips_[2]});
}

void HundredRoomController::askForPot() { qv().socket.send(messages::GetPotInfo{ownUid()}); }

void HundredRoomController::askForCrowd() { qv().socket.send(messages::GetPlayerList{ownUid()}); }

// --- Seats -------------------------------------------------------------------------------------------------------

void HundredRoomController::onSatDown(int uid, room::SeatView&) {
  views_.seats.setWaiting(uid, false);
  if (uid == ownUid() && !model_.isOwnBanker(uid)) views_.bankButton.setState(room::DealerState::free);
  showBankerPlace();
}

void HundredRoomController::onStoodUp(int uid) {
  if (uid == ownUid()) {
    views_.bankButton.setState(room::DealerState::free);
    if (model_.isOwnBanker(uid)) model_.changeBanker(kHouse);
  }
  showBankerPlace();
}

// The house sits in the banker's seat as uid 0, which no seat view takes: its figure stands there instead.
void HundredRoomController::watchBankerSeat(const protocol::SatDown& sat) {
  if (sat.seatId != kBankerSeat) return;
  views_.banker.showHouse(sat.uid == kHouse);
}

void HundredRoomController::showBankerPlace() {
  room::SeatView* bankerSeat = views_.seats.viewAt(kBankerSeat);
  if (bankerSeat) bankerSeat->setVisible(bankerSeat->uid() != 0);
  const bool banks = model_.isOwnBanker(ownUid());
  views_.bar.setVisible(!banks);
  views_.ownFigure.setVisible(!banks);
}

// --- The login ---------------------------------------------------------------------------------------------------

void HundredRoomController::enterGame(const messages::LoginReply& reply) {
  finishPendingGame();
  views_.chips.clear();
  views_.heaps.clear();
  views_.regions.reset();
  views_.clock.stop();
  views_.waiting.hide();
  if (!acceptLogin(reply.ret, reply.level)) return;
  readRoom(reply.level);
  model_.restore(reply, ownUid());
  std::vector<room::SeatedPlayer> players;
  for (const messages::Player& player : reply.sitPlayers) {
    if (player.uid == kHouse) continue;
    const auto info = player.uid == ownUid() ? app::UserInfo::own() : app::UserInfo::parse(player.userinfo);
    players.push_back({player.uid, player.seatId, player.money, info});
  }
  views_.seats.restore(players, scene_.takeReentry() ? room::Motion::instant : room::Motion::animated);
  const bool house = std::ranges::any_of(reply.sitPlayers, [](const messages::Player& player) {
    return player.seatId == kBankerSeat && player.uid == kHouse;
  });
  views_.banker.showHouse(house || reply.dealerUid == kHouse);
  showOwnBalance(model_.ownBalance());
  views_.bankButton.setState(model_.isOwnBanker(ownUid()) ? room::DealerState::dealing
                             : reply.isQueue == 1         ? room::DealerState::queued
                                                          : room::DealerState::free);
  showBankerPlace();
  if (model_.canBet()) views_.clock.start(std::max(1, reply.leftTime) - 1);
  if (reply.tableStatus == kBettingWithBets) {
    for (int region = 1; region <= kRegions; ++region) {
      showBet(region, ownUid(), model_.ownOn(region), false);
      showBet(region, kCrowdUid, model_.totalOn(region) - model_.ownOn(region), false);
    }
  }
  if (reply.tableStatus == kWaiting) views_.waiting.show();
  showTexts();
  views_.pot.setAmount(model_.pot());
  showChips();
}

// The level's row gives the chips, the banker's limit and the jackpot's prize table; without one the last row read
// stays.
void HundredRoomController::readRoom(int level) {
  const auto rooms = app::catalogues::roomList();
  const auto row = rooms ? rooms->find(qv().app.gameId, level) : std::nullopt;
  if (!row) return;
  if (auto chips = chipsOf(*row); chips.size() == rules::kHundredChips) chips_ = std::move(chips);
  dealLimit_ = (*row)["deallimit"].asInt64();
  prize_ = (*row)["prize"].asString();
  model_.setChips(chips_);
  views_.bar.setChips(chips_);
}

// --- A round -----------------------------------------------------------------------------------------------------

void HundredRoomController::onStart(const messages::Start& start) {
  finishPendingGame();
  clearOwnResult();
  views_.waiting.hide();
  views_.heaps.clear();
  views_.chips.clear();
  views_.regions.reset();
  model_.start(start);
  views_.pot.setAmount(start.totalPot);
  views_.clock.start(std::max(1, start.leftTime) - 1);
  qv().sound.playSound(Audio::HILO_DING);
  qv().sound.playSound(Audio::HUNDRED_START_BET);
  scene_.add<room::Banner>({.at = fromCentre({}), .z = kOverlayZ}, kStartBanner, room::Banner::Entrance::pop);
  showChips();
}

void HundredRoomController::onBetReply(const messages::BetReply& reply) {
  model_.ownBet(reply);
  if (reply.ret != 0) return;
  showBet(reply.regionId, ownUid(), reply.betAmount, true);
  showOwnBalance(reply.money);
  showTexts();
  showChips();
}

void HundredRoomController::onSeatedBet(const messages::SeatedBet& bet) {
  model_.seatedBet(bet, ownUid());
  showBet(bet.regionId, bet.uid, bet.betAmount, true);
  views_.seats.updateMoney(bet.uid, bet.money);
  showTexts();
  showChips();
}

void HundredRoomController::onCrowdBet(const messages::CrowdBet& bet) {
  model_.crowdBet(bet);
  showBet(bet.regionId, kCrowdUid, bet.betAmount, true);
  showTexts();
  showChips();
}

void HundredRoomController::onGameOver(const messages::GameOver& over) {
  finishPendingGame();
  model_.gameOver(over, ownUid());
  views_.clock.stop();
  pending_ = over;
  qv().sound.playSound(Audio::HUNDRED_END_BET);
  scene_.add<room::Banner>({.at = fromCentre({}), .z = kOverlayZ}, kEndBanner, room::Banner::Entrance::pop);
  roundTimers_.delayCall(room::Banner::kShown, [this] { deal(); });
  showChips();
}

void HundredRoomController::deal() {
  if (!pending_) return;
  views_.heaps.deal(pending_->dealCardInfo);
  roundTimers_.delayCall(Heaps::kDealt + Heaps::kLastTurned, [this] { settle(); });
}

void HundredRoomController::settle() {
  if (!pending_ || pending_->users.empty()) return;
  if (views_.chips.chipCount() == 0) {
    pending_.reset();
    roundTimers_.delayCall(kNobodyBet, [this] { waitForNextGame(); });
    return;
  }
  std::array<bool, kRegions> won{};
  for (const messages::Heap& heap : pending_->dealCardInfo) {
    if (heap.regionId >= 1 && heap.regionId <= kRegions) won[heap.regionId - 1] = heap.isWin == 1;
  }
  views_.chips.settle(won, payoutsOf(*pending_, ownUid()), chips_, [this](int uid) { return placeOf(uid); });
  roundTimers_.delayCall(TableChips::kPaysAfter + TableChips::kHomeAfter, [this] { views_.regions.reset(); });
  roundTimers_.delayCall(kSettled, [this] { finish(true); });
}

void HundredRoomController::finish(bool animated) {
  if (!pending_) return;
  const messages::GameOver over = *std::exchange(pending_, std::nullopt);
  std::optional<std::int64_t> ownNet;
  for (const messages::Outcome& outcome : over.users) {
    if (outcome.uid == ownUid()) {
      ownNet = outcome.deltaMoney;
      showOwnBalance(outcome.money);
      continue;
    }
    const room::SeatView* seat = views_.seats.viewOf(outcome.uid);
    if (animated && seat && outcome.deltaMoney != 0) {
      const bool onTheRight = seat->pointAt().x > fromCentre({}).x;
      const Vec2 rise{onTheRight ? -kAmountRise.x : kAmountRise.x, kAmountRise.y};
      scene_.effects().playAddMoney(outcome.deltaMoney, seat->pointAt() + rise);
    }
    views_.seats.updateMoney(outcome.uid, outcome.money);
  }
  if (over.isNoSeatPlayer == 1 && over.own) {
    ownNet = over.own->deltaMoney;
    showOwnBalance(over.own->money);
  }
  if (!animated) return;
  const bool jackpot = over.isPotPrize == 1;
  const auto afterwards = [this, over, jackpot] {
    if (jackpot) return showJackpot(over);
    waitForNextGame();
  };
  if (!ownNet) return afterwards();
  views_.heaps.clear();
  views_.regions.reset();
  showOwnResult(*ownNet);
  pendingAfterOverlay_ = afterwards;
}

void HundredRoomController::showOwnResult(std::int64_t net) {
  using Kind = room::ResultOverlay::Kind;
  // Every amount that can be shown can also be negated.
  net = std::max(net, -std::numeric_limits<std::int64_t>::max());
  overlayChain_.renewLifetime();
  // The overlay's closing goes on with the game, unless the room cleared it or went.
  const base::Owner chain = overlayChain_;
  const room::ResultOverlay::Options options{.kind = net > 0 ? Kind::win : Kind::loss,
                                             .amount = (net > 0 ? "+" : "-") + room::amountText(net > 0 ? net : -net),
                                             .onClosed = [this, chain] {
                                               if (chain.alive()) afterOwnResult();
                                             }};
  overlay_ = views_.overlays.add<room::ResultOverlay>({.z = kOverlayZ, .name = "hundred.overlay"}, options);
  overlayTimers_.delayCall(kOwnResultShown, [this] { overlay_.remove(); });
}

void HundredRoomController::afterOwnResult() {
  if (auto next = std::exchange(pendingAfterOverlay_, nullptr)) next();
}

void HundredRoomController::clearOwnResult() {
  overlayChain_.renewLifetime();
  pendingAfterOverlay_ = nullptr;
  overlayTimers_.clearAll();
  overlay_.remove();
  jackpotTimers_.clearAll();
  jackpot_.remove();
}

void HundredRoomController::showJackpot(const messages::GameOver& over) {
  jackpot_ = views_.overlays.add<JackpotWon>({.at = fromCentre({}), .z = kOverlayZ}, over);
  jackpotTimers_.delayCall(kJackpotShown, [this] {
    jackpot_.remove();
    waitForNextGame();
  });
}

void HundredRoomController::waitForNextGame() {
  views_.heaps.clear();
  views_.regions.reset();
  views_.pot.setAmount(model_.pot());
  if (!model_.canBet() && !model_.isLimitReached()) views_.waiting.show();
}

void HundredRoomController::finishPendingGame() {
  clearOwnResult();
  if (!pending_) return;
  roundTimers_.clearAll();
  views_.heaps.clear();
  views_.chips.clear();
  views_.regions.reset();
  finish(false);
}

// --- Drawing -----------------------------------------------------------------------------------------------------

void HundredRoomController::showBet(int regionId, int uid, std::int64_t amount, bool animated) {
  if (amount <= 0) return;
  Vec2 from = fromCentre({});
  if (uid == ownUid()) {
    from = views_.bar.selectedPoint();
  } else if (const auto place = placeOf(uid)) {
    from = *place;
  }
  views_.chips.place(regionId, uid, amount, from, chips_,
                     animated ? TableChips::Motion::animated : TableChips::Motion::still);
}

void HundredRoomController::showTexts() {
  for (int region = 1; region <= kRegions; ++region) {
    views_.regions.showOwn(region, model_.ownOn(region));
    views_.regions.showTotal(region, model_.totalOn(region));
  }
}

void HundredRoomController::showChips() { views_.bar.show(model_.chipChoice()); }

void HundredRoomController::showOwnBalance(std::int64_t balance) {
  model_.setOwnBalance(balance);
  room::setTableBalance(balance);
  views_.seats.updateMoney(ownUid(), balance);
  views_.ownFigure.setAmount(balance);
}

std::optional<Vec2> HundredRoomController::placeOf(int uid) const {
  if (uid == ownUid()) return views_.ownFigure.pointAt();
  if (uid == kCrowdUid) return crowdPoint();
  if (const room::SeatView* seat = views_.seats.viewOf(uid)) return seat->pointAt();
  return std::nullopt;
}

// --- The bank, tips and news ---------------------------------------------------------------------------------

void HundredRoomController::onBankerChanged(const protocol::banker::Changed& changed) {
  model_.changeBanker(changed.uid);
  if (changed.uid == ownUid()) views_.bankButton.setState(room::DealerState::dealing);
  showBankerPlace();
  showChips();
}

void HundredRoomController::onGrabReply(const protocol::banker::GrabReply& reply) {
  if (reply.ret == kQueueFull) return qv().tips.showTopTip(poker::text("HUNDRED", "DQUEUE_NUM_LIMIT"));
  views_.bankButton.onGrabReply(reply.ret);
}

void HundredRoomController::onQuitReply(const protocol::banker::QuitReply& reply) {
  constexpr std::string_view kKeys[] = {"NOT_BE_DEALER_SUCCESS", "NOT_BE_DEALER_FAIL", "NOT_BE_DEALER_DEALERING"};
  if (reply.ret >= 0 && reply.ret < static_cast<int>(std::size(kKeys))) {
    qv().tips.showTopTip(poker::text("POKDENG", kKeys[reply.ret]));
  }
}

void HundredRoomController::onQueue(const protocol::banker::Queue& queue) { views_.bankButton.showQueue(queue.users); }

void HundredRoomController::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  if (std::ranges::count(kTipFaces, tipped.tips) > 0) {
    views_.banker.tipped(placeOf(tipped.uid).value_or(crowdPoint()))
        .add<room::Sprite>({}, base::fill("#hundred_chip_%s.png", tipped.tips));
  }
  if (tipped.uid == ownUid()) return showOwnBalance(tipped.money);
  views_.seats.updateMoney(tipped.uid, tipped.money);
}

void HundredRoomController::onPlayerList(const messages::PlayerList& list) {
  ui::show<StandingPlayersPopup>(list.playerList);
}

void HundredRoomController::onPotInfo(const messages::PotInfo& info) { ui::show<PotPopup>(info, prize_); }

}  // namespace hundred
