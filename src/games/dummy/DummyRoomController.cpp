/*
 * Takes the packets about seating, readiness and the start and end of a game, and brings the
 * model, the seats, the play flow and the ready dial into step. Handlers change model_ first,
 * because seats_.showFrom(), play_ and showReady() read it. Play within a game is left to play_,
 * which is added as a flow and shares the same model. Most handlers end with showReady(), which
 * works out afresh whether the ready button belongs on the screen.
 */
#include "games/dummy/DummyRoomController.h"

#include "app/Catalogues.h"
#include "app/Const.h"
#include "app/Events.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "games/dummy/DummyRes.h"
#include "games/dummy/popups/Popups.h"
#include "lobby/Levels.h"
#include "room/TableBalance.h"
#include "room/turns/ReadyCountdown.h"
#include "room/turns/SeatEffects.h"
#include "room/turns/TrustShip.h"
#include "room/turns/TurnRoomScene.h"
#include "ui/PopupManager.h"

namespace dummy {
namespace {

namespace wire = protocol::dummy;
using room::ownUid;

// The robot that ends auto play stands below the middle of the mask.
constexpr room::CoverLook kCover{.buttonAt = {0, -262}, .button = DummyRes::robot, .shade = DummyRes::room_mask};
// Offsets from the screen's centre; at a gold table the bet stands 80 further left, at 270 instead
// of 350.
constexpr Vec2 kBetAt{350, 52}, kGoldBetAt{270, 52};
constexpr engine::LabelStyle kBetStyle{.size = 23, .color = {0, 0, 0}};
constexpr float kBetOpacity = 77;

room::ControllerOptions controllerOptions() {
  room::Family family = room::families::cardRoom();
  return {.roundEnd = wire::GameOver::kCommand,
          .alsoKept = {wire::LoginReply::kCommand, wire::ReadyReply::kCommand, protocol::SitReply::kCommand,
                       protocol::SelfStood::kCommand, protocol::PlayerLeft::kCommand, protocol::ServerStop::kCommand,
                       protocol::AutoPlay::kCommand},
          .keepsLastRoundEnd = true,
          .roomUpdate = app::events::DUMMY_ROOM_UPDATE,
          .family = family,
          .asksSlotConfig = true};
}

// The own player's details come from the app's own user data, and the other players' are parsed
// from the text in the reply. Money and gold are reduced to the one amount that the table plays
// for.
std::vector<room::SeatedPlayer> playersOf(const wire::LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const wire::Player& user : reply.users) {
    const bool own = user.uid == ownUid();
    players.push_back({user.uid, user.seatId, room::inTableCurrency(user.money, user.gold),
                       own ? app::UserInfo::own() : app::UserInfo::parse(user.userinfo)});
  }
  return players;
}

}  // namespace

// play_ is given model_ by reference and uses it for its whole life, so model_ must stay declared
// before play_ in the class.
DummyRoomController::DummyRoomController(room::TurnRoomScene& scene, const TableNodes& nodes, SeatManager& seats)
    : TurnRoomController(scene, seats, controllerOptions(), kCover),
      scene_(scene),
      nodes_(nodes),
      seats_(seats),
      play_(*this, model_, nodes, seats, clock()),
      dial_(nodes.buttonNode),
      bet_(nodes.roomNode.add<Label>(
          {.at = engine::screen().center() + (room::isGoldRoom() ? kGoldBetAt : kBetAt), .name = "dummy.bet"}, "",
          kBetStyle)) {
  bet_.setOpacity(kBetOpacity);
  routes.watch([this](const protocol::Packet& packet) { watch(packet); });
  addFlow(play_);
  using Self = DummyRoomController;
  routes.to(*this, &Self::onLogin, &Self::onReadyReply, &Self::onPlayerReady, &Self::onStart, &Self::onGameOver,
            &Self::onWinTimes);
}

// Who sits where, for the model; the room's own handlers draw the seats.
void DummyRoomController::watch(const protocol::Packet& packet) {
  // as() gives null for a packet of another type, so one packet normally passes just one of these
  // tests. The replies to the own requests count only with ret 0; a refused sit or stand leaves
  // the model alone.
  if (const auto* sat = packet.as<protocol::SatDown>()) model_.sat(sat->uid, sat->seatId, sat->state);
  if (const auto* reply = packet.as<protocol::SitReply>(); reply && reply->ret == 0) {
    // USER_SEAT is the state that showReady() asks for, so a player who has just sat down can be
    // offered the ready button.
    model_.sat(ownUid(), reply->seatId, TableModel::USER_SEAT);
  }
  if (const auto* stood = packet.as<protocol::StoodUp>()) model_.stood(stood->uid);
  if (const auto* left = packet.as<protocol::PlayerLeft>()) model_.stood(left->uid);
  if (const auto* stood = packet.as<protocol::SelfStood>(); stood && stood->ret == 0) model_.stood(ownUid());
}

void DummyRoomController::onAutoPlayChanged() {
  // The flow stops offering its buttons while auto play is on. The cover is armed afterwards,
  // which does nothing once auto play is off.
  play_.setAutoPlay(isTrustShip());
  armCover();
}

// Any touch of the cover, in every phase, asks to take the table back; the cover stays until the server agrees.
void DummyRoomController::armCover() {
  auto* cover = isTrustShip() ? qv().popups.find<room::TrustShip>() : nullptr;
  if (!cover) return;
  for (const auto& part : cover->children()) {
    // Only the child named popup.body gets the handler; if that name changes, touches there no
    // longer send the request.
    if (!part || part->name() != "popup.body") continue;
    part->setTouchHandler([](const Touch&) {
      qv().socket.send(protocol::CancelAutoPlay{ownUid()});
      return true;
    });
  }
}

