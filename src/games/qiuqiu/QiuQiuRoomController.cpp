/*
 * Runs the hands at one table for either variant, turning the server's messages into changes of
 * the seats, the felt and the table top. A hand goes from onGameStart() through the deal, the last
 * piece, the arranging where there is one, the showdown and the pots to onEnd(). hand_ holds who
 * plays and who deals, while potTotal_ and lastRaise_ feed the raise presets. Delayed steps go
 * through handTimers_ and look their player up again when they run, since the seat may have
 * emptied. clearHand() ends all of it before the next hand.
 */
#include "games/qiuqiu/QiuQiuRoomController.h"

#include <algorithm>
#include <cmath>

#include "app/Events.h"
#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/qiuqiu/DealOrder.h"
#include "games/qiuqiu/views/TableTop.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/betting/ActionBar.h"
#include "room/betting/FeltChips.h"
#include "room/betting/PreAction.h"
#include "room/table/DealerFigure.h"
#include "room/table/DealerTips.h"
#include "room/table/TableLight.h"
#include "room/table/YouWin.h"
#include "room/views/DominoView.h"
#include "room/views/PokerCard.h"
#include "ui/Audio.h"

namespace qiuqiu {
namespace {

namespace betting = protocol::betting;
namespace messages = protocol::qiuqiu;
using namespace engine::actions;
using room::ownUid;
using room::betting::saneAmount;

constexpr base::Seconds kAntesLeave = 0.5s, kFirstGap = 0.3s, kFirstFlight = 0.37s, kLastGap = 0.35s,
                        kLastFlight = 0.45s;
constexpr base::Seconds kFirstPayout = 1.5s, kPayoutGap = 1s, kCheerAfterPot = 0.7s, kLoneClear = 4s;
constexpr float kFlightScale = 0.36f, kOwnFlightGrowth = 1.7f, kMuckedOpacity = 127;
constexpr base::Seconds kMuck = 0.3s, kMuckStep = 0.01s;
constexpr Vec2 kMuckLift{0, 3};  // folded pieces end on the deck, a little above where dealt ones start

// Where a piece flies, and how large it is at either end.
struct FlightPath {
  Vec2 from, to;
  float fromScale, toScale;
};

// Where a back ease-out first reaches its end: 1 − 1.70158 / 2.70158.
constexpr float kBackOutFirstEnd = 0.370148f;

// A wait and then a flight, run as one under a back ease-out: the piece shows when the eased time passes the wait
// and lands, without the overshoot, when it first reaches the end, after 0.37 of the whole.
engine::Action easedFlight(base::Seconds wait, base::Seconds flight, const FlightPath& path,
                           std::function<void()> onShown) {
  // The third piece of a first deal has a wait of 0.6 s and a flight of 0.37 s, 0.97 s in all.
  // Under the easing it shows after about 0.16 s and lands after 0.36 s.
  const double whole = (wait + flight).count();
  return tween(base::Seconds(whole * kBackOutFirstEnd),
               [wait = wait.count(), flight = flight.count(), whole, path, onShown](Node& piece, float share) {
                 // `share` runs from 0 to 1 over the shortened tween. Scaled back, it gives the
                 // part of the whole that has passed, and the easing turns that into a moment
                 // within wait plus flight.
                 const double time = backOut(share * kBackOutFirstEnd) * whole;
                 if (time < wait) return;
                 // The piece's own visibility marks the start, so onShown runs once. The piece
                 // must therefore be hidden when the action begins.
                 if (!piece.isVisible()) {
                   piece.setVisible(true);
                   if (onShown) onShown();
                 }
                 // The clamp keeps a rounding error at the last step from carrying the piece past
                 // its end.
                 const auto way = static_cast<float>(std::clamp((time - wait) / flight, 0.0, 1.0));
                 piece.setPosition(path.from + (path.to - path.from) * way);
                 piece.setScale(std::lerp(path.fromScale, path.toScale, way));
               });
}

// The reply to the own stand-up tells the account's chips, at a gold table too, and stands the player up whatever
// its code.
room::Family family() {
  room::Family family = room::families::cardRoom();
  family.standMayBeRefused = false;
  family.standReplyInChips = true;
  return family;
}

}  // namespace

QiuQiuRoomController::QiuQiuRoomController(room::RoomScene& scene, const Variant& variant, const Context& ctx)
    : RoomController(scene, ctx.seats,
                     {.roundEnd = messages::End::kCommand,
                      .roomUpdate = app::events::QIUQIU_ROOM_UPDATE,
                      .family = family(),
                      .amount = room::SeatAmount::stack}),
      scene_(scene),
      variant_(variant),
      ctx_(ctx),
      clock_(ctx.seats, room::TurnClock::Redrawn::whole) {
  addFlow(clock_);
  addFlow(betting_);
  // The account's balances are not the stack, which is all that this table shows.
  routes.swallow<protocol::RefreshMoney>();
  using Self = QiuQiuRoomController;
  // No commands are named here: the message type in a handler's signature ties it to its message.
  routes.to(*this, &Self::enterGame, &Self::onGameStart, &Self::onDeal, &Self::onLastPiece, &Self::onActed,
            &Self::onActionReply, &Self::onSwitchStart, &Self::onSwitched, &Self::onShowdown, &Self::onPotsPaid,
            &Self::onEnd, &Self::onTipped);
  routes.swallow<messages::SwitchCardReply>();
}

room::betting::RaiseFigures QiuQiuRoomController::raiseFigures() const {
  const SeatView* own = viewOf(ownUid());
  return {.pot = potTotal_,
          .lastRaise = lastRaise_,
          .ownBet = own ? hand_.betAt(room::Seat{ctx_.seats.find(ownUid())->seatId}) : 0};
}

void QiuQiuRoomController::onSatDown(int uid, room::SeatView&) {
  // Whoever sits down is not in the running hand, even if the same uid played in it before
  // standing up.
  hand_.players.erase(uid);
  if (uid != ownUid()) return;
  showSeatButton();
  redrawHand();
}

void QiuQiuRoomController::onStoodUp(int uid) {
  // The hand is told of anyone who leaves; the bar, the count frame and the guide belong to the
  // own player alone.
  hand_.standUp(uid);
  if (uid != ownUid()) return;
  showSeatButton();
  ctx_.bar.hideNode();
  ctx_.table.hideCountFrame();
  ctx_.table.hideHandGuide();
  redrawHand();
}

void QiuQiuRoomController::showSeatButton() {
  scene_.setStandUpBtnVisible(ctx_.seats.isSelfSeated());
  scene_.setChgBtnVisible(!ctx_.seats.isSelfSeated());
}

// The end of the last hand may have been skipped.
void QiuQiuRoomController::onGameStart(const messages::GameStart& start) {
  // Must come before anything is set, as it resets hand_, the pot and the timers, among them the
  // last hand's delayed clearing.
  clearHand();
  handOver_ = false;
  hand_.dealer = ctx_.seats.rotation().seat(start.dealer);
  if (hand_.dealer) ctx_.felt.showBanker(placeOf(*hand_.dealer));
  qv().sound.playSound(Audio::CALL);
  std::int64_t antes = 0;
  for (const betting::Entrant& entrant : start.users) {
    const room::SeatedPlayer* player = ctx_.seats.find(entrant.uid);
    if (!player) continue;
    hand_.players[entrant.uid] = Status::playing;
    ctx_.seats.updateMoney(entrant.uid, entrant.curry);
    ctx_.seats.setWaiting(entrant.uid, false);
    const std::int64_t ante = saneAmount(entrant.betNum);
    antes = room::betting::sum(antes, ante);
    if (ante > 0) ctx_.felt.bet(placeOf(room::Seat{player->seatId}), ante, Motion::animated);
  }
  // The total is ready for the presets at once, while the chips lie before the seats for another
  // 0.5 s and are then gathered as a single pot.
  potTotal_ = antes;
  handTimers_.delayCall(kAntesLeave, [this, antes] {
    const std::array pots{antes};
    ctx_.felt.round(pots);
  });
}

std::vector<SeatView*> QiuQiuRoomController::dealOrder(bool lastPiece) const {
  DealingTable table;
  // Walking the seats by number gives the ascending order that the search for the next seat after
  // the dealer relies on.
  for (int seat = 0; seat < variant_.seats; ++seat) {
    const room::SeatedPlayer* player = ctx_.seats.findAt(seat);
    if (player && hand_.isPlaying(player->uid)) table.playing.push_back(seat);
  }
  if (hand_.dealer) {
    table.dealer = number(*hand_.dealer);
    // True for a dealer who has folded or sits out as well; only an empty seat makes it false.
    table.dealerSeated = ctx_.seats.findAt(*table.dealer) != nullptr;
  }
  std::vector<SeatView*> order;
  for (const int seat : qiuqiu::dealOrder(table, lastPiece)) order.push_back(viewOf(ctx_.seats.findAt(seat)->uid));
  return order;
}

void QiuQiuRoomController::onDeal(const messages::DealCard& dealt) {
  Deal deal{.firstPoints = dealt.firstPoints, .lastPoints = dealt.lastPoints, .cardType = dealt.cardType};
  deal.tiles[0] = dealt.card1;
  deal.tiles[1] = dealt.card2;
  // The third piece is taken only where the first deal has three; otherwise its slot stays as Deal
  // leaves it.
  if (variant_.firstDeal > 2) deal.tiles[2] = dealt.card3;
  if (variant_.pieces == Pieces::cards) deal.firstPoints = deal.lastPoints = Deal::kUnknown;
  const auto order = dealOrder(false);
  if (order.size() < 2) return;
  // The local `deal` hides the method of the same name, hence the `this`.
  this->deal(order, 1, static_cast<int>(variant_.firstDeal), deal);
}

void QiuQiuRoomController::onLastPiece(const messages::LastCard& last) {
  // Slots count from 1 and tiles from 0: after a first deal of three the last piece has slot 4 and
  // goes to tiles[3].
  const int slot = static_cast<int>(variant_.firstDeal) + 1;
  Deal deal{
      .layout = last.cards, .firstPoints = last.firstPoints, .lastPoints = last.lastPoints, .cardType = last.cardType};
  for (std::size_t index = 0; index < last.cards.size() && index < deal.tiles.size(); ++index)
    deal.tiles[index] = last.cards[index];
  // Written after the copy, so this slot holds the new piece whatever the list has there.
  deal.tiles[slot - 1] = last.card;
  if (variant_.pieces == Pieces::cards) deal.firstPoints = deal.lastPoints = Deal::kUnknown;
  this->deal(dealOrder(true), slot, 1, deal);
}

// One piece every gap to each seat in turn, pass after pass; each lands face down, or face up on the own seat. A
// piece's wait and flight run as one under a back ease-out, so the pieces leave and land close together.
void QiuQiuRoomController::deal(const std::vector<SeatView*>& order, int firstSlot, int passes, const Deal& deal) {
  // More than one pass marks the first deal, as the last piece is dealt in a single pass. The gap
  // and the flight time follow from this.
  const bool first = passes > 1;
  const base::Seconds gap = first ? kFirstGap : kLastGap, flight = first ? kFirstFlight : kLastFlight;
  const Vec2 deck = fromCentre(variant_.deck);
  // All wait hidden at the deck, the first to leave on top.
  std::vector<Node*> pieces(static_cast<std::size_t>(passes) * order.size());
  // Filled from the back, because a node added later is drawn above the earlier ones: pieces[0],
  // the first to leave, is added last.
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    *piece = &addBack(deck, kFlightScale);
    (*piece)->setVisible(false);
  }
  int index = 0;
  for (int pass = 0; pass < passes; ++pass) {
    for (SeatView* view : order) {
      const int slot = firstSlot + pass, uid = view->uid();
      // The index runs on through the passes. With three seats, the first seat's second piece has
      // index 3 and a wait of 0.9 s before the easing.
      const base::Seconds wait = gap * index;
      Node& piece = *pieces[index++];
      // The own pieces grow on their way from 0.36 to 0.612; the others keep their size.
      const FlightPath path{deck, view->dealPoint(slot), kFlightScale,
                            view->isOwn() ? kFlightScale * kOwnFlightGrowth : kFlightScale};
      // The landing is given the uid and a copy of the deal, not the view, because the player may
      // have left by then. The flying piece goes only after the seat has drawn its own.
      piece.run(sequence(easedFlight(wait, flight, path, [] { qv().sound.playSound(Audio::DELIVER_CARD); }),
                         call([this, uid, slot, deal] { land(uid, slot, deal); }), removeSelf()));
    }
  }
}

