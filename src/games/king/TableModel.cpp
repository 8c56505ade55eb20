/*
 * Keeps the card state of a round as plain data and draws nothing. A round begins with deal, or
 * with restore when joining one that is under way; both clear everything first. Draws and discards
 * then change the hand, the counts and the piles, while offer_ decides what tap may do to the
 * selection. Counts from the server are clamped to their range before they are kept.
 */
#include "games/king/TableModel.h"

#include <algorithm>

#include "games/king/GapleConst.h"
#include "rules/KingHand.h"

namespace king {
namespace {

using namespace GapleConst;
namespace wire = protocol::king;

constexpr int kDealt = 5;

// The rank is the remainder by 16, so cards 18 and 34 both have rank 2.
int rankOf(int card) { return card % 16; }

std::vector<int> atMost(std::vector<int> cards, int most) {
  if (cards.size() > static_cast<std::size_t>(most)) cards.resize(most);
  return cards;
}

}  // namespace

void TableModel::clear() { *this = {}; }

// The deck count is worked out here from the players dealt in: the own player with three others
// makes four hands, so 20 cards are gone. The own uid is skipped in the list, as the own cards are
// counted through hand_.
void TableModel::deal(int dealerUid, const std::vector<int>& players, const std::vector<int>& cards, int ownUid) {
  clear();
  running_ = true;
  dealerUid_ = dealerUid;
  dealtIn_ = cards.size() == kDealt;
  if (dealtIn_) hand_ = cards;
  int dealt = dealtIn_ ? 1 : 0;
  for (const int uid : players) {
    if (uid == ownUid) continue;
    cardNums_[uid] = kDealt;
    ++dealt;
  }
  deckLeft_ = kFullDeck - kDealt * dealt;
}

void TableModel::restore(const wire::LoginReply& reply, int ownUid) {
  clear();
  for (const wire::Player& user : reply.users) {
    // The reply names the dealer by seat, while the rest of the model goes by uid.
    if (reply.dealerId >= 0 && user.seatId == reply.dealerId) dealerUid_ = user.uid;
    if (user.uid == ownUid) dealtIn_ = user.state == wire::kPlaying;
  }
  // Outside a running round only the dealer and whether the own player is dealt in are kept.
  if (reply.tstatus != wire::kPlaying) return;
  running_ = true;
  if (dealtIn_) hand_ = atMost(reply.cards, kHandSlots);
  for (const wire::RoundPlayer& player : reply.playerUsers) {
    if (player.uid != ownUid) cardNums_[player.uid] = std::clamp(player.cardsnum, 0, kHandSlots);
    if (!player.cards.empty()) piles_.push_back({player.uid, atMost(player.cards, kMostDiscarded)});
  }
  setDeckLeft(reply.cardNum);
}

std::vector<int> TableModel::handOrder() const {
  std::vector<int> ordered = hand_;
  std::ranges::stable_sort(ordered, rules::kingHandOrder);
  return ordered;
}

int TableModel::cardNum(int uid) const {
  const auto found = cardNums_.find(uid);
  return found == cardNums_.end() ? 0 : found->second;
}

void TableModel::setCardNum(int uid, int count) { cardNums_[uid] = std::clamp(count, 0, kHandSlots); }

void TableModel::setDeckLeft(int count) { deckLeft_ = std::clamp(count, 0, kFullDeck); }

bool TableModel::take(int card) {
  if (card <= 0 || hand_.size() >= static_cast<std::size_t>(kHandSlots)) return false;
  hand_.push_back(card);
  return true;
}

void TableModel::drew(int uid) { setCardNum(uid, cardNum(uid) + 1); }

const Discard& TableModel::discard(const wire::Discarded& discarded, int ownUid) {
  // Without a known dealer, uid -1, the piles are not started afresh.
  if (dealerUid_ >= 0 && discarded.uid == dealerUid_) piles_.clear();
  Discard laid{discarded.uid, atMost(discarded.cards, kMostDiscarded), discarded.iscall == 1};
  if (discarded.uid == ownUid) {
    for (const int card : laid.cards) {
      if (const auto held = std::ranges::find(hand_, card); held != hand_.end()) hand_.erase(held);
      std::erase(selection_, card);
    }
  } else {
    setCardNum(discarded.uid, discarded.cardsnum);
  }
  // Copied before laid is moved into the piles, which leaves its cards empty.
  lastCard_ = laid.cards;
  piles_.push_back(std::move(laid));
  // The reference points into piles_, so it holds only until the piles next change.
  return piles_.back();
}

std::optional<int> TableModel::lastCard() const {
  if (lastCard_.empty()) return std::nullopt;
  return lastCard_.front();
}

bool TableModel::isSelected(int card) const { return std::ranges::find(selection_, card) != selection_.end(); }

void TableModel::suggest() {
  const std::vector<int> ordered = handOrder();
  selection_ = rules::kingSuggestedDiscard(ordered).value_or(std::vector<int>{});
}

// Replaces the selection even when no card matches, which leaves it empty.
bool TableModel::preselectCall(int card) {
  selection_ = cardsOfRank(rankOf(card));
  return !selection_.empty();
}

// The selection keeps to one rank. With 18 selected, a tap on 34 adds it, as both have rank 2. A
// tap on 19 switches to all cards of rank 3, but only when the offer is discard; under choice it
// is refused.
bool TableModel::tap(int card) {
  if (offer_ == Offer::nothing || std::ranges::find(hand_, card) == hand_.end()) return false;
  if (isSelected(card)) {
    // The last selected card cannot be taken back, so a tap never empties the selection.
    if (selection_.size() == 1) return false;
    std::erase(selection_, card);
    return true;
  }
  if (!selection_.empty() && rankOf(selection_.front()) == rankOf(card)) {
    selection_.push_back(card);
    return true;
  }
  if (offer_ != Offer::discard) return false;
  selection_ = cardsOfRank(rankOf(card));
  return true;
}

std::vector<int> TableModel::cardsOfRank(int rank) const {
  std::vector<int> cards;
  for (const int card : handOrder()) {
    if (rankOf(card) == rank) cards.push_back(card);
  }
  return cards;
}

}  // namespace king
