/*
 * Applies each server message to the state of one table and works out from it what the own player
 * may ask for. A turn opens OPER1, a draw or build moves it to OPER2, and a discard or knock ends
 * it. Players are kept by uid but melds by server seat, so a message that names only a uid needs
 * the player's record first. A request is made from the chosen cards and changes nothing here; the
 * broadcast that follows moves the cards and clears the choice.
 */
#include "games/dummy/TableModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace dummy {
namespace {

namespace wire = protocol::dummy;
using namespace rules::dummy;

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

void toggle(Cards& chosen, int card) {
  if (const auto found = std::ranges::find(chosen, card); found != chosen.end()) {
    chosen.erase(found);
  } else {
    chosen.push_back(card);
  }
}

// A meld keeps the order the server sent; a card laid off goes last, and a run that then falls at its end is sorted
// ascending, so that a card laid at the low end comes first.
void layOn(Meld& meld, MeldCard card) {
  meld.push_back(card);
  const std::size_t n = meld.size();
  // The first two cards tell the kind of meld: equal values mean a set, which stays in the order
  // of arrival. The size test comes first because meld[1] is read.
  if (n < 2 || valueOf(meld[0].card) == valueOf(meld[1].card)) return;
  // The meld was in order before, so comparing the last two cards is enough: 20 laid on 21, 22, 23
  // is less than 23 and the sort brings it to the front.
  if (meld[n - 1].card < meld[n - 2].card) std::ranges::sort(meld, {}, &MeldCard::card);
}

// The cards get their owner but no flag, since these are the ones a player put down as a meld of
// their own.
Meld meldOf(const Cards& cards, int ownerUid) {
  Meld meld;
  for (const int card : cards) meld.push_back({card, ownerUid});
  return meld;
}

}  // namespace

void TableModel::restore(const wire::LoginReply& reply, int ownUid) {
  *this = {};
  ownUid_ = ownUid;
  // A refused login leaves an empty table that knows only the own uid.
  if (reply.ret != 0) return;
  for (const wire::Player& user : reply.users) {
    if (user.uid == ownUid) ownSeat_ = user.seatId;
    sat(user.uid, user.seatId, user.uState);
  }
  // Between games only the players and their seats are taken over; the card fields keep their
  // empty defaults.
  if (reply.tState != wire::kPlaying) return;
  playing_ = true;
  firstCard_ = reply.firstCard;
  stock_ = reply.cardsNum;
  pile_ = reply.foldCards;
  hand_ = reply.mCards;
  sortByCardValue(hand_);
  turnSeat_ = reply.operId;
  phase_ = reply.operType;
  for (const wire::RoundPlayer& round : reply.playUsers) {
    // The round's lists build on the records made from reply.users above, so a round player
    // missing there is skipped, melds included.
    Seated* seated = find(round.uid);
    if (!seated) continue;
    seated->cardNum = round.cardNum;
    seated->score = round.score;
    seated->uState = USER_PLAY;
    // The seat indexes melds_ below, so a player without a valid one keeps the count and score but
    // gets no melds.
    if (seated->seat < 0 || seated->seat >= kSeats) continue;
    for (const wire::Meld& sent : round.cardSets) {
      Meld& meld = melds_[static_cast<std::size_t>(seated->seat)].emplace_back();
      for (const wire::MeldCard& card : sent.cardSet)
        meld.push_back({card.card, card.ownerId, card.ownerId != round.uid});
    }
  }
}

// Players and their seats stay. playing_, firstCard_ and stock_ are left alone too, so start has
// to set all three and gameOver has to end the play itself.
void TableModel::clearGame() {
  hand_.clear();
  pile_.clear();
  for (auto& seatMelds : melds_) seatMelds.clear();
  for (Seated& seated : players_) {
    seated.cardNum = 0;
    seated.score = 0;
  }
  turnSeat_ = protocol::kNoSeat;
  phase_ = NOT_MY_TURN;
  clearChoice();
}