void QiuQiuRoomController::land(int uid, int slot, const Deal& deal) {
  SeatView* view = viewOf(uid);
  if (!view || !hand_.isDealtIn(uid)) return;
  view->deal(slot, deal);
  // The guide comes up once in a hand, when the last piece of the first deal lands on the own
  // seat, and only where the variant lets players arrange. The first tap on the tiles takes it
  // away.
  if (!view->isOwn() || slot != static_cast<int>(variant_.firstDeal) || !variant_.arranges) return;
  ctx_.table.showHandGuide();
  if (TileHand* tiles = view->tiles()) tiles->onTap = [this] { ctx_.table.hideHandGuide(); };
}

// The pot grows by what every bet adds; the presets read the last raise of another player.
void QiuQiuRoomController::onActed(const betting::Acted& acted) {
  // betAll is the raiser's whole bet and betMoney what was added now. With 400 in the pot, a raise
  // with betAll 300 and betMoney 200 makes lastRaise_ 300 and the pot 600.
  if (acted.ptype == betting::kRaise) lastRaise_ = saneAmount(acted.betAll);
  if ((acted.ptype == betting::kCall || acted.ptype == betting::kRaise) && acted.betMoney > 0)
    potTotal_ = room::betting::sum(potTotal_, acted.betMoney);
}

