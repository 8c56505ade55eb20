#include "games/gaple/DiceRoomController.h"

#include <algorithm>

#include "app/Services.h"
#include "app/Umeng.h"
#include "games/gaple/popups/Lewat.h"
#include "games/gaple/popups/VictoryPopup.h"
#include "games/gaple/views/PotView.h"
#include "games/gaple/views/RestTiles.h"
#include "room/TableBalance.h"
#include "room/turns/DealerMark.h"
#include "room/turns/TurnRoomScene.h"
#include "ui/Audio.h"

namespace gaple {
namespace {

namespace wire = protocol::gaple;
using room::ownUid;

constexpr Vec2 kAutoPlayButton{0, -268};
constexpr base::Seconds kAntesShownAfter = 1s, kDealAfter = 2s, kBalancesShownAfter = 2s;
constexpr std::pair<int, std::string_view> kRefusalEvents[] = {
    {-1, app::KGapleOutOfCard1}, {-3, app::KGapleOutOfCard3}, {-5, app::KGapleOutOfCard5}};

room::ControllerOptions controllerOptions() {
  return {.roundEnd = wire::Result::kCommand,
          .alsoKept = {protocol::AutoPlay::kCommand},
          .roomUpdate = app::events::GAPLE_ROOM_UPDATE,
          .asksSlotConfig = true,
          .tellsIdleStand = false};
}

std::vector<room::SeatedPlayer> playersOf(const wire::LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const wire::Player& user : reply.users) {
    players.push_back({user.uid, user.seatId, user.money, app::UserInfo::parse(user.userinfo)});
  }
  if (reply.seatId >= 0) players.push_back({ownUid(), reply.seatId, reply.money, app::UserInfo::own()});
  return players;
}

void closePassPopup() { qv().bus.pushEvent(app::events::GAPLE_LEWAT, app::events::Lewat::passEnded); }

}  // namespace

DiceRoomController::DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats)
    : TurnRoomController(scene, seats, controllerOptions(), kAutoPlayButton),
      seatManager_(seats),
      bottomManager_(nodes, model_, seats),
      pot_(nodes.topNode.add<PotView>()),
      dealerMark_(nodes.topNode.add<room::DealerMark>()),
      restTiles_(nodes.showcardNode.add<RestTiles>()) {
  using Self = DiceRoomController;
  routes.to(*this, &Self::enterGame, &Self::start, &Self::onDealerTurn, &Self::onTurn, &Self::onPlayReply,
            &Self::onPlayed, &Self::onPassReply, &Self::onPassPaid, &Self::onShowCards, &Self::onResult);
}

void DiceRoomController::clearResultAnim() {
  while (auto* popup = qv().popups.find<VictoryPopup>()) qv().popups.removePopup(*popup);
}

void DiceRoomController::onSatDown(int uid, room::SeatView& view) {
  TurnRoomController::onSatDown(uid, view);
  if (uid != ownUid()) return;
  // The table has turned.
  seatManager_.cancelAmounts();
  seatManager_.showHandCards(model_);
  restTiles_.clearRestCard();
  dealerMark_.hideBanker();
  showBanker();
}

void DiceRoomController::onStoodUp(int uid) {
  model_.removePlayer(uid);
  bottomManager_.showPlayable();
  if (uid == ownUid()) closePassPopup();
  TurnRoomController::onStoodUp(uid);
}

void DiceRoomController::enterGame(const wire::LoginReply& reply) {
  clearGame();
  seatManager_.cancelAmounts();
  dealerMark_.hideBanker();
  if (!acceptTurnLogin(reply.ret, reply.level)) return;
  pot_.setBetTx(reply.preBet);
  seatManager_.restore(playersOf(reply));
  // Games may have ended while the player was away.
  if (seatManager_.isSelfSeated()) seatManager_.updateMoney(ownUid(), reply.money);
  if (reply.tstatus == wire::kPlaying) restoreGame(reply);
}

void DiceRoomController::restoreGame(const wire::LoginReply& snapshot) {
  const bool dealtIn = snapshot.state == wire::kPlaying;
  beginGame(dealtIn);
  if (!dealtIn) showWait();
  for (const wire::Player& user : snapshot.users) seatManager_.setWaiting(user.uid, user.state != wire::kPlaying);

  model_.restore(snapshot);
  bottomManager_.restore();
  seatManager_.showHandCards(model_);
  showBanker();
  pot_.setPotTx(model_.pot());
  if (const auto* mover = seatManager_.findAt(snapshot.actionSeatId)) userAction(mover->uid, snapshot.time);
}

void DiceRoomController::start(const wire::Start& start) {
  clearGame();
  model_.start(start);
  beginGame(std::ranges::count(start.users, ownUid(), &wire::Ante::uid) > 0);
  balances.drop(ownUid());
  seatManager_.updateMoney(ownUid(), start.money);
  showBanker();

  std::vector<int> uids;
  for (const wire::Ante& ante : std::span(start.users).first(std::min<std::size_t>(start.users.size(), UserNum))) {
    uids.push_back(ante.uid);
    seatManager_.playSendChipAnim(ante.uid);
    balances.drop(ante.uid);  // the last result's would land after this one
    balances.showAfter(kAntesShownAfter, ante.uid, ante.money);
  }
  bottomManager_.initCards(std::move(uids));
  startSteps_.delayCall(kAntesShownAfter, [this] { pot_.setPotTx(model_.pot()); });
  startSteps_.delayCall(kDealAfter, [this] { bottomManager_.dealerCardAnim(); });
}

