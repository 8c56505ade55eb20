/*
 * Lays the board cards into five slots, flips them, marks the ones that count and names the
 * winning hand on a banner. In an animated deal the cards fly in one by one and flip when the last
 * has landed; an instant deal flips them at once, without sound. slots_ holds the card of each
 * slot, and the marking and clearing methods skip the empty ones.
 */
#include "games/texas/views/PublicCardManager.h"

#include <utility>

#include "app/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "games/texas/DiceRes.h"
#include "games/texas/RoomViewPosition.h"
#include "games/texas/views/HandTypeText.h"
#include "ui/Audio.h"

namespace texas {
namespace {

using namespace engine::actions;
using RoomViewPosition::fromCentre;

constexpr Vec2 kFirstSlotAt{-170, 35}, kBannerAt{0, -28};
constexpr float kSlotPitch = 85, kScaleAtDeck = 0.5f, kRaise = 10, kBannerTextWidth = 250;
constexpr int kBannerZ = 10;
constexpr Color kBannerInk{103, 53, 17};
constexpr base::Seconds kFlight = 0.2s, kRaiseAfter = 0.3s, kFade = 0.2s;

Vec2 slotPosition(std::size_t slot) { return fromCentre(kFirstSlotAt + Vec2{kSlotPitch * slot, 0}); }

engine::Action sound(std::string_view name) {
  return call([name] { qv().sound.playSound(name); });
}

}  // namespace

void PublicCardManager::deal(std::size_t first, std::span<const int> cards, Motion motion) {
  // Three cards give 0.6 s: they leave at 0, 0.2 and 0.4 s, and all of them flip at 0.6 s.
  const base::Seconds allLanded = kFlight * cards.size();
  for (std::size_t index = 0; index < cards.size(); ++index) {
    const std::size_t slot = first + index;
    // A slot that is dealt again loses its old card first; at() throws if the cards run past the
    // fifth slot.
    slots_.at(slot).remove();
    auto& card = add<room::PokerCard>(
        {.at = slotPosition(slot), .z = static_cast<int>(slot), .name = base::fill("texas.board.%s", slot + 1)});
    slots_[slot] = card.setCard(cards[index]).showBack();
    // What is no card stays face down.
    const auto turnUp = [&card] {
      if (rules::Card::fromByte(card.getCard()).isValid()) card.flip();
    };
    if (motion == Motion::instant) {
      turnUp();
      continue;
    }
    flyIn(card, kFlight * index);
    card.run(sequence(delay(allLanded), call(turnUp)));
    // One card carries the flip sound for all, or three cards would play it three times over.
    if (index == 0) card.run(sequence(delay(allLanded), sound(Audio::FLIP_CARD)));
  }
}

void PublicCardManager::flyIn(room::PokerCard& card, base::Seconds wait) {
  // The target is read from card.position() while the sequence is built, so this must stay above
  // the lines that put the card on the deck. An opacity of 0 hides the card there until its wait
  // is over.
  card.run(sequence(delay(wait), fadeIn(0s), sound(Audio::DELIVER_CARD),
                    spawn(moveTo(kFlight, card.position()), scaleTo(kFlight, 1))));
  card.setPosition(RoomViewPosition::deck());
  card.setScale(kScaleAtDeck);
  card.setOpacity(0);
}

void PublicCardManager::showBigCard(CardMarks marks, Lift lift) {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    // Marking comes before the check of lift, so a card is marked even when it is not to be
    // raised.
    if (!slots_[slot] || !markIfAmong(*slots_[slot], marks) || lift == Lift::none) continue;
    // The goal is counted from the slot, not from where the card stands, so raising it twice still
    // leaves it 10 up.
    slots_[slot]->run(sequence(delay(kRaiseAfter), moveTo(0s, slotPosition(slot) + Vec2{0, kRaise})));
  }
}

void PublicCardManager::hideBigCard() {
  for (const auto& card : slots_) {
    if (card) card->removeDark();
  }
}

void PublicCardManager::showWinCardType(rules::HandType type) {
  banner_.remove();
  banner_ =
      add<Sprite>({.at = fromCentre(kBannerAt), .z = kBannerZ, .name = "texas.banner"}, DiceRes::Texas_win_poker_bg);
  banner_->add<Label>({.at = banner_->center()}, handTypeText("WIN_CARD_TYPE_%s", type),
                      engine::LabelStyle{.size = 30, .color = kBannerInk, .bold = true, .maxWidth = kBannerTextWidth});
}

void PublicCardManager::gameEnd() {
  banner_.remove();
  hideBigCard();
  // The slots are emptied before the fades start, so a new deal neither finds nor removes the
  // fading cards.
  for (const auto& card : std::exchange(slots_, {})) {
    if (!card) continue;
    card->stopAllActions();
    card->run(sequence(fadeOut(kFade), removeSelf()));
  }
}

}  // namespace texas