void TableModel::start(const wire::GameStart& start) {
  clearGame();
  playing_ = true;
  firstCard_ = start.firstCard;
  stock_ = start.remainCardNum;
  pile_ = {start.firstCard};
  hand_ = start.mCards;
  sortByCardValue(hand_);
  // Everyone at the table plays now; how many cards each holds is known only from the own hand.
  for (Seated& seated : players_) {
    seated.uState = USER_PLAY;
    // The own hand's size stands for everyone's, 7 cards in it giving each player 7. When the
    // message brings no hand, the counts stay at the 0 that clearGame set.
    if (!start.mCards.empty() && seated.uid > 0) seated.cardNum = static_cast<int>(start.mCards.size());
  }
}

// One record for each player: a sit-down of a known player moves them.
void TableModel::sat(int uid, int seat, int uState) {
  // The new record starts with no cards and no score, and goes to the end of the list. Pointers
  // that player, playerAt or find gave out before are no longer valid after this.
  std::erase_if(players_, [&](const Seated& seated) { return seated.uid == uid; });
  players_.push_back({uid, seat, uState});
  if (uid == ownUid_) ownSeat_ = seat;
}

void TableModel::stood(int uid) {
  std::erase_if(players_, [&](const Seated& seated) { return seated.uid == uid; });
  if (uid == ownUid_) ownSeat_ = protocol::kNoSeat;
}

void TableModel::ready(int uid) {
  // During a game the call is ignored, so USER_PLAY is not overwritten.
  if (Seated* seated = find(uid); seated && !playing_) seated->uState = USER_READY;
}

void TableModel::turn(const wire::Turn& turn) {
  turnSeat_ = turn.seatId;
  phase_ = OPER1;
  // On the own turn, cards the player picked while waiting stay chosen.
  if (turn.seatId != ownSeat_) clearChoice();
}

void TableModel::drew(const wire::Drew& drew) {
  stock_ = drew.remainCardNum;
  setCardNum(drew.uid, drew.cardNum);
  phase_ = OPER2;
  // Card 0 stands for no card and is not added. A drawn card goes to the end of the hand,
  // unsorted, until the next sort.
  if (drew.uid == ownUid_ && drew.card != 0) hand_.push_back(drew.card);
}

// The builder takes the pile from the deepest card used up to the top: some cards go into the
// meld, the rest into the hand. With pile 11, 12, 13, suitCards 12, 40, 41 and foldCards 13, the
// pile keeps 11, and the own hand loses 40 and 41 and gains 13.
void TableModel::built(const wire::Built& built) {
  Cards taken = built.suitCards;
  taken.insert(taken.end(), built.foldCards.begin(), built.foldCards.end());
  // The pile runs from the oldest card to the newest, so the first match is the deepest. Without a
  // match this is the end, and the pile stays whole.
  const auto deepest = std::ranges::find_if(pile_, [&](int card) { return holds(taken, card); });
  // Copied before the erase, because the hand's share of the meld is worked out from it below.
  const Cards fromPile(deepest, pile_.end());
  pile_.erase(deepest, pile_.end());
  if (built.uid == ownUid_) {
    // Only the meld's cards that did not come from the pile leave the hand.
    removeFromHand(minusCards(built.suitCards, fromPile));
    hand_.insert(hand_.end(), built.foldCards.begin(), built.foldCards.end());
    sortByCardValue(hand_);
  }
  const Meld meld = meldOf(built.suitCards, built.uid);
  if (built.seatId >= 0 && built.seatId < kSeats) melds_[static_cast<std::size_t>(built.seatId)].push_back(meld);
  setCardNum(built.uid, built.cardNum);
  addScore(built.uid, built.score);
  phase_ = OPER2;
  clearChoice();
}

// The broadcast has no seat: the player's seat is the meld's.
void TableModel::melded(const wire::Melded& melded) {
  const Seated* seated = player(melded.uid);
  // This stands before any change, so a meld by an unseated player leaves hand, count and score as
  // they were.
  if (!seated || seated->seat < 0 || seated->seat >= kSeats) return;
  if (melded.uid == ownUid_) removeFromHand(melded.suitCards);
  melds_[static_cast<std::size_t>(seated->seat)].push_back(meldOf(melded.suitCards, melded.uid));
  setCardNum(melded.uid, melded.cardNum);
  addScore(melded.uid, melded.score);
  clearChoice();
}

