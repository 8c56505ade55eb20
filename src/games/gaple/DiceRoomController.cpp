/*
 * Turns the server's messages into changes at the Gaple table. Login, start and result each have a
 * route and first wipe the former game with clearGame(). Tiles and turns go to hand_, money to
 * seatManager_ and balances, the mark to dealer_ and the pot to pot_. The dealer and the pot are
 * read from hand_.model(), so hand_ must be started or restored before they are shown.
 */
#include "games/gaple/DiceRoomController.h"

#include <algorithm>

#include "app/Events.h"
#include "app/Services.h"
#include "games/gaple/popups/VictoryPopup.h"
#include "games/gaple/views/PotView.h"
#include "room/TableBalance.h"
#include "room/turns/TurnRoomScene.h"
#include "ui/Audio.h"

namespace gaple {
namespace {

namespace wire = protocol::gaple;
using room::ownUid;

constexpr Vec2 kAutoPlayButton{0, -268};
constexpr base::Seconds kAntesShownAfter = 1s, kBalancesShownAfter = 2s;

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
  // The own player is added apart from the others, and only with a seat: a seatId below 0 means
  // watching.
  if (reply.seatId >= 0) players.push_back({ownUid(), reply.seatId, reply.money, app::UserInfo::own()});
  return players;
}

}  // namespace

DiceRoomController::DiceRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats)
    : TurnRoomController(scene, seats, controllerOptions(), {.buttonAt = kAutoPlayButton}),
      seatManager_(seats),
      hand_(nodes, seats, clock(), balances, [this] { return isTrustShip(); }),
      dealer_(seats, nodes.topNode, BankerPosition),
      pot_(nodes.topNode.add<PotView>()) {
  addFlow(hand_);
  addFlow(dealer_);
  using Self = DiceRoomController;
  routes.to(*this, &Self::enterGame, &Self::start, &Self::onResult);
  // Once the hands are shown, play has ended: the result stands, whoever leaves, so leaving asks nothing more.
  routes.on([this](const wire::ShowCards&) { endGame(); });
}

void DiceRoomController::clearResultAnim() {
  while (auto* popup = qv().popups.find<VictoryPopup>()) qv().popups.removePopup(*popup);
}

void DiceRoomController::onSatDown(int uid, room::SeatView& view) {
  TurnRoomController::onSatDown(uid, view);
  if (uid == ownUid()) seatManager_.cancelAmounts();
}

void DiceRoomController::enterGame(const wire::LoginReply& reply) {
  clearGame();
  seatManager_.cancelAmounts();
  dealer_.hide();
  // A refused login stops here, with the old game cleared but no seats restored from the reply.
  if (!acceptTurnLogin(reply.ret, reply.level)) return;
  pot_.setBetTx(reply.preBet);
  seatManager_.restore(playersOf(reply));
  // Games may have ended while the player was away.
  if (seatManager_.isSelfSeated()) seatManager_.updateMoney(ownUid(), reply.money);
  if (reply.tstatus == wire::kPlaying) restoreGame(reply);
}

void DiceRoomController::restoreGame(const wire::LoginReply& snapshot) {
  // The table may be playing while this player is not in the game, so the own state is checked
  // apart from tstatus. Without a hand of one's own, the wait tip is shown.
  const bool dealtIn = snapshot.state == wire::kPlaying;
  beginGame(dealtIn);
  if (!dealtIn) showWait();
  for (const wire::Player& user : snapshot.users) seatManager_.setWaiting(user.uid, user.state != wire::kPlaying);

  hand_.restore(snapshot);
  dealer_.show(hand_.model().dealerUid());
  pot_.setPotTx(hand_.model().pot());
  // Nobody may be at the acting seat, and then no turn is started.
  if (const auto* mover = seatManager_.findAt(snapshot.actionSeatId)) hand_.takeTurn(mover->uid, snapshot.time);
}

void DiceRoomController::start(const wire::Start& start) {
  clearGame();
  std::vector<int> uids;
  // A list longer than UserNum is cut to its first UserNum entries. The loop below uses
  // uids.size() to make the same cut.
  for (const wire::Ante& ante : std::span(start.users).first(std::min<std::size_t>(start.users.size(), UserNum))) {
    uids.push_back(ante.uid);
  }
  hand_.start(start, uids);
  beginGame(std::ranges::count(start.users, ownUid(), &wire::Ante::uid) > 0);
  // A balance still pending from the last result would otherwise overwrite the newer amount set on
  // the next line.
  balances.drop(ownUid());
  seatManager_.updateMoney(ownUid(), start.money);
  dealer_.show(hand_.model().dealerUid());

  for (const wire::Ante& ante : std::span(start.users).first(uids.size())) {
    seatManager_.playSendChipAnim(ante.uid);
    balances.drop(ante.uid);  // the last result's would land after this one
    balances.showAfter(kAntesShownAfter, ante.uid, ante.money);
  }
  // The pot fills when the antes' balances change, one second in. clearGame() empties startSteps_,
  // so a step left over cannot fill the pot of a game already cleared.
  startSteps_.delayCall(kAntesShownAfter, [this] { pot_.setPotTx(hand_.model().pot()); });
  hand_.deal();
}

void DiceRoomController::onResult(const wire::Result& result) {
  clearGame();
  endGame();
  // 0 stands for no winner, and then the popup and its sound are left out. With outcomes of 300,
  // -100 and -200 the first player wins; at a rate above 1 the other two also get passAnim towards
  // the winner.
  int winner = 0;
  for (const wire::Outcome& outcome : result.users) {
    if (outcome.gamemoney > 0) winner = outcome.uid;
  }
  if (winner != 0) {
    closePlayerCards();
    // Closes a popup still open from an earlier result, so that two do not stack.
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

void DiceRoomController::clearGame() {
  startSteps_.clearAll();
  hand_.clear();
  dealer_.forget();
  pot_.setPotTx(0);
}

}  // namespace gaple