// The betting has already shown the stack, which a chip table also keeps as the chips; the reply's chips are the last
// word.
void QiuQiuRoomController::onActionReply(const betting::ActionReply& reply) {
  // A refused action changes nothing, and neither does a reply to anything but a call or a raise.
  // lastRaise_ is left alone, so the own raise does not move the presets.
  if (reply.ret != 0 || (reply.ptype != betting::kCall && reply.ptype != betting::kRaise)) return;
  if (reply.money >= 0) qv().player.setMoney(reply.money);
  if (reply.betMoney > 0) potTotal_ = room::betting::sum(potTotal_, reply.betMoney);
}

void QiuQiuRoomController::onSwitchStart(const messages::SwitchStart& start) {
  // Betting is over once the arranging starts, so the turn, its clock, the bar and the light go
  // before any seat is marked.
  hand_.turn.reset();
  clock_.stop();
  hideActionBar();
  ctx_.light.hide();
  for (const messages::Arranger& arranger : start.users) {
    SeatView* view = viewOf(arranger.uid);
    if (!view) continue;
    if (!view->isOwn()) {
      view->showSwitchTag(arranger.status);
      continue;
    }
    // The own player gets the countdown only while in the hand with a layout still to confirm.
    // Otherwise the own seat shows its tag like the others.
    if (!isInHand() || arranger.status == messages::Arranger::kConfirmed) {
      view->showSwitchTag(arranger.status);
      continue;
    }
    if (TileHand* tiles = view->tiles()) tiles->setTapsAllowed(true);
    ctx_.table.showCountFrame(start.time, [this] { confirmLayout(); });
  }
}

