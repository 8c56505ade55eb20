#include "games/dice/DiceRoomController.h"

#include "room/seats/Streaks.h"

#include <algorithm>

#include "app/Catalogues.h"
#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "engine/Services.h"
#include "games/dice/views/AreaLayer.h"
#include "games/dice/views/ChipBar.h"
#include "games/dice/views/ChipLayer.h"
#include "games/dice/views/Cup.h"
#include "games/dice/views/History.h"
#include "games/dice/views/SeatResult.h"
#include "games/dice/views/WaitingDisplay.h"
#include "protocol/messages/Connection.h"
#include "room/RoomScene.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/anim/ResultOverlay.h"
#include "room/table/BettingClock.h"
#include "room/table/HouseBanker.h"
#include "room/turns/TurnsRes.h"
#include "rules/DiceChips.h"
#include "ui/Audio.h"

namespace dice {
namespace {

namespace messages = protocol::dice;
using room::ownUid;

constexpr base::Seconds kPumpStep = 0.01s;  // bots bet many times a second
constexpr base::Seconds kSettleAfterLight = 2.5s, kStakesClearedAfter = 1.3s;
constexpr Vec2 kBankerAt{0, -100};     // from the top centre
constexpr Vec2 kPayoutsFrom{0, -66};   // from the top centre
constexpr Vec2 kAmountRise{0, 40};     // a seat's rising amount starts above its centre
constexpr Vec2 kAmountBelow{0, -110};  // or, at the top of the screen, below its plate
constexpr float kAmountRoom = 60;
constexpr int kMostDoublings = 8;  // a sane amount doubled this often still fits
constexpr base::Seconds kOwnResultShown = 5s;
constexpr int kOverlayZ = 90;  // over the table, under the room's effects
constexpr int kElevenType = 12, kElevenSum = 11;
constexpr std::int64_t kRateAbove = 3;
constexpr int kStreakAbove = 2;
// The fire's place beside the avatar, by place and level.
Vec2 fireAt(room::Place place, int level) {
  const int seat = number(place);
  if (seat <= 2) return {-59, 25};
  if (seat <= 4) return {-30, level == 4 ? 65.f : 60.f};
  if (seat == 5) return {75, 40};
  if (seat <= 7) return {30, level == 4 ? 65.f : 60.f};
  return {level == 4 ? 62.f : 59.f, 25};
}

std::int64_t netOf(const messages::Outcome& outcome) {
  std::int64_t net = 0;
  for (const messages::SettledBet& bet : outcome.betInfo) net = addSane(net, bet.win - bet.chip);
  return net;
}

}  // namespace

Vec2 DiceRoomController::fireBeside(room::Place place, int level) { return fireAt(place, level); }

DiceRoomController::DiceRoomController(room::RoomScene& scene, const Variant& variant, const Views& views,
                                       rules::WinStreaks& streaks)
    : RoomController(scene, views.seats,
                     {.roundEnd = protocol::SVR_DICE_GAME_END,
                      .roomUpdate = variant.roomUpdate,
                      .family = room::families::dice(),
                      .pumpStep = kPumpStep}),
      scene_(scene),
      variant_(variant),
      views_(views),
      streaks_(streaks) {
  using Self = DiceRoomController;
  streaks_.clear();
  // The shared handlers show a refreshed balance at the seat; at Hi-Lo the own one stands in the chip bar too.
  routes.watch([this](const protocol::Packet& packet) {
    if (const auto* money = packet.as<protocol::RefreshMoney>())
      views_.bar.setBalance(room::inTableCurrency(money->money, money->gold));
    if (const auto* money = packet.as<protocol::RefreshMoneyUid>(); money && money->uid == ownUid())
      views_.bar.setBalance(room::inTableCurrency(money->money, money->gold));
  });
  routes.to(*this, &Self::enterGame, &Self::onStart, &Self::onStartBet, &Self::onBetReply, &Self::onOtherBet,
            &Self::onGameEnd, &Self::onRebetReply, &Self::onTipped);
}

bool DiceRoomController::tapArea(rules::dice::Bet bet) {
  if (room::tableBalance() <= 0) return !variant_.betsOnTouchDown;
  if (variant_.hasBetLimit && model_.isLimitReached() && model_.isBettingOpen()) {
    qv().tips.showTopTip(poker::text("HILO", "BET_LIMIT"));
    return false;
  }
  if (!model_.isBettingOpen()) return !variant_.betsOnTouchDown;
  // The chips show when the server takes the bet.
  qv().socket.send(messages::Bet{ownUid(), bet.type, bet.param, views_.bar.selectedValue()});
  return true;
}

void DiceRoomController::repeat() {
  model_.repeatSent();
  qv().socket.send(messages::Rebet{ownUid()});
}

void DiceRoomController::tip() {
  const std::size_t chip = variant_.rules == rules::dice::Variant::HiLo ? 2 : 0;
  qv().socket.send(protocol::Tip{ownUid(), chips_.at(chip)});
}

void DiceRoomController::onSatDown(int uid, room::SeatView&) {
  if (variant_.hasStreaks) streaks_.forget(uid);
  if (uid == ownUid()) views_.bar.setVisible(true);
}

// A refreshed record (a purchase, a gift) shows at the own seat too; the chip bar follows the table balance itself.
void DiceRoomController::userinfoUpdate() {
  RoomController::userinfoUpdate();
  if (views_.seats.isSelfSeated()) views_.seats.updateMoney(ownUid(), room::tableBalance());
}

void DiceRoomController::onStoodUp(int uid) {
  if (variant_.hasStreaks) streaks_.forget(uid);
  if (uid == ownUid()) views_.bar.setVisible(false);
}

// Everything shown before is forgotten: the table, the stakes, the own bets and whether bets are taken.
void DiceRoomController::enterGame(const messages::LoginReply& reply) {
  finishPendingRound();
  views_.chips.clear();
  views_.areas.clearOwnStakes();
  views_.clock.stop();
  views_.cup.reset();
  views_.waiting.hide();
  clearOwnResult();
  model_ = {};
  if (!acceptLogin(reply.ret, reply.level)) return;
  readRoom(reply.level);
  stepDoubling();
  model_.restore(reply, ownUid());
  restoreSeats(reply);
  for (const messages::Player& user : reply.users) {
    if (user.uid == ownUid()) showOwnBalance(room::inTableCurrency(user.money, user.gold));
  }
  for (const PlacedBet& placed : model_.bets()) showBet(placed, false);
  showOwnStakes();
  if (model_.isBettingOpen()) views_.clock.start(reply.time);
  if (reply.state == static_cast<int>(TableModel::State::shaking) || model_.isBettingOpen()) views_.cup.standSmall();
  if (reply.state == static_cast<int>(TableModel::State::waiting)) views_.waiting.show();
  std::vector<rules::dice::Roll> rolls;
  for (const messages::Roll& roll : reply.points) rolls.push_back({roll.p1, roll.p2, roll.p3});
  views_.history.replace(rolls);
  views_.bar.setVisible(views_.seats.isSelfSeated());
}

void DiceRoomController::readRoom(int level) {
  const auto rooms = app::catalogues::roomList();
  const auto row = rooms ? rooms->find(qv().app.gameId, level) : std::nullopt;
  if (!row) return;
  std::vector<std::int64_t> chips;
  for (std::size_t n = 0; n < (*row)["chips"].size(); ++n) chips.push_back(saneAmount((*row)["chips"][n].asInt64()));
  if (chips.size() == std::size(rules::dice::kDefaultChips)) chips_ = chips;
  rateNum_ = variant_.hasDoubling ? std::clamp((*row)["rateNum"].asInt(), 0, kMostDoublings) : 0;
}

void DiceRoomController::restoreSeats(const messages::LoginReply& reply) {
  std::vector<room::SeatedPlayer> players;
  for (const messages::Player& user : reply.users) {
    if (user.seatId < 0) continue;
    const auto info = user.uid == ownUid() ? app::UserInfo::own() : app::UserInfo::parse(user.userinfo);
    players.push_back({user.uid, user.seatId, room::inTableCurrency(user.money, user.gold), info});
  }
  views_.seats.restore(players);
}

void DiceRoomController::onStart(const messages::Start&) {
  finishPendingRound();
  clearOwnResult();
  views_.waiting.hide();
  model_.startRound();
  views_.chips.clear();
  views_.areas.clearOwnStakes();
  views_.cup.start();
  stepDoubling();
}

// A win doubles the chips once more and anything else halves them again, within the room's rate; each start and
// each login takes a step.
void DiceRoomController::stepDoubling() {
  if (!variant_.hasDoubling || rateNum_ <= 0) return views_.bar.setChips(chips_);
  doubling_ = std::clamp(doubling_ + (ownWon_ ? 1 : -1), 0, rateNum_);
  std::vector<std::int64_t> doubled;
  for (const std::int64_t chip : chips_) doubled.push_back(chip << doubling_);
  views_.bar.setChips(doubled);
}

void DiceRoomController::onStartBet(const messages::StartBet& start) {
  model_.openBetting();
  views_.clock.start(start.time);
  views_.bar.setRepeatEnabled(model_.isRepeatable() && !room::isGoldRoom());
  views_.cup.openBetting();
}

void DiceRoomController::onBetReply(const messages::BetReply& reply) {
  if (reply.ret == 13 && variant_.hasBetLimit) return model_.reachLimit();
  if (reply.ret != 0) return;
  const PlacedBet placed{ownUid(), {reply.type, reply.param}, saneAmount(reply.money)};
  model_.addBet(placed, ownUid());
  showBet(placed, true);
  showOwnStakes();
  showOwnBalance(reply.allmoney);
}

void DiceRoomController::onOtherBet(const messages::OtherBet& bet) {
  const PlacedBet placed{bet.uid, {bet.type, bet.param}, saneAmount(bet.money)};
  model_.addBet(placed, ownUid());
  showBet(placed, true);
  views_.seats.updateMoney(bet.uid, bet.allmoney);
}

void DiceRoomController::onRebetReply(const messages::RebetReply& reply) {
  if (reply.ret == 0) views_.bar.setRepeatEnabled(false);
}

void DiceRoomController::onTipped(const protocol::Tipped& tipped) {
  if (tipped.ret != 0) return;
  const room::SeatView* seat = views_.seats.viewOf(tipped.uid);
  ChipLayer::dressTip(views_.banker.tipped(seat ? std::optional(seat->pointAt()) : std::nullopt), tipped.tips,
                      variant_);
  views_.seats.updateMoney(tipped.uid, tipped.money);
  if (tipped.uid == ownUid()) showOwnBalance(tipped.money);
}

void DiceRoomController::onGameEnd(const messages::GameEnd& end) {
  finishPendingRound();
  // The balance is the server's from now on, so that a purchase during the reveal counts from it; the screen shows it
  // when the chips are settled.
  for (const messages::Outcome& outcome : end.user) {
    if (outcome.uid != ownUid()) continue;
    views_.bar.holdBalance(true);
    room::setTableBalance(saneAmount(outcome.allmoney));
  }
  model_.closeBetting();
  views_.clock.stop();
  views_.bar.setRepeatEnabled(false);
  pending_ = saneEnd(end);
  rollRecorded_ = false;
  views_.cup.open({end.p1, end.p2, end.p3});
  roundTimers_.delayCall(Cup::kLightAfterEnd, [this] { light(); });
  roundTimers_.delayCall(Cup::kLightAfterEnd + kSettleAfterLight, [this] { settle(); });
}

void DiceRoomController::light() {
  if (!pending_) return;
  views_.areas.light(rules::dice::winningBets(variant_.rules, {pending_->p1, pending_->p2, pending_->p3}));
  for (const messages::Outcome& outcome : pending_->user)
    if (outcome.uid == ownUid()) views_.areas.showRates(outcome.betInfo);
}

void DiceRoomController::settle() {
  if (!pending_) return;
  if (endWithoutChips(true)) {
    if (variant_.hasOverlay) views_.waiting.show();
    return;
  }
  const auto won = rules::dice::winningBets(variant_.rules, {pending_->p1, pending_->p2, pending_->p3});
  recordRoll();
  views_.areas.hideRates();
  const base::Seconds flights =
      views_.chips.settle(won, *pending_, chips_, rateNum_, fromTopCentre(kBankerAt) - tableCentre(),
                          fromTopCentre(kPayoutsFrom) - tableCentre(), [this](int uid) { return onTable(uid); });
  roundTimers_.delayCall(kStakesClearedAfter, [this] { views_.areas.clearOwnStakes(); });
  roundTimers_.delayCall(flights, [this] { finish(true); });
}

// A table that nobody bet on ends at once, whether its settlement comes or the next round or a login cuts it short: no
// amounts, overlays or balances, and the own results stand as they were. Hi-Lo still takes the no-bet step of the
// streaks and shows the fires, with the banker's kisses when the settlement comes on time. Once the settlement has
// begun (it records the roll) the chips are flying home, so an empty table then is no sign of a round without bets.
bool DiceRoomController::endWithoutChips(bool onTime) {
  if (!pending_ || rollRecorded_ || views_.chips.chipCount() != 0) return false;
  recordRoll();
  views_.areas.hideRates();
  const messages::GameEnd end = *std::exchange(pending_, std::nullopt);
  views_.bar.holdBalance(false);
  if (variant_.hasStreaks) {
    takeNoBetStep(end);
    showFires(onTime);
  }
  return true;
}

void DiceRoomController::finish(bool animated) {
  if (!pending_) return;
  recordRoll();
  const messages::GameEnd end = *std::exchange(pending_, std::nullopt);
  views_.areas.clearOwnStakes();
  views_.areas.hideRates();
  if (animated && variant_.hasOverlay) views_.waiting.show();
  if (variant_.hasStreaks) takeNoBetStep(end);
  const rules::dice::Roll roll{end.p1, end.p2, end.p3};
  for (const messages::Outcome& outcome : end.user) {
    const std::int64_t net = netOf(outcome);
    if (variant_.hasStreaks) streaks_.record(outcome.uid, net);
    const bool own = outcome.uid == ownUid();
    if (own) {
      ownWon_ = net > 0;
      net > 0 ? (++ownWins_, ownLosses_ = 0) : (ownWins_ = 0, ++ownLosses_);
      views_.bar.holdBalance(false);
      showOwnBalance(room::tableBalance());
      if (animated && variant_.hasOverlay && !outcome.betInfo.empty()) showOwnResult(outcome, roll);
    } else {
      views_.seats.updateMoney(outcome.uid, outcome.allmoney);
    }
    room::PlacedSeat* seat = views_.seats.viewOf(outcome.uid);
    if (!animated || !seat || outcome.betInfo.empty()) continue;
    // Hi-Lo shows the own result in its overlay; fish-prawn-crab rises it on the own seat's plate with a sound.
    if (own && variant_.hasOverlay) continue;
    if (own && net != 0) qv().sound.playSound(net > 0 ? Audio::WIN : Audio::LOSE);
    if (variant_.amountsOnPlates) {
      showSeatAmount(*seat, net);
      if (!own && net > 0) playSeatWinner(*seat);
      continue;
    }
    // A gain rises in the win digits, anything else in the loss digits. The top row's amounts would rise off the
    // screen: they rise from below the seat there.
    const bool nearTheTop = seat->pointAt().y + kAmountRise.y + kAmountRoom > engine::screen().top();
    scene_.effects().playDiceMoneyResult(net > 0 ? room::TurnsRes::winNumberPath : room::TurnsRes::loseNumberPath,
                                         room::signedAmount(net),
                                         seat->pointAt() + (nearTheTop ? kAmountBelow : kAmountRise));
    if (!own && net > 0) seat->playWinnerGlow();
  }
  if (variant_.hasStreaks) showFires(animated);
}

// A seated player who bet nothing this round takes the even step.
void DiceRoomController::takeNoBetStep(const messages::GameEnd& end) {
  for (const room::SeatedPlayer& player : views_.seats.players()) {
    const bool bet = std::ranges::any_of(end.user, [&](const messages::Outcome& outcome) {
      return outcome.uid == player.uid && !outcome.betInfo.empty();
    });
    if (!bet) streaks_.record(player.uid, 0);
  }
}

// Each seat shows its player's streak; one that has climbed to three or more gets a kiss from the banker first.
void DiceRoomController::showFires(bool animated) {
  room::showStreaks(views_.seats, streaks_, scene_.effects(),
                    animated ? std::optional(fromTopCentre(kBankerAt)) : std::nullopt);
}

void DiceRoomController::recordRoll() {
  if (!pending_ || std::exchange(rollRecorded_, true)) return;
  views_.history.record({pending_->p1, pending_->p2, pending_->p3});
}

// The kind of overlay follows the round: eleven, a high rate, a streak, or a plain win; a loss after a loss differs.
void DiceRoomController::showOwnResult(const messages::Outcome& outcome, rules::dice::Roll roll) {
  using Kind = room::ResultOverlay::Kind;
  const std::int64_t net = netOf(outcome);
  room::ResultOverlay::Options options{.kind = ownLosses_ > 1 ? Kind::lossAgain : Kind::loss,
                                       .amount = room::ResultOverlay::amountOf(net)};
  if (net > 0) {
    std::int64_t rate = 0;
    bool eleven = false;
    for (const messages::SettledBet& bet : outcome.betInfo) {
      eleven = eleven || (bet.type == kElevenType && roll.sum() == kElevenSum);
      if (bet.chip > 0 && bet.win > bet.chip) rate = std::max(rate, (bet.win - bet.chip) / bet.chip);
    }
    options.kind = eleven                    ? Kind::eleven
                   : rate > kRateAbove       ? Kind::rate
                   : ownWins_ > kStreakAbove ? Kind::streak
                                             : Kind::win;
    options.times = options.kind == Kind::rate ? static_cast<int>(rate) : options.kind == Kind::streak ? ownWins_ : 0;
  }
  clearOwnResult();
  overlay_ = scene_.add<room::ResultOverlay>({.z = kOverlayZ}, options);
  overlayTimers_.delayCall(kOwnResultShown, [this] { clearOwnResult(); });
}

void DiceRoomController::clearOwnResult() {
  overlayTimers_.clearAll();
  overlay_.remove();
}

void DiceRoomController::finishPendingRound() {
  if (!pending_) return;
  roundTimers_.clearAll();
  views_.areas.stopLights();
  if (endWithoutChips(false)) return;
  views_.chips.clear();
  finish(false);
}

void DiceRoomController::showBet(const PlacedBet& placed, bool animated) {
  Vec2 from = -tableCentre();  // a bettor without a seat: from the corner
  if (placed.uid == ownUid() && views_.seats.isSelfSeated()) {
    from = views_.bar.selectedPoint() - tableCentre();
  } else if (const auto seat = onTable(placed.uid)) {
    from = *seat;
  }
  views_.chips.place(placed, from, chips_, rateNum_, animated ? ChipLayer::Motion::animated : ChipLayer::Motion::still);
}

void DiceRoomController::showOwnBalance(std::int64_t balance) {
  room::setTableBalance(balance);
  views_.seats.updateMoney(ownUid(), balance);
  views_.bar.setBalance(balance);
}

void DiceRoomController::showOwnStakes() {
  for (const rules::dice::Area& area : rules::dice::areasOf(variant_.rules))
    views_.areas.showOwnStake(area.bet, model_.ownStakeOn(area.bet));
}

std::optional<Vec2> DiceRoomController::onTable(int uid) const {
  const room::SeatView* seat = views_.seats.viewOf(uid);
  if (!seat) return std::nullopt;
  return seat->pointAt() - tableCentre();
}

Vec2 DiceRoomController::tableCentre() const { return fromCentre({}); }

}  // namespace dice
