/*
 * Finds the shown cards of a name, passing over other kinds of node, and reads their values so
 * that a test can compare a hand with plain numbers.
 */
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "room/views/PokerCard.h"
#include "support/app/Player.h"

namespace support {

// The cards of that name on screen, from left to right.
inline std::vector<room::PokerCard*> cardsNamed(const Player& player, std::string_view name) {
  std::vector<room::PokerCard*> cards;
  for (engine::Node* node : player.all(name)) {
    if (auto* card = dynamic_cast<room::PokerCard*>(node)) cards.push_back(card);
  }
  std::ranges::sort(cards, {}, &room::PokerCard::x);
  return cards;
}

// Keeps the given order, so cards from cardsNamed yield their values from left to right.
inline std::vector<int> bytesOf(const std::vector<room::PokerCard*>& cards) {
  std::vector<int> bytes;
  for (const room::PokerCard* card : cards) bytes.push_back(card->getCard());
  return bytes;
}

}  // namespace support
