/*
 * Draws and moves the cards of a table: the own hand face up, the other players' backs, the laid
 * piles and the cards shown at the end. The rules live in model_, which is read for the hand, its
 * order and the selection, while seats_ tells where each player sits. The nodes themselves hold
 * the state of the view: a card's name says whether it is in the own hand, on the table or a back
 * belonging to a uid, and most methods find their cards by that name. Cards are dealt, drawn or
 * restored first, then regrouped by checkMyPoker() and checkOtherPoker() whenever a count changes.
 */
#include "games/king/BottomManager.h"

#include <algorithm>
#include <array>

#include "app/Services.h"
#include "base/Text.h"
#include "core/TouchHelper.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/king/DiceRes.h"
#include "games/king/SeatManager.h"
#include "games/king/TouchManager.h"
#include "room/TableBalance.h"
#include "room/views/PokerCard.h"
#include "rules/KingHand.h"
#include "ui/Audio.h"

namespace king {
namespace {

using namespace engine::actions;
using namespace GapleConst;

// Names that mark a face-up card as held or laid; backs are named by their player's uid instead.
// Renaming a card moves it from one group to another.
constexpr std::string_view kMine = "mypoker", kOnTable = "poker";
constexpr float kSlotScale = 1.26f, kLeavesDeckScale = 0.65f, kBackScale = 1.2f, kPileScale = 1.1f;
constexpr float kFromHandScale = 0.3f, kTurnedBack = 90;
constexpr base::Seconds kRelay = DISCARD_TIME_X, kSuggestAfter = 0.27s, kLift = 0.1s, kTakesTouchesAfter = 0.2s;
constexpr base::Seconds kClosesUpAfter = 0.3s, kRecentre = 0.3s, kSweep = 0.25s, kSweepStep = 0.02s;
constexpr base::Seconds kSweptGoneAfter = 0.2s;
constexpr float kBacksBeside = 125, kBacksStep = 17;
constexpr Vec2 kSwept{80, 0};
constexpr float kResultGap = 42, kResultFromSeat = 144, kFiveGap = 41, kFiveShift = 6, kOthersAtBottom = -100;

struct PilePlace {
  Vec2 at;
  float angle;
};
// By place, then by the number of cards less one, then by card.
constexpr std::array<std::array<std::array<PilePlace, kMostDiscarded>, kMostDiscarded>, UserNum> kPiles{{
    {{{{{{-412, -19}, -110}}},
      {{{{-410, -24}, -114}, {{-422, 0}, -104}}},
      {{{{-398, -34}, -122}, {{-416, -10}, -114}, {{-433, 13}, -96}}},
      {{{{-411, -14}, -110}, {{-421, 16}, -100}, {{-421, 46}, -80}, {{-421, 76}, -70}}}}},
    {{{{{{-380, 48}, -60}}},
      {{{{-380, 34}, -60}, {{-366, 60}, -52}}},
      {{{{-399, 26}, -62}, {{-383, 53}, -53}, {{-364, 80}, -35}}},
      {{{{-376, 26}, -62}, {{-360, 53}, -53}, {{-341, 80}, -35}, {{-311, 95}, -20}}}}},
    {{{{{{6, 259}, -7}}},
      {{{{-14, 257}, -7}, {{16, 263}, 6}}},
      {{{{-36, 255}, -7}, {{-5, 259}, 5}, {{24, 259}, 18}}},
      {{{{-18, 255}, -7}, {{13, 259}, 5}, {{42, 259}, 18}, {{72, 249}, 33}}}}},
    {{{{{{370, 32}, 60}}},
      {{{{354, 45}, 60}, {{373, 20}, 70}}},
      {{{{349, 55}, 52}, {{367, 31}, 63}, {{383, 3}, 78}}},
      {{{{368, 55}, 52}, {{383, 31}, 63}, {{399, 3}, 78}, {{409, -27}, 85}}}}},
    {{{{{{412, -20}, 110}}},
      {{{{423, -2}, 110}, {{412, -34}, 124}}},
      {{{{410, 10}, 100}, {{406, -23}, 116}, {{396, -53}, 130}}},
      {{{{420, 46}, 100}, {{416, 13}, 116}, {{406, -17}, 130}, {{391, -47}, 145}}}}},
}};
// The heights of a stack of backs, by its size less one.
constexpr std::array<std::array<float, kHandSlots>, kHandSlots> kStacks{{
    {0},
    {-8, 8},
    {-17, 0, 17},
    {-25, -8, 8, 25},
    {-34, -17, 0, 17, 34},
    {-41, -25, -8, 8, 25, 41},
}};

// Places outside 1 to UserNum are pulled to the nearest end, so the table of piles is never read
// out of range.
int indexOf(room::Place place) { return std::clamp(number(place), 1, UserNum) - 1; }

float startAngle(room::Place place) { return static_cast<float>(inward(place)) * -kTurnedBack; }

PilePlace pilePlace(room::Place place, int count, int index) {
  // The second index is the size of the pile less one: the second card of a pair reads entry
  // [1][1] of its place.
  const auto& [offset, angle] =
      kPiles[indexOf(place)][std::clamp(count, 1, kMostDiscarded) - 1][std::clamp(index, 0, kMostDiscarded - 1)];
  Vec2 at = SeatPosition(place) + offset;
  // The own pile is centred on the screen rather than on the seat; only its height follows the
  // seat.
  if (place == kOwnPlace) at.x = engine::screen().center().x + offset.x;
  return {at, angle};
}

Vec2 resultPlace(room::Place place, int count, int index, bool own) {
  const Vec2 seat = SeatPosition(place);
  const auto k = static_cast<float>(index), n = static_cast<float>(count);
  // Cards on this side end next to the seat and grow away from it, so they still read from left to
  // right: three cards stand at -228, -186 and -144 from the seat. The other side mirrors this
  // with 144, 186 and 228.
  if (inward(place) < 0) return {seat.x - kResultFromSeat - kResultGap * (n - 1 - k), seat.y};
  if (inward(place) > 0) return {seat.x + kResultFromSeat + kResultGap * k, seat.y};
  const float centre = engine::screen().center().x + (own ? 0 : kOthersAtBottom);
  // Cards are spread evenly around the centre: two stand at -21 and 21. From five on they close up
  // a little and shift by 6, so five stand at -76, -35, 6, 47 and 88.
  const float x =
      count >= 5 ? centre + kFiveShift + kFiveGap * (k - (n - 1) / 2) : centre + kResultGap * (k - (n - 1) / 2);
  return {x, PokerPosition(0).y};
}

std::string nameOf(int uid) { return base::toText(uid); }

void sounds() { qv().sound.playSound(Audio::GAPLE_DEALCARD); }

}  // namespace

BottomManager::BottomManager(const TableNodes& nodes, TableModel& model, SeatManager& seats, TouchManager& touch)
    : nodes_(nodes), model_(model), seats_(seats), touch_(touch), steps_(nodes.bottomNode.presence()) {}

void BottomManager::reset() {
  steps_.clearAll();
  // The delayed suggestion runs on this node, so clearing the cards alone would leave it to fire
  // on the next hand.
  nodes_.bottomEmptyNode.stopAllActions();
  nodes_.bottomNode.removeAllChildren();
  nodes_.specialCardNode.removeAllChildren();
  tag_ = 1;
}

// Returns a separate list in child order, so a caller may remove or rename the nodes while walking
// it.
std::vector<Node*> BottomManager::named(std::string_view name) const {
  std::vector<Node*> found;
  for (const auto& child : nodes_.bottomNode.children()) {
    if (child->name() == name) found.push_back(child.get());
  }
  return found;
}

// Null when the card isn't in the own hand or is still being dealt, since dealt cards get their
// name only on leaving the deck. The cast relies on kMine being given to PokerCard nodes alone.
PokerCard* BottomManager::myCard(int card) const {
  for (Node* node : named(kMine)) {
    if (auto* widget = static_cast<PokerCard*>(node); widget->getCard() == card) return widget;
  }
  return nullptr;
}

PokerCard& BottomManager::addMyCard(int card, Vec2 at, float scale) {
  auto& widget = nodes_.bottomNode.add<PokerCard>({.at = at, .scale = scale, .z = getTag(), .name = kMine});
  widget.setCard(card).showFront();
  accept(widget);
  return widget;
}

void BottomManager::accept(PokerCard& card) {
  poker::TouchHelper(card.getFrontSprite(), [this, &card, owner = card.presence()](poker::TouchHelper::Event event,
                                                                                   bool inside) {
    // The handler holds a plain reference to the card, so it must check that the card still lives
    // before touching it.
    if (!owner.alive()) return;
    if (event == poker::TouchHelper::TOUCH_BEGIN) card.setTint({200, 200, 200});
    if (event == poker::TouchHelper::TOUCH_END || event == poker::TouchHelper::CLICK) {
      card.setTint({255, 255, 255});
    }
    // The handler stays attached after a card is laid, and the name check is what stops a laid
    // card from answering taps.
    if (event == poker::TouchHelper::CLICK && inside && card.name() == kMine && onTap) {
      onTap(card.getCard());
    }
  }).setTouchSwallowEnabled(true);
  card.setCascadeTint(true);
}

void BottomManager::flyToSlot(PokerCard& card, int slot, base::Seconds after) {
  card.run(sequence(delay(after), spawn(moveTo(kRelay, PokerPosition(slot)), rotateTo(kRelay, 0).eased(sineIn),
                                        scaleTo(kRelay, kSlotScale))));
}

void BottomManager::dealerCardAnim(const std::vector<int>& order) {
  for (std::size_t j = 0; j < order.size(); ++j) {
    const base::Seconds start = DISCARD_TIME * static_cast<double>(j);
    // Own cards are dealt face up only if the model says this player is in the hand; otherwise the
    // uid is treated like any other and gets backs.
    if (order[j] == room::ownUid() && model_.isDealtIn()) {
      dealMine(start);
    } else {
      dealBacks(order[j], start);
    }
  }
}

void BottomManager::dealMine(base::Seconds start) {
  // The deal fills the slots in the order of hand(); the checkMyPoker() at the end then moves the
  // cards into handOrder().
  const std::vector<int> cards = model_.hand();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto& card = nodes_.bottomNode.add<PokerCard>({.at = deckPosition(), .scale = kLeavesDeckScale, .visible = false});
    card.setCard(cards[i]).setRotation(180);
    const bool last = i + 1 == cards.size();
    // The first card leaves one DISCARD_TIME_X after the player's start and each further card one
    // later.
    const base::Seconds leaves = start + DISCARD_TIME_X * static_cast<double>(i + 1);
    // Until it leaves, the card is hidden and has no name, so myCard() and named() pass over it.
    // It takes touches only after it has landed, and the last card alone triggers the points and
    // the regrouping.
    card.run(sequence(delay(leaves), call([this, &card, last] {
                        card.showFront();
                        card.setVisible(true);
                        card.setName(kMine);
                        touch_.pokerNumUpdate(1);
                        sounds();
                        if (last) touch_.setPokerPoint(rules::kingPoints(model_.hand()), {}, model_.hand().size());
                      }),
                      spawn(moveTo(DISCARD_TIME_X, PokerPosition(static_cast<int>(i))),
                            rotateTo(DISCARD_TIME_X, 0).eased(sineIn), scaleTo(DISCARD_TIME_X, kSlotScale)),
                      delay(kTakesTouchesAfter), call([this, &card, last] {
                        accept(card);
                        if (last) checkMyPoker(false);
                      })));
  }
}