void DiceRoomController::onDealerTurn(const wire::DealerTurn& turn) {
  model_.openWith(turn.uid);
  bottomManager_.beginTurn();
  startTurn(turn.uid, turn.time);
}

void DiceRoomController::onTurn(const wire::Turn& turn) { userAction(turn.uid, turn.time); }

void DiceRoomController::userAction(int uid, int seconds) {
  model_.turnOf(uid);
  bottomManager_.beginTurn();
  closePassPopup();
  checkLewat();
  if (model_.isSelfAction()) qv().sound.playSound(Audio::GAPLE_NOTICE);
  startTurn(uid, seconds);
}

void DiceRoomController::checkLewat() {
  if (isTrustShip() || !model_.mustPass()) return;
  qv().popups.removeAllPopup();
  ui::show<Lewat>();
}

void DiceRoomController::onPlayReply(const wire::PlayReply& reply) {
  if (reply.ret == 0) endTurn();
  for (const auto& [ret, event] : kRefusalEvents) {
    if (reply.ret == ret) qv().umeng.report(event);
  }
}

void DiceRoomController::onPlayed(const wire::Played& played) {
  const auto laid = model_.play(played);
  finishTurn();
  seatManager_.showHandCard(played.uid, played.leaveNum);
  if (laid) {
    bottomManager_.lay(*laid);
  } else {
    bottomManager_.checkMyPoker();
  }
}

void DiceRoomController::onPassReply(const wire::PassReply& reply) {
  if (reply.ret == 0) finishTurn();
}

void DiceRoomController::onPassPaid(const wire::PassPaid& pass) {
  finishTurn();
  seatManager_.playPass(pass.uid);
  seatManager_.passAnim(pass.uid, pass.touid);
  seatManager_.showPassIncome(pass.touid, pass.winmoney);
  balances.showAfter(kBalancesShownAfter, pass.uid, pass.money);
  balances.showAfter(kBalancesShownAfter, pass.touid, pass.tomoney);
}

void DiceRoomController::finishTurn() {
  model_.turnOf(0);
  bottomManager_.showPlayable();
  closePassPopup();
  endTurn();
}

void DiceRoomController::onShowCards(const wire::ShowCards& shown) {
  finishTurn();
  if (shown.ret == wire::ShowCards::kWentOut && shown.rate > 1) bottomManager_.showCardRate(shown.rate);
  if (shown.ret == wire::ShowCards::kBlocked) showBlockedHands(shown.users);
}

void DiceRoomController::showBlockedHands(const std::vector<wire::Hand>& hands) {
  seatManager_.hideHandCards();
  bottomManager_.fadeChain();
  restTiles_.clearRestCard();
  for (const room::SeatedPlayer& player : seatManager_.players()) {
    const auto hand = std::ranges::find(hands, player.uid, &wire::Hand::uid);
    if (hand == hands.end()) continue;
    const auto tiles = rules::dominoesOf(hand->cards);
    if (player.uid == ownUid()) {
      restTiles_.showMyRestCard(static_cast<int>(model_.hand().size()), rules::pipTotal(tiles));
    } else {
      restTiles_.showRestCard(seatManager_.viewOf(player.uid)->place(), tiles);
    }
  }
  qv().tips.showTopTip(poker::text("GAPLE", "DEAD_END"));
}

void DiceRoomController::onResult(const wire::Result& result) {
  clearGame();
  endGame();
  int winner = 0;
  for (const wire::Outcome& outcome : result.users) {
    if (outcome.gamemoney > 0) winner = outcome.uid;
  }
  if (winner != 0) {
    closePlayerCards();
    clearResultAnim();
    ui::show<VictoryPopup>(result.rate);
    qv().sound.playSound(Audio::GAPLE_GAME_OVER);
  }
  for (const wire::Outcome& outcome : result.users) {
    seatManager_.gameResultAnim(outcome.uid, outcome.gamemoney);
    if (outcome.gamemoney <= 0 && result.rate > 1) seatManager_.passAnim(outcome.uid, winner);
    balances.showAfter(kBalancesShownAfter, outcome.uid, outcome.money);
  }
}

void DiceRoomController::showBanker() {
  if (const auto* view = seatManager_.viewOf(model_.dealerUid())) dealerMark_.showBanker(BankerPosition(view->place()));
}

void DiceRoomController::clearGame() {
  startSteps_.clearAll();
  model_.clear();
  bottomManager_.reset();
  restTiles_.clearRestCard();
  seatManager_.hideHandCards();
  pot_.setPotTx(0);
  finishTurn();
}

}  // namespace gaple
