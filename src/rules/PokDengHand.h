#pragma once

#include <span>

// A Pok Deng hand of two or three cards, as card bytes: its points (rules/CardPoints.h), its type, how many times the
// stake it pays, and which of two hands wins.
namespace rules {

enum class PokDengType {
  others = 0,
  pair = 1,
  flushTwo = 2,
  flushThree = 3,
  straight = 4,
  straightFlush = 5,
  threeYellow = 6,  // three face cards
  threeCard = 7,    // three of a kind
  eight = 8,        // a pok: eight or nine points in the first two cards
  eightFlush = 9,
  nine = 10,
  nineFlush = 11,
};

struct PokDengHand {
  PokDengType type = PokDengType::others;
  int points = 0;
  int multiple = 1;
};

bool isPok(PokDengType type);
PokDengHand judgePokDeng(std::span<const int> cards);

// Above 0 when `a` beats `b`, below 0 when `b` beats `a`, 0 for a tie.
int comparePokDeng(const PokDengHand& a, const PokDengHand& b);

}  // namespace rules