// The card leaves the own hand, and the count and score change, even when the meld named is none the table has.
void TableModel::laidOff(const wire::LaidOff& laid) {
  if (laid.uid == ownUid_) removeFromHand({laid.card});
  setCardNum(laid.uid, laid.cardNum);
  addScore(laid.uid, laid.score);
  clearChoice();
  if (laid.toSeatId < 0 || laid.toSeatId >= kSeats) return;
  auto& seatMelds = melds_[static_cast<std::size_t>(laid.toSeatId)];
  // whichSuit counts the seat's melds from 0 in the order they were laid, so melds_ must keep that
  // order.
  if (laid.whichSuit < 0 || laid.whichSuit >= static_cast<int>(seatMelds.size())) return;
  layOn(seatMelds[static_cast<std::size_t>(laid.whichSuit)], {laid.card, laid.uid, true});
}

void TableModel::discarded(const wire::Discarded& discarded) {
  // The end of the list is the top of the pile, which built relies on.
  pile_.push_back(discarded.card);
  if (discarded.uid == ownUid_) removeFromHand({discarded.card});
  setCardNum(discarded.uid, discarded.cardNum);
  phase_ = NOT_MY_TURN;
  clearChoice();
}

// A knock's flower names the kind of knock; the knock broadcast brings its score.
void TableModel::flower(const wire::FlowerCard& flower) {
  if (flower.seatId < 0 || flower.seatId >= kSeats || flower.isKnock()) return;
  addScore(flower.uid, flower.score);
}

void TableModel::knocked(const wire::Knocked& knocked) {
  addScore(knocked.uid, knocked.score);
  phase_ = NOT_MY_TURN;
  clearChoice();
}

void TableModel::gameOver() {
  clearGame();
  playing_ = false;
  for (Seated& seated : players_) {
    // Only those who played go back to seated; any other state stays as it is.
    if (seated.uState == USER_PLAY) seated.uState = USER_SEAT;
  }
}

const Seated* TableModel::player(int uid) const {
  const auto found = std::ranges::find(players_, uid, &Seated::uid);
  return found == players_.end() ? nullptr : &*found;
}

const Seated* TableModel::playerAt(int seat) const {
  const auto found = std::ranges::find(players_, seat, &Seated::seat);
  // A negative seat finds nobody, even when the record of a player without a seat holds that same
  // number.
  return seat < 0 || found == players_.end() ? nullptr : &*found;
}

// The search is written once, in player; the cast gives back the write access that this non-const
// method has anyway.
Seated* TableModel::find(int uid) { return const_cast<Seated*>(std::as_const(*this).player(uid)); }