void DummyRoomController::changeTableAsked() {
  dial_.stop();
  play_.showReady(false);
}

// A full table starts at once: the count-down goes.
void DummyRoomController::onSatDown(int uid, room::SeatView& view) {
  room::playSeatMove(nodes_.animNode, view.pointAt());
  // Only another player's arrival can stop the count-down here, and only once the listed players
  // fill all seats.
  if (uid != ownUid() && seats_.players().size() >= static_cast<std::size_t>(TableModel::kSeats)) {
    scene_.readyCountdown().stopTimerCountDown();
  }
  // The own seat decides at which view each seat is drawn, so melds and turn marks are laid out
  // again.
  if (uid == ownUid()) play_.redraw();
  seats_.showFrom(model_);
  showReady();
}

void DummyRoomController::onStoodUp(int uid) {
  TurnRoomController::onStoodUp(uid);
  if (uid == ownUid()) {
    // Unseated, every seat is drawn at the view of its server seat, as the melds are.
    seats_.turnHome();
    play_.redraw();
  }
  seats_.showFrom(model_);
  showReady();
}

void DummyRoomController::showReady() {
  const Seated* own = model_.player(ownUid());
  // The button needs a seated own player who has not readied yet, with no game running. The null
  // test comes first, so an own player unknown to the model simply hides it.
  play_.showReady(own && model_.isSeated() && !model_.isPlaying() && own->uState == TableModel::USER_SEAT);
}

// Falls back in steps: without a room list or without levels for this game it returns the level
// from the constants, and if no level suits the balance it takes the first in the list. The test
// for an empty list is what makes index 0 valid.
int DummyRoomController::guessLevel() const {
  const auto list = app::catalogues::roomList();
  if (!list) return qv().consts.level;
  const std::vector<app::RoomLevel> levels = list->levels(qv().app.gameId);
  if (levels.empty()) return qv().consts.level;
  return levels[lobby::firstSuiting(levels, room::tableBalance()).value_or(0)].level();
}

void DummyRoomController::onLogin(const wire::LoginReply& reply) {
  // Everything is emptied before the reply is judged, so a refused login leaves a bare table and
  // not the remains of the last one.
  model_.restore({}, ownUid());
  play_.clearTable();
  dial_.stop();
  bet_.setText("");
  if (!acceptTurnLogin(reply.ret, guessLevel())) return;
  // The model comes before play_.restore(), which takes the hand, melds and stock from it and not
  // from the reply.
  model_.restore(reply, ownUid());
  seats_.restore(playersOf(reply));
  bet_.setText(room::amountText(reply.bet));
  play_.restore(reply);
  seats_.showFrom(model_);
  restoreAutoPlay(reply.isAuto == 1);
  // The dial runs only between games, and only if the reply carries a remaining time.
  if (!model_.isPlaying() && reply.remainTime) dial_.start(*reply.remainTime);
  showReady();
}

void DummyRoomController::onReadyReply(const wire::ReadyReply& reply) {
  // After a refusal the dial runs on and the button stays, so the player can try again.
  if (reply.ret != 0) return;
  dial_.stop();
  model_.ready(ownUid());
  seats_.showFrom(model_);
  showReady();
}

void DummyRoomController::onPlayerReady(const wire::PlayerReady& ready) {
  if (ready.uid <= 0) return;
  model_.ready(ready.uid);
  seats_.showFrom(model_);
  // The own player's readiness also closes the result of the last game, which may still be open.
  if (ready.uid == ownUid()) {
    dial_.stop();
    hideResults();
  }
  showReady();
}

void DummyRoomController::onStart(const wire::GameStart& start) {
  hideResults();
  dial_.stop();
  // play_.start() draws the hand out of the model, so the model must be dealt first.
  model_.start(start);
  play_.start(start);
  beginGame(!start.mCards.empty());
  // armCover() looks for the cover among the popups and sets the handler on its body, so it has to
  // follow coverAgain().
  coverAgain();
  armCover();
  seats_.showFrom(model_);
  showReady();
}

void DummyRoomController::onGameOver(const wire::GameOver& over) {
  // Seat, first card and players are gathered before model_.gameOver() and the later steps can
  // change them; the result is shown from this copy.
  GameEnd end{.over = over, .ownSeat = model_.ownSeat(), .ownUid = ownUid(), .firstCard = model_.firstCard()};
  for (const room::SeatedPlayer& seated : seats_.players()) end.players.emplace(seated.uid, seated.info);
  endGame();
  endTurn();
  // Auto play ends with the game: the player readies for the next one, or sits it out.
  endAutoPlay();
  model_.gameOver();
  play_.gameOver();
  for (const wire::Outcome& outcome : over.users) {
    // The own outcome also becomes the balance that guessLevel() uses for the next login.
    if (outcome.uid == ownUid()) room::setTableBalance(outcome.money);
    seats_.updateMoney(outcome.uid, outcome.money);
  }
  seats_.showFrom(model_);
  // If the scene is not the current place, the model, money and seats are already up to date, but
  // neither dial nor result is started.
  if (!scene_.isCurrentPlace()) return;
  // The ready button and the dial wait behind the result.
  play_.showReady(false);
  dial_.start(over.nextGameTime);
  dial_.hide();
  // Choosing ready only sends the request; the PlayerReady packet then stops the dial and hides
  // the result. Choosing otherwise brings back the button, if showReady() allows it, and the dial.
  showResult(end, {.ready = [] { qv().socket.send(wire::Ready{ownUid()}); },
                   .notReady =
                       [this] {
                         showReady();
                         dial_.show();
                       }});
}

void DummyRoomController::onWinTimes(const wire::WinTimes& times) { seats_.broadcastWinTimes(times); }

}  // namespace dummy
