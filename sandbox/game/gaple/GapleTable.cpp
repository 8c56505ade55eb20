/*
 * Runs a Gaple table in timed steps: count-down, deal, turns, the showing of the cards and the
 * settlement, which leads to the next count-down. The stakes gather in pot_ at the deal, and
 * contenders_ keeps the accounts still to be settled. After each move goOnAfter waits and then
 * either begins the next turn or shows the cards. payOut may run early, when a player leaves after
 * the end, so it fills result_ and settle sends that later.
 */
#include "sandbox/game/gaple/GapleTable.h"

#include <algorithm>

#include "protocol/Tables.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using namespace protocol;
using rules::ChainEnd;

constexpr int kGameId = 700;
constexpr int kCountdownSeconds = 5, kTurnSeconds = 15;
// The pauses leave the client time for its animations.
constexpr base::Seconds kArrivalPause = 3s, kDealPause = 4.4s, kPlayPause = 0.6s, kPassPause = 1.3s;
constexpr base::Seconds kWentOutPause = 2s, kBlockedPause = 4s, kResultPause = 4.5s;

}  // namespace

GapleTable::GapleTable(const TableSetup& setup) : TurnTable(setup, {.seats = 4, .bots = 3}, kTurnSeconds) {}

void GapleTable::stackNextDeal(int dealerUid, std::vector<rules::Domino> deck) {
  setDealer(dealerUid);
  stackedDeck_ = std::move(deck);
}

void GapleTable::sendSnapshot(Player& to) {
  LoginReply reply{.tid = tid(),
                   .level = level().level,
                   .seatId = to.seat,
                   .money = balance(to.account),
                   .gold = to.account.gold,
                   .state = inRound(to),
                   .preBet = static_cast<int>(level().stake)};
  for (const Player* other : seated()) {
    if (other == &to) continue;
    // Of the others' tiles only the number is sent; the viewer's own follow in describeRound.
    reply.users.push_back({.uid = other->uid(),
                           .seatId = other->seat,
                           .money = balance(other->account),
                           .gold = other->account.gold,
                           .userinfo = other->userinfo,
                           .state = inRound(*other),
                           .cardNum = static_cast<int>(tileIdsOf(other->uid()).size())});
  }
  if (round_) describeRound(reply, to.uid());
  send(to, reply);

  // A client that logs in takes auto play to be off.
  autoPlayOffOnLogin(to);
  if (phase_ == Phase::idle) nextStep(kArrivalPause, [this] { countDown(); });
  if (phase_ == Phase::countdown) send(to, ReadyTime{secondsToNextStep()});
  if (phase_ == Phase::showing) send(to, shownCards());
}

void GapleTable::describeRound(LoginReply& reply, int uid) {
  const rules::DominoChain& chain = round_->chain();
  reply.tstatus = gaple::kPlaying;
  reply.cards = tileIdsOf(uid);
  // The dealer may have left the table, and then the reply names none.
  if (const Player* dealer = player(dealerUid())) reply.dealerId = dealer->seat;
  // Outside a running turn nobody is awaited, so no seat and no time are given.
  if (phase_ == Phase::turn) {
    reply.actionSeatId = player(round_->onTurn().uid)->seat;
    reply.time = secondsLeftOfTurn();
  }
  // Before the first tile there is no centre tile to read.
  if (chain.empty()) return;
  reply.centerCard = chain.center()->id();
  reply.leftCard = chain.openEnd(ChainEnd::left);
  reply.rightCard = chain.openEnd(ChainEnd::right);
  reply.leftCards = rules::idsOf(chain.arm(ChainEnd::left));
  reply.rightCards = rules::idsOf(chain.arm(ChainEnd::right));
}

gaple::ShowCards GapleTable::shownCards() const {
  gaple::ShowCards shown{.ret = round_->isBlocked() ? gaple::ShowCards::kBlocked : gaple::ShowCards::kWentOut,
                         .rate = round_->rate()};
  for (const GapleRound::Hand& hand : round_->hands()) shown.users.push_back({hand.uid, rules::idsOf(hand.tiles)});
  return shown;
}

std::vector<int> GapleTable::tileIdsOf(int uid) const {
  // A watcher, or anyone between games, has no hand and gets an empty list.
  const GapleRound::Hand* hand = round_ ? round_->handOf(uid) : nullptr;
  return hand ? rules::idsOf(hand->tiles) : std::vector<int>{};
}

