/*
 * Draws a Pok Deng hand from the server's packets, from the start through bets, deal and turns to
 * the show and the result. hands_ keeps a record per uid, 0 being the house, and the handlers
 * store cards there before they animate, so that a landing card or a redraw can read them back.
 * Flights land later, so their callbacks look the view up again. restore builds the same state at
 * login and needs the seats, the dealer and the least bet set before it. After the result the
 * table is cleared with a delay, unless a new hand has begun.
 */
#include "games/pokdeng/HandFlow.h"

#include <algorithm>
#include <limits>

#include "app/Services.h"
#include "base/Saturating.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "games/pokdeng/views/BetBar.h"
#include "games/pokdeng/views/Felt.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/table/TableLight.h"
#include "room/table/YouWin.h"
#include "rules/CardPoints.h"
#include "ui/Audio.h"

namespace pokdeng {
namespace {

namespace messages = protocol::pokdeng;
using room::ownUid;

// A quarter of the 64-bit range, about 2.3 * 10^18: a change held to it has a negative that fits
// as well.
constexpr std::int64_t kMostChange = std::numeric_limits<std::int64_t>::max() / 4;
constexpr base::Seconds kCardGap = 0.3s;
constexpr base::Seconds kClearAfter = 4s;
// At the dealer's place the amount rises less.
constexpr float kRise = 30, kDealerRise = 10;
constexpr base::Seconds kRiseTime = 1.9s;
constexpr std::string_view kWinDigits = "#c_addnum_%s.png", kLossDigits = "#c_minusnum_%s.png";

// A window of n seconds is shown one second shorter, so that the last tap still arrives in time.
base::Seconds windowOf(int time) { return base::Seconds(time >= 1 ? time - 1 : 0); }

int pointsOf(const std::vector<int>& cards) { return rules::cardPoints(cards); }

}  // namespace

// The dealer is kept by reference: a new dealer set by the controller counts from the next
// isDealer or viewOf on, and the object must outlive the hand.
HandFlow::HandFlow(const Views& views, const Dealer& dealer)
    : views_(views), dealer_(dealer), clock_(views.seats, room::TurnClock::Redrawn::remaining) {}

void HandFlow::addRoutes(room::PacketRoutes& routes) {
  routes.to(*this, &HandFlow::onStart, &HandFlow::onOwnBet, &HandFlow::onBet, &HandFlow::onDeal, &HandFlow::onTurn,
            &HandFlow::onOwnOper, &HandFlow::onOper, &HandFlow::onShow, &HandFlow::onGameOver);
}

void HandFlow::onSatDown(int uid, room::SeatView&) {
  // Whoever sits down begins without a record and is dealt nothing until onStart marks them as
  // playing.
  hands_.erase(uid);
  if (uid != ownUid()) return;
  // Every view has been filled again: what the others hold is drawn anew.
  for (const auto& [other, hand] : hands_) redrawHand(other);
}

void HandFlow::onStoodUp(int uid) {
  // With the record gone, cards that onDeal still has in flight to this player are dropped when
  // they land.
  hands_.erase(uid);
  if (uid != ownUid()) return;
  isBet_ = false;
  views_.bar.hideChips(Motion::instant);
  views_.bar.hideOper(Motion::instant);
}

// The house's hand lies on the free view at the dealer's place.
SeatView* HandFlow::viewOf(int uid) const {
  // A negative uid has no view, and uid 0 has one only while the house deals and nobody sits on
  // the top view. With player 42 as dealer, viewOf(0) is null, so callers have to check.
  if (uid > 0) return views_.seats.viewOf(uid);
  if (uid != 0 || dealer_.uid != 0) return nullptr;
  SeatView& top = views_.seats.view(kDealerPlace);
  return top.uid() == 0 ? &top : nullptr;
}

Place HandFlow::placeOf(int uid) const {
  const SeatView* view = viewOf(uid);
  return view ? view->place() : kDealerPlace;
}

// Without a view the dealer's position stands in, so a flight has an end point in either case.
Vec2 HandFlow::seatPoint(int uid) const {
  const SeatView* view = viewOf(uid);
  return view ? view->pointAt() : RoomViewPosition::SeatPosition(kDealerPlace);
}

// Both have no stake to place, so they are shown the wait for the others instead of the chips.
bool HandFlow::ownDealsOrWatches() const { return !views_.seats.isSelfSeated() || isDealer(ownUid()); }

// The clock, the bar and isFinalGame_ are left as they are; onStart and restore stop the clock
// themselves.
void HandFlow::clearTable() {
  dealing_.clearAll();
  views_.light.hide();
  views_.felt.clear();
  views_.youWin.hide();
  for (SeatView* view : views_.seats.views()) view->clearHand();
  hands_.clear();
  isBet_ = false;
}

void HandFlow::restore(const messages::LoginReply& reply) {
  clearTable();
  clock_.stop();
  // Between hands nobody counts as waiting for the next one, so this must be set before redrawHand
  // reads it.
  isFinalGame_ = reply.tState == messages::kFinished || reply.tState == messages::kWaiting;
  // Generic because the login reply carries the own player's hand in fields of the same names as
  // those of the other players.
  const auto take = [this](int uid, const auto& player) {
    Hand& hand = hands_[uid];
    hand.bet = player.bet;
    hand.cards = player.cards;
    hand.cardType = player.cardType;
    hand.multiple = player.multiple;
    hand.playing = player.uState == messages::kPlaying;
    hand.shown = player.isShow == 1;
    redrawHand(uid);
  };
  if (reply.seatId >= 0) take(ownUid(), reply);
  for (const messages::Player& player : reply.users) take(player.uid, player);
  // contains comes first because operator[] would add an empty record for a player who only
  // watches.
  if (hands_.contains(ownUid()) && hands_[ownUid()].bet > 0) isBet_ = true;

  const base::Seconds time{reply.operTime};
  // A player in the hand who has already bet gets neither chips nor clock; the dealer and a
  // watcher see the wait.
  if (reply.tState == messages::kBetting) {
    if (ownDealsOrWatches()) {
      views_.bar.waitOthers(time);
    } else if (reply.bet <= 0 && reply.uState == messages::kPlaying) {
      views_.bar.showChips(time);
      clock_.start(ownUid(), time);
    }
  } else if (reply.tState == messages::kOperating && reply.operSeatId >= 0) {
    if (time > 0s) lightTo(reply.operSeatId);
    if (const room::SeatedPlayer* player = views_.seats.findAt(reply.operSeatId)) {
      clock_.start(player->uid, time);
      if (player->uid == ownUid()) views_.bar.showOper(time);
    }
  }
}

void HandFlow::redrawHand(int uid) {
  SeatView* view = viewOf(uid);
  const auto found = hands_.find(uid);
  if (!view || found == hands_.end()) return;
  const Hand& hand = found->second;
  // Stakes are drawn against leastBet_, so setLeastBet has to be called before restore.
  view->bet(hand.bet, leastBet_, Motion::instant);
  if (hand.shown) {
    view->showHand(hand.cards);
  } else {
    for (std::size_t index = 0; index < hand.cards.size(); ++index)
      view->dealCard(index, hand.cards[index], Motion::instant);
  }
  // A first card of 0 is one that the client does not know, as onDeal stores for the others;
  // points counted from it would mean nothing.
  if (!hand.cards.empty() && hand.cards.front() > 0) showLabel(uid);
  if (hand.shown) view->setPokDeng(hand.cardType);
  views_.seats.setWaiting(uid, !hand.playing && !isFinalGame_);
}

void HandFlow::showLabel(int uid) {
  // The label is made from the record alone, so type, multiple and cards must be stored before the
  // call.
  SeatView* view = viewOf(uid);
  const Hand& hand = hands_[uid];
  if (view) view->setCardTypeLabel(hand.cardType, hand.multiple, pointsOf(hand.cards));
}

// The end of the last hand may have been skipped.
void HandFlow::onStart(const messages::Start& start) {
  clearTable();
  clock_.stop();
  isFinalGame_ = false;
  // Only those seated now are marked as playing; a player who sits down later is passed over by
  // onDeal.
  for (const room::SeatedPlayer& player : views_.seats.players()) {
    hands_[player.uid].playing = true;
    views_.seats.setWaiting(player.uid, false);
  }
  // The house has a record in every hand, but takes part only when no player deals.
  hands_[0].playing = dealer_.uid == 0;
  const base::Seconds window = windowOf(start.time);
  if (ownDealsOrWatches()) {
    views_.bar.waitOthers(window);
    return;
  }
  qv().sound.playSound(Audio::YOUR_TURN);
  views_.bar.showChips(window);
  // A start.time of 10 gives 9 seconds here; 1 or less gives none, and then the clock is not
  // started.
  if (window > 0s) clock_.start(ownUid(), window);
}

void HandFlow::placeBet(int uid, std::int64_t bet, std::int64_t balance, Motion motion) {
  SeatView* view = viewOf(uid);
  if (!view) return;
  // The amount replaces the recorded stake and is not added to it, so a double has to bring the
  // whole stake.
  hands_[uid].bet = bet;
  view->bet(bet, leastBet_, motion);
  views_.seats.updateMoney(uid, balance);
  if (uid == ownUid() && bet > 0) isBet_ = true;
}

void HandFlow::onOwnBet(const messages::BetReply& reply) {
  if (reply.ret != 0) return;
  // Reached only for an accepted bet; a refused one leaves the turn clock running.
  clock_.endTurnOf(ownUid());
  placeBet(ownUid(), reply.bet, reply.usermoney, Motion::animated);
}

void HandFlow::onBet(const messages::OtherBet& bet) {
  // The own stake is drawn from the reply.
  if (bet.uid == ownUid() && hands_[ownUid()].bet > 0) return;
  placeBet(bet.uid, bet.bet, bet.usermoney, Motion::animated);
}

// Clockwise from the seat the server names, the dealer's place taking its cards where the deal passes the top. Where
// it names the dealer's seat, or a seat not dealt in, the deal begins at the first seat dealt in, by the server's
// count.
void HandFlow::onDeal(const messages::HandCard& deal) {
  views_.bar.stopWaiting();
  views_.bar.hideChips(Motion::animated);
  clock_.stop();
  struct Receiver {
    int uid;
    Place place;
  };
  std::vector<Receiver> order;
  // Records without a view are left out here, which the deal below relies on when it uses the view
  // unchecked.
  for (const auto& [uid, hand] : hands_) {
    if (!hand.playing) continue;
    if (!viewOf(uid)) continue;
    order.push_back({uid, placeOf(uid)});
  }
  std::ranges::sort(order, {}, [](const Receiver& receiver) { return number(receiver.place); });
  const room::SeatedPlayer* named = views_.seats.findAt(deal.fromSeatId);
  const auto dealtIn = [this](const room::SeatedPlayer* player) {
    return player && !isDealer(player->uid) && hands_.contains(player->uid) && hands_.at(player->uid).playing;
  };
  const room::SeatedPlayer* first = dealtIn(named) ? named : nullptr;
  const room::SeatRotation& rotation = views_.seats.rotation();
  // Runs only if the named seat cannot begin, and stops at the first slot whose player is dealt
  // in.
  for (int slot = 0; !first && slot < rotation.seatCount(); ++slot) {
    const room::SeatedPlayer* player = views_.seats.findAt(number(rotation.seatOfSlot(slot)));
    if (dealtIn(player)) first = player;
  }
  const Place from = first ? placeOf(first->uid) : Place{1};
  // The list is sorted by place, so turning it keeps the circle: places 1, 3, 5 with from at 3
  // become 3, 5, 1.
  const auto start = std::ranges::find_if(order, [&](const Receiver& r) { return r.place >= from; });
  std::ranges::rotate(order, start == order.end() ? order.begin() : start);

  const int own = ownUid();
  for (const Receiver& receiver : order) {
    Hand& hand = hands_[receiver.uid];
    // Both cards are stored before any flies. The others get zeros as placeholders until onShow
    // brings their cards, and drawThird counts on finding exactly two.
    hand.cards = receiver.uid == own ? std::vector<int>{deal.card1, deal.card2} : std::vector<int>{0, 0};
    if (receiver.uid == own) {
      hand.cardType = deal.cardType;
      hand.multiple = deal.multiple;
    }
  }
  const std::size_t count = order.size();
  for (std::size_t index = 0; index < 2; ++index) {
    for (std::size_t k = 0; k < count; ++k) {
      const int uid = order[k].uid;
      SeatView* view = viewOf(uid);
      // One card to everyone, then the second round. With four receivers the third one's second
      // card waits 0.3 * (1 * 4 + 2) = 1.8 seconds.
      const base::Seconds wait = kCardGap * (index * count + k);
      const Vec2 to = view->cardSpot(index);
      const float scale = view->cardScale(), turn = view->cardTurn(index);
      views_.felt.deal(to, scale, turn, wait, [this, uid, index] {
        SeatView* landed = viewOf(uid);
        const auto hand = hands_.find(uid);
        // While the card flew, the player may have stood up or the table may have been cleared;
        // the card then has no place to land.
        if (!landed || hand == hands_.end() || hand->second.cards.size() <= index) return;
        landed->dealCard(index, hand->second.cards[index], Motion::animated);
        // The label waits for the second own card, so that it does not tell the points before both
        // cards lie there.
        if (index == 1 && uid == ownUid()) showLabel(uid);
      });
    }
  }
}

// The light swings to the seat whose turn it is, the dealer's too; to a seat with no place it points where it did.
void HandFlow::lightTo(int seatId) {
  const room::SeatRotation& rotation = views_.seats.rotation();
  const std::optional<room::Seat> seat = rotation.seat(seatId);
  if (!seat) return;
  const Place place = rotation.placeOf(*seat);
  // Angle and scale are asked for by place, so only places from 0 to kSeats - 1 may go on.
  if (number(place) < 0 || number(place) >= kSeats) return;
  views_.light.pointAt(RoomViewPosition::LightAngle(place), RoomViewPosition::Lightscale(place));
}

void HandFlow::onTurn(const messages::Turn& turn) {
  if (turn.operTime > 0) lightTo(turn.seatId);
  const room::SeatedPlayer* player = views_.seats.findAt(turn.seatId);
  // The light may have swung to a seat without a player, but there is nobody whose time could run.
  if (!player) return clock_.stop();
  const base::Seconds time = windowOf(turn.operTime);
  clock_.start(player->uid, time);
  if (player->uid != ownUid()) return;
  qv().sound.playSound(Audio::YOUR_TURN);
  views_.bar.showOper(time);
}

void HandFlow::drawThird(int uid, int card) {
  Hand& hand = hands_[uid];
  // Exactly two cards are required, so a repeated packet adds no fourth card, and a hand already
  // shown takes none.
  if (hand.cards.size() != 2 || hand.shown) return;
  // Stored before the view is looked up, so the record is complete even if nothing can be drawn
  // now.
  hand.cards.push_back(card);
  SeatView* view = viewOf(uid);
  if (!view) return;
  views_.felt.deal(view->cardSpot(2), view->cardScale(), view->cardTurn(2), 0s, [this, uid, card] {
    if (SeatView* landed = viewOf(uid)) landed->dealCard(2, card, Motion::animated);
    if (uid == ownUid()) showLabel(uid);
  });
}

void HandFlow::onOwnOper(const messages::OperReply& reply) {
  if (reply.ret != 0) return;
  clock_.endTurnOf(ownUid());
  if (reply.operType == messages::kStay) return;
  Hand& hand = hands_[ownUid()];
  // Type and multiple have to be in the record before drawThird, whose landing card shows the
  // label from them.
  hand.cardType = reply.cardType;
  hand.multiple = reply.multiple;
  drawThird(ownUid(), reply.card);
  // A double both draws a card and raises the stake; a plain draw ends with the card.
  if (reply.operType == messages::kDouble) placeBet(ownUid(), reply.bet, reply.usermoney, Motion::animated);
}

// The own move comes back as the reply; its broadcast is not drawn a second time.
void HandFlow::onOper(const messages::OtherOper& oper) {
  if (oper.uid == ownUid()) return;
  clock_.endTurnOf(oper.uid);
  if (oper.operType == messages::kStay) return;
  // The others' third card is not known yet, so 0 is stored and dealt in its place.
  drawThird(oper.uid, 0);
  if (oper.operType == messages::kDouble) placeBet(oper.uid, oper.bet, oper.usermoney, Motion::animated);
}

void HandFlow::onShow(const messages::ShowCards& show) {
  dealing_.clearAll();
  views_.light.hide();
  clock_.stop();
  for (const messages::ShownHand& shown : show.users) {
    Hand& hand = hands_[shown.uid];
    hand.cards = shown.cards;
    hand.cardType = shown.cardType;
    hand.multiple = shown.multiple;
    // From here on drawThird refuses the hand, and redrawHand lays it open instead of dealing it.
    hand.shown = true;
    SeatView* view = viewOf(shown.uid);
    if (!view) continue;
    view->showHand(shown.cards);
    view->setPokDeng(shown.cardType);
    showLabel(shown.uid);
  }
  qv().sound.playSound(Audio::SHOW_CARD);
}

void HandFlow::onGameOver(const messages::GameOver& over) {
  dealing_.clearAll();
  views_.light.hide();
  clock_.stop();
  views_.bar.hideAll();
  // Set before the flights begin, so that the controller's isInHand is already false while the
  // chips are still moving.
  isFinalGame_ = true;
  struct Result {
    int uid;
    std::int64_t delta, money;
    bool won;
  };
  std::vector<Felt::Stake> stakes;
  std::vector<Felt::Payout> payouts;
  std::vector<Result> results;
  for (const messages::Outcome& outcome : over.users) {
    SeatView* view = viewOf(outcome.uid);
    if (!view) continue;
    const bool deals = isDealer(outcome.uid);
    // Read before clearStake below takes the stake off the view.
    const std::int64_t stake = view->stake();
    // Held to a range whose every amount can be negated.
    const std::int64_t change = std::clamp<std::int64_t>(outcome.chgmoney, -kMostChange, kMostChange);
    const Vec2 home = seatPoint(outcome.uid);
    const std::int64_t loss = base::saturatingSub(0, change), returned = base::saturatingAdd(stake, change);
    // With a stake of 100, a change of 150 sends 100 to the middle and 250 home, and +250 rises; a
    // change of -100 sends 100 in, nothing comes back, and -100 rises. A change of 0 returns the
    // stake but does not count as won.
    if (!deals) {
      stakes.push_back({view->stakePoint(), change >= 0 ? stake : loss});
      if (change >= 0) payouts.push_back({home, returned});
      results.push_back({outcome.uid, change >= 0 ? returned : change, outcome.usermoney, change > 0});
    } else {
      // The dealer has no stake of their own: a loss of 300 is paid in from the dealer's place, a
      // gain of 300 goes to the dealer, and 0 moves nothing.
      if (change < 0) stakes.push_back({RoomViewPosition::MoveCoinBeigin(kDealerPlace), loss});
      if (change > 0) payouts.push_back({home, change});
      results.push_back({outcome.uid, change, outcome.usermoney, change > 0});
    }
    view->clearStake();
    // The own balance is the server's at once, whatever the flights still show.
    if (outcome.uid == ownUid()) room::setTableBalance(outcome.usermoney);
    if (outcome.uid > 0) views_.seats.setWaiting(outcome.uid, false);
  }
  // The results are captured by copy because the local list is gone when the flights end.
  views_.felt.settle(stakes, payouts, leastBet_, [this, results] {
    for (const Result& result : results) {
      if (result.uid <= 0) continue;
      SeatView* view = viewOf(result.uid);
      if (!view) continue;
      // Nothing was staked and nothing changed: no amount rises.
      if (result.delta != 0) {
        const bool gains = result.delta > 0;
        views_.effects.playDiceMoneyResult(
            gains ? kWinDigits : kLossDigits,
            (gains ? "+" : "-") + room::amountText(gains ? result.delta : base::saturatingSub(0, result.delta)),
            view->pointAt(view->risingAmountAt()), 1, room::AmountAnchor::centred,
            view->place() == kDealerPlace ? kDealerRise : kRise, kRiseTime);
      }
      // A new balance ends the points on the others' seats.
      if (!view->isOwn()) view->clearCardTypeLabel();
      views_.seats.updateMoney(result.uid, result.money);
      if (!result.won) continue;
      view->showWinner();
      if (result.uid == ownUid()) views_.youWin.play();
    }
  });
  // Drops the timer of an earlier result, which would otherwise clear this one too soon.
  clearing_.clearAll();
  clearing_.delayCall(kClearAfter, [this] {
    // onStart resets the flag, so a hand begun within the four seconds is not wiped.
    if (isFinalGame_) clearTable();
  });
}

}  // namespace pokdeng