Sprite& BottomManager::addBack(int uid, Vec2 at) {
  return nodes_.bottomNode.add<Sprite>({.at = at, .z = getTag(), .name = nameOf(uid)}, DiceRes::King_other_poker_back);
}

void BottomManager::dealBacks(int uid, base::Seconds start) {
  const SeatView* view = seats_.viewOf(uid);
  if (!view) return;
  const int count = model_.cardNum(uid);
  for (int i = 0; i < count; ++i) {
    auto& back = nodes_.bottomNode.add<Sprite>({.at = deckPosition(), .scale = kBackScale, .visible = false},
                                               DiceRes::King_other_poker_back);
    back.setRotation(kTurnedBack);
    const room::Place place = view->place();
    // Backs land on the spacing of a full stack of six, whatever the count. The row has kHandSlots
    // heights, so a player's card count must not exceed that. The last back to land calls
    // checkOtherPoker(), which centres the stack for its real size.
    const Vec2 to =
        place == kOwnPlace
            ? Vec2{view->position().x + kBacksBeside + kBacksStep * static_cast<float>(i), PokerPosition(0).y}
            : view->position() + Vec2{kBacksBeside * static_cast<float>(inward(place)), kStacks[5][i]};
    const bool last = i + 1 == count;
    back.run(sequence(delay(start + DISCARD_TIME_X * static_cast<double>(i + 1)), call([this, &back] {
                        back.setVisible(true);
                        touch_.pokerNumUpdate(1);
                        sounds();
                      }),
                      spawn(moveTo(DISCARD_TIME_X, to), rotateTo(DISCARD_TIME_X, place == kOwnPlace ? kTurnedBack : 0),
                            scaleTo(DISCARD_TIME_X, 1)),
                      call([this, &back, uid, last] {
                        back.setName(nameOf(uid));
                        if (last) checkOtherPoker(uid, true);
                      })));
  }
}

