/*
 * Moves two card nodes between the deck and their places at a seat, and turns up those whose faces
 * are known. deal brings them in face down, and the landing of card 1 sets bothLanded_ and flips
 * the pair. A byte that gives no valid card stands for an unknown face and leaves that card
 * unflipped.
 */
#include "games/texas/views/HoleCards.h"

#include "engine/Actions.h"

namespace texas {
namespace {

using namespace engine::actions;

constexpr float kScaleAtDeck = 0.2f, kScaleWhenMucked = 0.3f;
constexpr base::Seconds kDealTimes[] = {0.25s, 0.26s}, kMuckTimes[] = {0.3s, 0.31s};
// High enough for a highlight to clear the stack below.
constexpr Vec2 kRevealedAt[] = {{-25, 19}, {25, 19}};

bool isCard(int byte) { return rules::Card::fromByte(byte).isValid(); }

}  // namespace

HoleCards::HoleCards(const Layout& layout)
    : layout_(layout),
      cards_{&add<room::PokerCard>({.name = "hole.1", .visible = false}),
             &add<room::PokerCard>({.name = "hole.2", .visible = false})} {}

void HoleCards::deal(std::size_t index, Hand::Cards faces, Motion motion) {
  room::PokerCard& card = *cards_.at(index);
  const bool flies = motion == Motion::animated, isLast = index == cards_.size() - 1;
  card.stopAllActions();
  card.showBack().setVisible(true);
  card.setPosition(flies ? layout_.deck : layout_.at[index]);
  card.setScale(flies ? kScaleAtDeck : layout_.scale);
  // The landing of card 0 does nothing by itself and its faces go unused, so card 1 has to be
  // dealt last.
  const auto land = [this, faces, isLast] {
    if (!isLast) return;
    bothLanded_ = true;
    turnUp(faces);
  };
  if (!flies) return land();
  const base::Seconds time = kDealTimes[index];
  card.run(sequence(spawn(moveTo(time, layout_.at[index]), scaleTo(time, layout_.scale)), call(land)));
}

void HoleCards::dim() {
  for (room::PokerCard* card : cards_) card->showDark().removeDark();
}

void HoleCards::muck() {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    cards_[index]->stopAllActions();
    cards_[index]->showBack().run(
        spawn(moveTo(kMuckTimes[index], layout_.deck), scaleTo(kDealTimes[index], kScaleWhenMucked)));
  }
  // The wait is the longer of the two flights, 0.31 s against 0.3 s, so both cards have reached
  // the deck before the node goes.
  run(sequence(delay(kMuckTimes[1]), removeSelf()));
}

void HoleCards::reveal(Hand::Cards faces) {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    // One card can be shown alone: the other keeps its place and look.
    if (!isCard(faces[index])) continue;
    cards_[index]->stopAllActions();
    cards_[index]->setPosition(kRevealedAt[index]);
    cards_[index]->setScale(1);
    cards_[index]->setVisible(true);
  }
  turnUp(faces);
}

void HoleCards::mark(CardMarks marks) {
  for (room::PokerCard* card : cards_) {
    // A face-down card is not even compared with the marks. It loses any earlier mark, as does an
    // open card that is not among the new ones.
    if (card->isBack() || !markIfAmong(*card, marks)) card->removeDark();
  }
}

void HoleCards::turnUp(Hand::Cards faces) {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    if (isCard(faces[index])) cards_[index]->setCard(faces[index]).flip();
  }
}

}  // namespace texas
