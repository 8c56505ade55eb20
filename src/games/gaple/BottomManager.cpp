/*
 * Moves tiles between the pile, the hand and the chain, reading the model but not changing it. One
 * played tile flies at a time: lay() starts a flight or queues the play, and outputFinish() puts
 * the queued plays down without flights. A drag comes in through the hand's callbacks and only
 * sends a request; the tile joins the chain when lay() is called for it. dealerCardAnim() relies
 * on the players kept by initCards().
 */
#include "games/gaple/BottomManager.h"

#include <algorithm>

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "games/gaple/SeatManager.h"
#include "games/gaple/views/ChainView.h"
#include "games/gaple/views/DealPile.h"
#include "games/gaple/views/DropHints.h"
#include "games/gaple/views/HandView.h"
#include "games/gaple/views/ResultMarks.h"
#include "room/TableBalance.h"
#include "room/views/DominoView.h"
#include "room/views/SeatCircleProgress.h"

namespace gaple {
namespace {

constexpr float kOthersTileScale = 0.3f;
constexpr base::Seconds kHandClosesAfter = 0.2s;

}  // namespace

BottomManager::BottomManager(const TableNodes& nodes, const TableModel& model, SeatManager& seats)
    : model_(model),
      seats_(seats),
      hints_(nodes.tipPokerNode.add<DropHints>()),
      chain_(nodes.bottomNode.add<ChainView>()),
      pile_(nodes.bottomNode.add<DealPile>()),
      hand_(nodes.bottomNode.add<HandView>(
          {}, {.mayPlay = [this](Domino tile) { return model_.mayPlay(tile); },
               .onPickedUp = [this](Domino tile) { tipsCard(tile); },
               .onReleased = [this](Domino tile, Vec2 point) { return touchEndSendCard(tile, point); }})),
      resultMarks_(nodes.cardsTipNode.add<ResultMarks>()),
      timers_(seats) {
  seats.view(kOwnPlace).ring().setShakeCallback([this] { shakeCard(); });
}

void BottomManager::reset() {
  hints_.hide();
  chain_.clear();
  pile_.clear();
  hand_.clear();
  resultMarks_.clearResultTipsCard();
  outputCard_.clear();
  // Left true, the flag would make lay() queue every later play, since nothing but the end of a
  // flight empties the queue.
  isOutcardAnim_ = false;
  timers_.clearAll();
}

void BottomManager::restore() {
  hand_.restore(model_.hand());
  chain_.restore(model_.chain());
  if (!model_.chain().empty()) closeHandSoon();
}

void BottomManager::initCards(std::vector<int> uids) {
  dealtUids_ = std::move(uids);
  // A player without a hand watches, so the pile gets the stacks of all the players and no hand is
  // laid out.
  if (model_.hand().empty()) return pile_.stackForWatcher(std::ssize(dealtUids_));
  pile_.stackUnderHand(std::ssize(model_.hand()));
  hand_.stack(model_.hand());
}

void BottomManager::dealerCardAnim() {
  hand_.deal([this](int slot) {
    // The count shown is what has been dealt so far: slot 0 gives the whole kHandSize, slot 2
    // gives two fewer.
    for (const int uid : dealtUids_) showDealt(uid, kHandSize - slot);
  });
  pile_.deal({.seatOf = [this](int player) -> std::optional<Vec2> {
                // The pile speaks of players by index, which must match the order given to
                // initCards(). Someone who has left has no view and so no target point.
                const SeatView* view = seats_.viewOf(dealtUids_[player]);
                return view ? std::optional(view->pointAt()) : std::nullopt;
              },
              .onArrived = [this](int player, int count) { showDealt(dealtUids_[player], count); }});
}

// A quick server may have had the player lay a tile already.
void BottomManager::showDealt(int uid, int count) { seats_.showHandCard(uid, std::min(count, model_.cardNum(uid))); }

void BottomManager::beginTurn() {
  needShake_ = true;
  showPlayable();
}

void BottomManager::showPlayable() { hand_.showPlayable(); }

void BottomManager::checkMyPoker() { hand_.checkMyPoker(); }

void BottomManager::shakeCard() {
  // The exchange uses up the flag, so the hand shakes at most once for each beginTurn(), however
  // often the ring calls.
  if (std::exchange(needShake_, false)) hand_.shakeCard();
}

void BottomManager::tipsCard(Domino tile) { hints_.show(chain_.placesFor(tile)); }

// Returns false and sends nothing when the point belongs to no end. While the chain is empty, or
// on the first action, the tile goes to the center whichever end was chosen.
bool BottomManager::touchEndSendCard(Domino tile, Vec2 point) {
  const auto end = hints_.endFor(point, chain_.centerPoint());
  if (!end) return false;
  hints_.hide();
  const bool opens = model_.getIsFirstAction() || model_.chain().empty();
  qv().socket.send(protocol::gaple::Play{room::ownUid(), tile.id(), static_cast<int>(opens ? ChainEnd::center : *end)});
  return true;
}

void BottomManager::lay(const PlayedTile& played) {
  if (isOutcardAnim_) return outputCard_.push_back(played);
  discardAnim(played, true);
}

void BottomManager::discardAnim(const PlayedTile& played, bool animated) {
  hand_.stopShakeCard();
  if (played.uid == room::ownUid()) hints_.hide();
  // Places and center are read before the tile joins, because that may move the chain. If the
  // center then goes from x 100 to 80, each place is shifted by -20 to stay in line.
  auto places = chain_.placesFor(played.tile);
  const Vec2 centerBefore = chain_.centerPoint();

  // Set before fly(), so that it cannot overwrite the false that outputFinish() writes.
  isOutcardAnim_ = animated;
  if (animated) {
    chain_.fly(tileOf(played), played.end, [this] { outputFinish(); });
  } else {
    chain_.put(tileOf(played), played.end);
  }
  if (played.isLast) {
    for (TilePlace& place : places) place.at += chain_.centerPoint() - centerBefore;
    resultMarks_.tipsResultCard(places, played.end);
  }
  closeHandSoon();
}

void BottomManager::closeHandSoon() {
  timers_.delayCall(kHandClosesAfter, [this] { checkMyPoker(); });
}

// A new view, so that a finger still on the old one lets go of it. A player who has left plays from the pile's place.
std::unique_ptr<DominoView> BottomManager::tileOf(const PlayedTile& played) {
  auto tile = std::make_unique<DominoView>(played.tile);
  // An own tile that the hand no longer holds falls through and comes from the seat, face down,
  // like another player's.
  if (const auto from = played.uid == room::ownUid() ? hand_.take(played.tile) : std::nullopt) {
    tile->showFront().setPosition(*from);
    return tile;
  }
  const SeatView* seat = seats_.viewOf(played.uid);
  tile->showBack().setPosition(seat ? HandCardPosition(seat->place()) : dealPilePosition());
  tile->setScale(kOthersTileScale);
  return tile;
}

void BottomManager::outputFinish() {
  isOutcardAnim_ = false;
  // The queue is emptied before the loop, which then works on its own copy in the order the plays
  // came.
  for (const PlayedTile& played : std::exchange(outputCard_, {})) discardAnim(played, false);
}

void BottomManager::fadeChain() { chain_.fade(); }

void BottomManager::showCardRate(int rate) { resultMarks_.showCardRate(rate); }

}  // namespace gaple