void BottomManager::layBacks(int uid) {
  // Old backs go first, so calling this again replaces the stack instead of doubling it.
  for (Node* back : named(nameOf(uid))) back->removeFromParent();
  const SeatView* view = seats_.viewOf(uid);
  if (!view || uid == room::ownUid()) return;
  for (int i = 0; i < model_.cardNum(uid); ++i) {
    addBack(uid, view->position()).setRotation(view->place() == kOwnPlace ? kTurnedBack : 0);
  }
  checkOtherPoker(uid, false);
}

void BottomManager::checkOtherPoker(int uid, bool animated) {
  const SeatView* view = seats_.viewOf(uid);
  const std::vector<Node*> backs = named(nameOf(uid));
  // A stack larger than the table of heights is left where it lies.
  if (!view || backs.empty() || backs.size() > kStacks.size()) return;
  for (std::size_t i = 0; i < backs.size(); ++i) {
    // At the bottom place the backs run sideways and keep their height; elsewhere they stack
    // upwards beside the seat. Three backs there stand at -17, 0 and 17.
    const Vec2 at = view->place() == kOwnPlace
                        ? Vec2{view->position().x + kBacksBeside + kBacksStep * static_cast<float>(i), backs[i]->y()}
                        : view->position() + Vec2{kBacksBeside * static_cast<float>(inward(view->place())),
                                                  kStacks[backs.size() - 1][i]};
    // A flight still under way would pull the back away from its new position.
    backs[i]->stopAllActions();
    animated ? backs[i]->run(moveTo(kRecentre, at)) : backs[i]->setPosition(at);
  }
}