// A score stays within what an int holds, whatever the server adds.
void TableModel::addScore(int uid, int change) {
  Seated* seated = find(uid);
  if (!seated || !playing_) return;
  // The sum is made in 64 bits, where it cannot overflow: 2147483600 + 100 is then cut to
  // 2147483647.
  const std::int64_t sum = std::int64_t{seated->score} + change;
  seated->score =
      static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TableModel::setCardNum(int uid, int cardNum) {
  // The count is set, not stepped, so a repeated broadcast does not change it twice.
  if (Seated* seated = find(uid)) seated->cardNum = cardNum;
}

void TableModel::removeFromHand(const Cards& cards) {
  hand_ = minusCards(hand_, cards);
  // A card that has left the hand must not stay chosen, or a later request could name it.
  selHand_ = minusCards(selHand_, cards);
}

// Drops owners and flags for the rules, but keeps seats and melds at the same indexes as in
// melds_.
TableMelds TableModel::melds() const {
  TableMelds table;
  for (std::size_t seat = 0; seat < melds_.size(); ++seat) {
    for (const Meld& meld : melds_[seat]) {
      Cards& cards = table[seat].emplace_back();
      for (const MeldCard& card : meld) cards.push_back(card.card);
    }
  }
  return table;
}

std::optional<int> TableModel::flagSeatOf(int card) const {
  for (const auto& seatMelds : melds_) {
    for (const Meld& meld : seatMelds) {
      const auto found = std::ranges::find(meld, card, &MeldCard::card);
      if (found == meld.end()) continue;
      if (!found->flagged) return std::nullopt;
      // The flag follows the player, not the seat they had then: it shows at their present seat,
      // and not at all once they have left.
      const Seated* owner = player(found->ownerUid);
      if (!owner || owner->seat < 0 || owner->seat >= kSeats) return std::nullopt;
      return owner->seat;
    }
  }
  return std::nullopt;
}

void TableModel::tapHand(int card) {
  if (holds(hand_, card)) toggle(selHand_, card);
}

void TableModel::tapPile(int card) {
  if (choosing_ == Choosing::build && holds(pile_, card)) toggle(selPile_, card);
}

void TableModel::choose(Choosing what) {
  // This must come before choosing_ is set, since it puts it back to none.
  clearChoice();
  choosing_ = what;
  switch (what) {
    case Choosing::build:
      // The proposal is copied in the order of the hand and the pile. Without one, the choice
      // stays open and empty for the player to fill by tapping.
      if (const auto proposal = canBuildCard(pile_, hand_)) {
        for (const int card : hand_)
          if (holds(proposal->hand, card)) selHand_.push_back(card);
        for (const int card : pile_)
          if (holds(proposal->pile, card)) selPile_.push_back(card);
      }
      break;
    case Choosing::meld:
      if (const auto proposal = canSuitCards(melds(), hand_, ownSeat_)) {
        for (const int card : hand_)
          if (holds(*proposal, card)) selHand_.push_back(card);
      }
      break;
    case Choosing::layOff:
      if (const auto proposal = canSaveCard(melds(), hand_, ownSeat_)) selHand_.push_back(proposal->card);
      break;
    case Choosing::none:
      break;
  }
}

void TableModel::sortHand(bool bySuit) {
  bySuit ? sortByType(hand_) : sortByValue(hand_);
  clearChoice();
}

void TableModel::moveInHand(int card, std::size_t slot) {
  const auto found = std::ranges::find(hand_, card);
  if (found == hand_.end()) return;
  hand_.erase(found);
  // The slot counts after the card has been taken out: moving B to slot 2 in A, B, C, D gives A,
  // C, B, D. A slot past the end means the last place.
  hand_.insert(hand_.begin() + static_cast<std::ptrdiff_t>(std::min(slot, hand_.size())), card);
}

void TableModel::clearChoice() {
  choosing_ = Choosing::none;
  selHand_.clear();
  selPile_.clear();
}

// Asks the rules about the chosen cards only; the turn and phase are checked by the request
// methods.
bool TableModel::mayConfirm() const {
  switch (choosing_) {
    case Choosing::build:
      return canSelBuidCard(selPile_, selHand_, hand_, pile_);
    case Choosing::meld:
      return canSelSuitCard(melds(), selHand_, ownSeat_).has_value();
    case Choosing::layOff:
      return canSelSaveCard(melds(), selHand_, ownSeat_).has_value();
    case Choosing::none:
      break;
  }
  return false;
}

TableModel::Risk TableModel::risk() const {
  if (!isOwnTurn(OPER2) || choosing_ != Choosing::none) return Risk::none;
  // A card that carries both risks is reported as feeding a build, as that is asked first.
  if (judgeSelDangerBuild(pile_, selHand_)) return Risk::feedsABuild;
  if (judgeSelDangerSave(melds(), selHand_, ownSeat_)) return Risk::feedsALayOff;
  return Risk::none;
}

std::optional<wire::BuildCard> TableModel::buildRequest() const {
  if (choosing_ != Choosing::build || !isOwnTurn(OPER1) || !mayConfirm()) return std::nullopt;
  return wire::BuildCard{ownUid_, selHand_, selPile_};
}

std::optional<wire::SuitCard> TableModel::meldRequest() const {
  if (choosing_ != Choosing::meld || !isOwnTurn(OPER2) || !mayConfirm()) return std::nullopt;
  return wire::SuitCard{ownUid_, selHand_};
}

std::optional<wire::SaveCard> TableModel::layOffRequest() const {
  if (choosing_ != Choosing::layOff || !isOwnTurn(OPER2) || !mayConfirm()) return std::nullopt;
  return wire::SaveCard{ownUid_, selHand_.front()};
}

std::optional<wire::FoldCard> TableModel::discardRequest() const {
  // mayDiscard wants exactly one chosen card, so front has one to read, and a hand of more than
  // one, so the last card is not discarded but left to the knock.
  if (choosing_ != Choosing::none || !mayDiscard()) return std::nullopt;
  return wire::FoldCard{ownUid_, selHand_.front()};
}

}  // namespace dummy