// Exactly the tiles shown, in the order shown.
void QiuQiuRoomController::confirmLayout() {
  SeatView* own = viewOf(ownUid());
  TileHand* tiles = own ? own->tiles() : nullptr;
  // Without a connection it returns before the taps are turned off, so the tiles can still be
  // arranged.
  if (!tiles || !qv().socket.isConnected()) return;
  // Taps end before the layout is read, so the tiles on the screen stay as they were sent.
  tiles->setTapsAllowed(false);
  ctx_.table.hideHandGuide();
  qv().socket.send(messages::SwitchCard{.uid = ownUid(), .mCards = tiles->layout()});
}

void QiuQiuRoomController::onSwitched(const messages::Switched& switched) {
  if (SeatView* view = viewOf(switched.uid)) view->showSwitchTag(messages::Arranger::kConfirmed);
}

void QiuQiuRoomController::onShowdown(const messages::Showdown& showdown) {
  betting_.endBetting();
  ctx_.table.hideCountFrame();
  ctx_.table.hideHandGuide();
  for (const messages::ShownHand& shown : showdown.users) {
    SeatView* view = viewOf(shown.uid);
    // A hand that lies open already is not shown a second time.
    if (!view || shown.isShow == 0 || view->hasShown()) continue;
    view->show({shown.cards, shown.firstPoints, shown.lastPoints, shown.cardType});
  }
}