void BottomManager::deleteCards(int uid, std::size_t count) {
  std::vector<Node*> backs = named(nameOf(uid));
  // Asking for more backs than there are removes them all; those left close up again.
  for (std::size_t i = 0; i < std::min(count, backs.size()); ++i) backs[i]->removeFromParent();
  checkOtherPoker(uid, true);
}

// Rebuilds the table from the model without any flights. It adds hand cards without removing
// earlier ones, so it needs a cleared table, such as reset() leaves.
void BottomManager::restore() {
  const std::vector<int> hand = model_.handOrder();
  for (std::size_t i = 0; i < hand.size(); ++i) addMyCard(hand[i], PokerPosition(static_cast<int>(i)), kSlotScale);
  if (!hand.empty()) touch_.setPokerPoint(rules::kingPoints(hand), {}, hand.size());
  for (const room::SeatedPlayer& player : seats_.players()) layBacks(player.uid);
  for (const Discard& laid : model_.piles()) discard(laid, false);
}

void BottomManager::getACard(int card) {
  auto& widget = addMyCard(card, deckPosition(), kLeavesDeckScale);
  widget.setRotation(180);
  sounds();
  // The model must already hold the new card when this runs: with five cards in hand it flies to
  // slot 4, the last one.
  const int slot = static_cast<int>(model_.hand().size()) - 1;
  touch_.setPokerPoint(rules::kingPoints(model_.hand()), {}, model_.hand().size());
  widget.run(sequence(spawn(moveTo(DISCARD_TIME_X, PokerPosition(slot)), rotateTo(DISCARD_TIME_X, 0).eased(sineIn),
                            scaleTo(DISCARD_TIME_X, kSlotScale)),
                      delay(kTakesTouchesAfter), call([this] { checkMyPoker(true); })));
}