void GapleTable::onPacket(Player& from, const Packet& packet) {
  packet.dispatch([&](const gaple::Play& request) { onPlay(from, request); }, [&](const gaple::Pass&) { onPass(from); },
                  [&](const CancelAutoPlay&) { setAutoPlay(from, false); });
}

void GapleTable::onStood(Account& account, int) {
  forgetAutoPlay(account.uid);
  heardFrom(account.uid);
  if (!round_) return;
  // Once play has ended the result stands. It is paid now, since no later word of it would reach a player who leaves.
  if (round_->isOver()) return payOut();
  // Asked before the forfeit, which may pass the turn to the next player.
  const bool wasOnTurn = isOnTurn(account.uid);
  round_->forfeit(account.uid);
  // The leaver's stake stays in pot_ for the winner, and payOut no longer touches their account.
  std::erase(contenders_, &account);
  // A new step is needed when the leaver's own turn was running or when the leaving ended the game
  // in another's turn. In a pause the pending step of goOnAfter sees the change by itself.
  if (wasOnTurn || (phase_ == Phase::turn && round_->isOver())) goOnAfter(kPlayPause);
}

void GapleTable::countDown() {
  phase_ = Phase::idle;
  // The phase stays idle if no count-down began, so that a later snapshot can start one.
  if (countDownTo(kCountdownSeconds, [this] { deal(); })) phase_ = Phase::countdown;
}

void GapleTable::deal() {
  refreshSeats(level().stake);
  auto deck = std::exchange(stackedDeck_, {});
  if (deck.empty()) random().shuffle(deck = rules::fullDominoSet());
  round_.emplace(turnOrderFromDealer(), deck);

  gaple::Start start{.dealerUid = dealerUid(), .time = kTurnSeconds, .betmoney = level().stake};
  for (Player* player : seated()) {
    // The ante is what take could really collect, which is less than the stake for a player who
    // has less.
    const std::int64_t ante = take(player->account, level().stake);
    pot_ += ante;
    start.users.push_back({player->uid(), balance(player->account), ante});
    contenders_.push_back(&player->account);
    markIdle(player->uid());
  }
  // A second loop, since each message lists the antes and balances of all players. Money and cards
  // are overwritten for each receiver, who thus sees only their own tiles.
  for (Player* player : everyone()) {
    start.money = balance(player->account);
    start.cards = tileIdsOf(player->uid());
    send(*player, start);
  }
  goOnAfter(kDealPause);
  // Set after goOnAfter, which would otherwise overwrite it with betweenTurns.
  phase_ = Phase::dealing;
}

void GapleTable::beginTurn() {
  phase_ = Phase::turn;
  const int uid = round_->onTurn().uid;
  if (round_->chain().empty()) {
    broadcast(gaple::DealerTurn{uid, kTurnSeconds});
  } else {
    broadcast(gaple::Turn{uid, player(uid)->seat, kTurnSeconds});
  }
  awaitMove();
}

void GapleTable::onPlay(Player& from, const gaple::Play& request) {
  const auto tile = rules::Domino::fromId(request.cardid);
  const auto end = rules::chainEndOf(request.direction);
  // The order of the checks matters: holds looks at the hand on turn, which is the sender's only
  // once this test has passed, and fits needs a valid tile and end.
  if (!isOnTurn(from.uid())) return send(from, gaple::PlayReply{kNotOnTurn});
  if (!tile || !round_->holds(*tile)) return send(from, gaple::PlayReply{kNotHeld});
  if (!end || !round_->chain().fits(*tile, *end)) return send(from, gaple::PlayReply{kIllegal});
  heardFrom(from.uid());
  send(from, gaple::PlayReply{});
  play({*tile, *end});
}

void GapleTable::onPass(Player& from) {
  if (!isOnTurn(from.uid())) return send(from, gaple::PassReply{kNotOnTurn});
  // Passing is allowed only when no tile fits, since it costs a fee.
  if (round_->plainMove()) return send(from, gaple::PassReply{kIllegal});
  heardFrom(from.uid());
  send(from, gaple::PassReply{});
  pass();
}