void QiuQiuRoomController::onPotsPaid(const betting::PotsPaid& paid) {
  betting_.endBetting();
  for (SeatView* view : ctx_.views) view->hideAllIn();
  // The first pot is paid after 1.5 s, the second after 2.5 s and the third after 3.5 s. Each
  // timer keeps its own copy of the pot, since the message does not last that long.
  for (std::size_t index = 0; index < paid.pots.size(); ++index)
    handTimers_.delayCall(kFirstPayout + kPayoutGap * static_cast<double>(index),
                          [this, index, pot = paid.pots[index]] { payOut(index, pot); });
}

// A winner who has left is skipped; pots past the last place for one are paid from it.
void QiuQiuRoomController::payOut(std::size_t index, const betting::PaidPot& pot) {
  if (pot.money <= 0) return;
  std::vector<Place> places;
  for (const betting::Winner& winner : pot.users) {
    const SeatView* view = viewOf(winner.uid);
    if (!view) continue;
    places.push_back(view->place());
    // The cheer waits 0.7 s for the chips, and the winner may leave meanwhile, so the seat is
    // looked up again. `money` is the new balance, and a negative one leaves the shown balance
    // alone.
    handTimers_.delayCall(kCheerAfterPot, [this, uid = winner.uid, money = winner.money] {
      SeatView* seat = viewOf(uid);
      if (!seat) return;
      if (money >= 0) ctx_.seats.updateMoney(uid, money);
      seat->playWin();
    });
  }
  // The variant needs at least one pot place, as size() - 1 would wrap round at zero.
  ctx_.felt.payOut(std::min(index, variant_.pots.size() - 1), pot.money, places);
}

void QiuQiuRoomController::onEnd(const messages::End& end) {
  // The timers are not cleared here, so payouts already scheduled still run after the end of the
  // hand.
  handOver_ = true;
  lastRaise_ = 0;
  betting_.endBetting();
  for (const messages::Outcome& outcome : end.users) {
    if (!ctx_.seats.find(outcome.uid)) continue;
    ctx_.seats.updateMoney(outcome.uid, outcome.carry);
    if (outcome.uid == ownUid() && outcome.win > 0) ctx_.youWin.play();
  }
  // Only the record of who plays is emptied. The pieces stay on the seats until clearHand() runs.
  hand_.players.clear();
  ctx_.seats.clearWaiting();
  // A table left to one player shows no old hand.
  handTimers_.delayCall(kLoneClear, [this] {
    // Players are counted when the 4 s are over, so someone who sat down meanwhile keeps the old
    // hand on view.
    if (handOver_ && ctx_.seats.players().size() <= 1) clearHand();
  });
}

void QiuQiuRoomController::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  const SeatView* tipper = viewOf(tipped.uid);
  // A tipper without a seat here has no starting point to give, and no balance to update below.
  Node& chip = ctx_.tips.launch(tipper ? std::optional(tipper->pointAt()) : std::nullopt);
  chip.add<Sprite>({}, "#roomchip500.png");
  chip.add<Label>({.at = {0, -30}}, app::MoneyUtil::splitMoney(tipped.tips),
                  engine::LabelStyle{.size = 19, .color = {252, 222, 152}});
  if (tipper) ctx_.seats.updateMoney(tipped.uid, tipped.curry);
  // A gold table's tip leaves the account's chips as they are.
  if (tipped.uid == ownUid() && !room::isGoldRoom()) qv().player.setMoney(tipped.money);
}