void BottomManager::userGetACard(int uid) {
  const SeatView* view = seats_.viewOf(uid);
  if (!view) return;
  auto& back = addBack(uid, deckPosition());
  back.setScale(kBackScale);
  back.setRotation(kTurnedBack);
  sounds();
  // The new back is already among the children, so it is counted: as the third back it aims at
  // index 2. The size is capped at kHandSlots to stay within the row of heights.
  const std::size_t count = named(nameOf(uid)).size();
  const Vec2 to =
      view->place() == kOwnPlace
          ? Vec2{view->position().x + kBacksBeside + kBacksStep * static_cast<float>(count - 1), PokerPosition(0).y}
          : view->position() + Vec2{kBacksBeside * static_cast<float>(inward(view->place())),
                                    kStacks[5][std::min<std::size_t>(count, kHandSlots) - 1]};
  back.run(sequence(spawn(moveTo(DISCARD_TIME_X, to), rotateTo(DISCARD_TIME_X, view->place() == kOwnPlace ? 90 : 0),
                          scaleTo(DISCARD_TIME_X, 1)),
                    call([this, uid] { checkOtherPoker(uid, true); })));
}

// Sends each held card to its slot in the model's order and, on request, lifts a suggested
// selection shortly after.
void BottomManager::checkMyPoker(bool suggest) {
  const std::vector<int> hand = model_.handOrder();
  for (std::size_t i = 0; i < hand.size(); ++i) {
    PokerCard* card = myCard(hand[i]);
    if (!card) continue;
    card->setZ(getTag());
    card->stopAllActions();
    flyToSlot(*card, static_cast<int>(i), {});
  }
  // An earlier suggestion is cancelled even when no new one follows, so it can't lift cards of a
  // hand that has since changed. An unset isTrustShip counts as no.
  nodes_.bottomEmptyNode.stopAllActions();
  if (!suggest || (isTrustShip && isTrustShip())) return;
  nodes_.bottomEmptyNode.run(sequence(delay(kSuggestAfter), call([this] {
                                        model_.suggest();
                                        showSelection();
                                      })));
}

void BottomManager::showSelection() {
  const std::vector<int> hand = model_.handOrder();
  for (std::size_t i = 0; i < hand.size(); ++i) {
    PokerCard* card = myCard(hand[i]);
    if (!card) continue;
    const Vec2 slot = PokerPosition(static_cast<int>(i));
    // This can cut short a flight from flyToSlot(), so the rotation and scale it was heading for
    // are set at once; only the move to the slot, raised by MOVE_Y for a selected card, is
    // animated.
    card->stopAllActions();
    card->setRotation(0);
    card->setScale(kSlotScale);
    card->run(moveTo(kLift, model_.isSelected(hand[i]) ? slot + Vec2{0, MOVE_Y} : slot));
  }
}

void BottomManager::myCardsAddDark() {
  for (Node* card : named(kMine)) static_cast<PokerCard*>(card)->showDark();
}

void BottomManager::myCardsRemoveDark() {
  for (Node* card : named(kMine)) static_cast<PokerCard*>(card)->hideDark();
}

void BottomManager::discard(const Discard& laid, bool animated) {
  const SeatView* view = seats_.viewOf(laid.uid);
  // The sound comes before the checks, so it is heard even if the player has no seat view.
  if (animated) sounds();
  if (!view || laid.cards.empty()) return;
  std::vector<int> cards = laid.cards;
  // The sorted order fixes which place of the pile each card takes.
  std::ranges::sort(cards, rules::kingHandOrder);
  const bool own = laid.uid == room::ownUid();
  // An own discard moves the very cards of the hand, while every other case below creates new
  // ones.
  if (own && animated) {
    for (std::size_t k = 0; k < cards.size(); ++k) {
      PokerCard* card = myCard(cards[k]);
      if (!card) continue;
      // The new name takes the card out of the hand: checkMyPoker() no longer pulls it back to a
      // slot, and clearOutPokerCards() will find it.
      card->setName(kOnTable);
      card->setZ(getTag());
      layOnPile(*card, {laid.uid, cards, laid.isCall}, static_cast<int>(k), true);
    }
    touch_.setPokerPoint(rules::kingPoints(model_.hand()), 0.2s, model_.hand().size());
    // The remaining cards close the gap only after the laid ones have had time to leave.
    steps_.delayCall(kClosesUpAfter, [this] { checkMyPoker(false); });
    return;
  }
  const Vec2 from = animated ? HandCardPosition(view->place()) : engine::screen().center();
  // Only other players hold backs, and a restored pile was never part of the stack that layBacks()
  // builds from the current count.
  if (!own && animated) deleteCards(laid.uid, cards.size());
  for (std::size_t k = 0; k < cards.size(); ++k) {
    auto& card = nodes_.bottomNode.add<PokerCard>(
        {.at = from, .scale = animated ? kFromHandScale : kPileScale, .z = getTag(), .name = kOnTable});
    card.setCard(cards[k]).showFront();
    // A pile laid without animation drops the call mark, so restoring a table doesn't play the
    // call's effects again.
    layOnPile(card, {laid.uid, cards, laid.isCall && animated}, static_cast<int>(k), animated);
  }
}