void GapleTable::moveForPlayer() {
  const auto move = round_->plainMove();
  move ? play(*move) : pass();
}

void GapleTable::play(GapleRound::Move move) {
  // Kept from before the move, because play hands the turn on.
  const int uid = round_->onTurn().uid;
  round_->play(move);
  broadcast(gaple::Played{.uid = uid,
                          .cardid = move.tile.id(),
                          .direction = static_cast<int>(move.end),
                          .card = move.tile.id(),
                          .leftpoint = round_->chain().openEnd(ChainEnd::left),
                          .rightpoint = round_->chain().openEnd(ChainEnd::right),
                          .leaveNum = static_cast<int>(tileIdsOf(uid).size())});
  goOnAfter(kPlayPause);
}

void GapleTable::pass() {
  // Taken before the pass; after it onTurn is the next player, who may be the one to be paid.
  Account& payer = player(round_->onTurn().uid)->account;
  round_->pass();
  // With whoever laid the last tile gone, or passing in their turn, the next player is paid.
  const int lastToPlay = round_->lastToPlay();
  const bool lastIsPaid = lastToPlay != payer.uid && round_->handOf(lastToPlay);
  Account& payee = player(lastIsPaid ? lastToPlay : round_->onTurn().uid)->account;
  // The fee is capped by the payer's balance: with a stake of 100 and 60 left, 60 changes hands.
  const std::int64_t fee = take(payer, level().stake);
  balance(payee) += fee;
  broadcast(gaple::PassPaid{payer.uid, balance(payer), -fee, payee.uid, balance(payee), fee});
  goOnAfter(kPassPause);
}

void GapleTable::goOnAfter(base::Seconds pause) {
  phase_ = Phase::betweenTurns;
  // isOver is asked when the pause ends, not when it begins, so a player who leaves meanwhile is
  // taken into account.
  nextStep(pause, [this] { round_->isOver() ? showCards() : beginTurn(); });
}

void GapleTable::showCards() {
  phase_ = Phase::showing;
  broadcast(shownCards());
  // The round is kept until settle, so a viewer who arrives now can still be shown the cards.
  nextStep(round_->isBlocked() ? kBlockedPause : kWentOutPause, [this] { settle(); });
}

void GapleTable::payOut() {
  const std::int64_t stake = level().stake;
  const int winner = round_->winner();
  setDealer(winner);
  // The winner comes last, when the pot holds what the losers pay on top.
  std::ranges::stable_partition(contenders_, [&](const Account* account) { return account->uid != winner; });
  // The exchange empties contenders_, so a second call from settle after an early payout pays
  // nobody twice.
  for (Account* account : std::exchange(contenders_, {})) {
    // Four players, stake 100, rate 3: the pot holds 400, each loser adds 200, and the winner
    // takes 1000, which brings pot_ back to 0 for the next game.
    const std::int64_t paid =
        account->uid == winner ? -pot_ : std::min(balance(*account), stake * (round_->rate() - 1));
    balance(*account) -= paid;
    pot_ += paid;
    // The stake was taken at the deal and counts here: in that example a loser's change is -300
    // and the winner's 900.
    const std::int64_t change = -paid - stake;
    const int gained = recordRound(*account, change);
    const Account::Record& record = account->poker[gameId()];
    result_.users.push_back(
        {account->uid, account->exp, record.lose, record.win, gained, balance(*account), account->gold, change});
  }
}

void GapleTable::settle() {
  payOut();
  result_.rate = round_->rate();
  // Balances are read again, since an early payOut noted them some time before this message.
  for (auto& user : result_.users) user.money = balance(sandbox().accounts.at(user.uid));
  // Comes after the rate has been read from the round.
  round_.reset();
  phase_ = Phase::result;
  broadcast(std::exchange(result_, {}));
  nextStep(kResultPause, [this] { countDown(); });
}

// Returns what was really taken, so that callers book that sum and no balance falls below zero.
std::int64_t GapleTable::take(Account& from, std::int64_t amount) {
  const std::int64_t taken = std::min(amount, balance(from));
  balance(from) -= taken;
  return taken;
}

void addGaple(Sandbox& sandbox) { sandbox.tables.addGame<GapleTable>({kGameId}, GAPLE_SOCKET_PROTOCOL()); }

}  // namespace sandbox