void QiuQiuRoomController::showActionBar(const Turn& turn) { ctx_.bar.showNode(turn, ctx_.table.ante()); }

void QiuQiuRoomController::hideActionBar() { ctx_.bar.hideNode(); }

const PreAction& QiuQiuRoomController::readyAnswer() const {
  // No answer can be prepared ahead at this table. The empty one is static because a reference to
  // it is returned.
  static const PreAction kNone;
  return kNone;
}

void QiuQiuRoomController::showStatus(int uid, Status status) {
  SeatView* view = viewOf(uid);
  if (!view) return;
  view->showStatus(status);
  if (status != Status::folded) return;
  if (view->isOwn()) ctx_.table.hideHandGuide();
  // Mucking reads the number and places of the pieces from the view, so it comes before fold()
  // changes the hand.
  if (!view->isOwn()) muck(*view);
  view->fold();
}

// Copies of another player's face-down pieces go back to the deck, fading.
void QiuQiuRoomController::muck(const SeatView& view) {
  for (int index = 0; index < view.pieceCount(); ++index) {
    Node& piece = addBack(view.backPoint(index), kFlightScale);
    // Each piece takes 0.01 s longer than the one before, 0.31 s, 0.32 s and so on, so they do not
    // arrive as one.
    const base::Seconds flight = kMuck + kMuckStep * (index + 1);
    piece.run(sequence(spawn(moveTo(flight, fromCentre(variant_.deck + kMuckLift)), fadeTo(flight, kMuckedOpacity)),
                       removeSelf()));
  }
}

// Either kind of back becomes a child of ctx_.flights, which is what lets clearHand() remove
// pieces still on their way.
Node& QiuQiuRoomController::addBack(Vec2 at, float scale) {
  if (variant_.pieces == Pieces::tiles) {
    auto& tile = ctx_.flights.add<room::DominoView>({.at = at, .scale = scale});
    tile.showBack();
    return tile;
  }
  auto& card = ctx_.flights.add<room::PokerCard>({.at = at, .scale = scale});
  card.showBack();
  return card;
}

// The light swings to the seat to act, to the own seat where it stands apart.
void QiuQiuRoomController::onTurnStarted(int uid) {
  if (const room::SeatedPlayer* player = ctx_.seats.find(uid)) {
    const Place place = placeOf(room::Seat{player->seatId});
    // All three must hold: the own turn, a variant with a separate own spot, and the own player
    // sitting at that place. Any other place takes its angle from `spots`, and one outside that
    // list leaves the light where it is.
    const bool ownSpot = uid == ownUid() && variant_.ownSpot && place == variant_.ownPlace;
    if (ownSpot)
      ctx_.light.pointAt(variant_.ownSpot->lightAngle, variant_.ownSpot->lightScale);
    else if (number(place) >= 0 && number(place) < static_cast<int>(variant_.spots.size()))
      ctx_.light.pointAt(variant_.spots[number(place)].lightAngle, variant_.spots[number(place)].lightScale);
  }
  if (SeatView* view = viewOf(uid)) view->userTurnsAnim([&dealer = ctx_.table.figure()] { dealer.knock(); });
}

void QiuQiuRoomController::onTurnsOver() { ctx_.light.hide(); }

void QiuQiuRoomController::clearHand() {
  // First of all, so that no payout or cheer of the old hand reaches the new one.
  handTimers_.clearAll();
  betting_.endBetting();
  hand_ = {};
  potTotal_ = lastRaise_ = 0;
  for (SeatView* view : ctx_.views) view->endGame();
  ctx_.felt.hideChips();
  // Pieces in flight carry their landing in their own actions and not in handTimers_, so they have
  // to be removed as well.
  ctx_.flights.removeAllChildren();
  ctx_.youWin.hide();
  ctx_.table.hideCountFrame();
  ctx_.table.hideHandGuide();
}

}  // namespace qiuqiu