void BottomManager::layOnPile(PokerCard& card, const Discard& laid, int index, bool animated) {
  // A player who no longer has a seat view gets the pile of the own place.
  const room::Place place = seats_.viewOf(laid.uid) ? seats_.viewOf(laid.uid)->place() : kOwnPlace;
  const int count = static_cast<int>(laid.cards.size());
  const auto [at, angle] = pilePlace(place, count, index);
  card.stopAllActions();
  if (!animated) {
    card.setPosition(at);
    card.setRotation(angle);
    card.setScale(kPileScale);
    return;
  }
  if (laid.isCall) card.showKingcall();
  card.setRotation(startAngle(place));
  // Every card of a call plays its own effect on landing, but the flash is shown once, at the last
  // card.
  const bool last = index + 1 == count;
  card.run(
      sequence(spawn(moveTo(DISCARD_TIME_X, at), rotateTo(DISCARD_TIME_X, angle), scaleTo(DISCARD_TIME_X, kPileScale)),
               call([this, &card, isCall = laid.isCall, last, at] {
                 if (!isCall) return;
                 card.showKingAnim();
                 if (last) touch_.showKingFlash(at);
               })));
}

void BottomManager::clearOutPokerCards() {
  qv().sound.playSound(Audio::KING_COLLECTPOKER);
  int k = 0;
  for (Node* card : named(kOnTable)) {
    ++k;
    card->stopAllActions();
    // Unnamed at once, so a second sweep, or one that follows new discards, doesn't pick up cards
    // already on their way out.
    card->setName({});
    // Each card takes 0.02 s longer than the one before: the third needs 0.25 + 0.06 = 0.31 s.
    const base::Seconds time = kSweep + kSweepStep * static_cast<double>(k);
    card->run(sequence(spawn(moveTo(time, deckPosition() + kSwept), rotateTo(time, 0), scaleTo(time, kLeavesDeckScale)),
                       delay(kSweptGoneAfter), removeSelf()));
  }
}

void BottomManager::showResultCards(int uid, const std::vector<int>& cards, bool special) {
  const SeatView* view = seats_.viewOf(uid);
  if (!view || cards.empty()) return;
  // The player's remaining backs all go before the faces take their place.
  deleteCards(uid, named(nameOf(uid)).size());
  std::vector<int> sorted = cards;
  std::ranges::sort(sorted, rules::kingHandOrder);
  // Cards in the special layer are out of reach of clearOutPokerCards(), which searches bottomNode
  // only; reset() removes them.
  Node& layer = special ? nodes_.specialCardNode : nodes_.bottomNode;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    const Vec2 at = resultPlace(view->place(), static_cast<int>(sorted.size()), static_cast<int>(k), false);
    auto& card = layer.add<PokerCard>({.at = at, .scale = TABLE_SCALE, .z = getTag(), .name = kOnTable});
    card.setCard(sorted[k]).showFront();
  }
}

void BottomManager::showOwnSpecialHand(const std::vector<int>& cards) {
  // The held cards are replaced by new ones in the special layer, or the hand would be seen twice.
  for (Node* card : named(kMine)) card->removeFromParent();
  std::vector<int> sorted = cards;
  std::ranges::sort(sorted, rules::kingHandOrder);
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    // Passing true centres the row on the screen, without the shift to the left that other hands
    // at the bottom get.
    const Vec2 at = resultPlace(kOwnPlace, static_cast<int>(sorted.size()), static_cast<int>(k), true);
    auto& card =
        nodes_.specialCardNode.add<PokerCard>({.at = at, .scale = TABLE_SCALE, .z = getTag(), .name = kOnTable});
    card.setCard(sorted[k]).showFront();
  }
}

}  // namespace king
