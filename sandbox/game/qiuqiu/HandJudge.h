#pragma once

#include <compare>
#include <span>
#include <vector>

#include "protocol/messages/QiuQiu.h"

// How the QiuQiu and Sangong tables rank finished hands; docs/qiuqiu.md gives the rules.
namespace sandbox {

using protocol::qiuqiu::Deck;

// The types as the wire numbers them: a higher number beats a lower one, and any type beats a hand without one.
namespace domino_type {
inline constexpr int kNone = 0, kQiuQiu = 1, kFourDoubles = 2, kBig = 3, kSmall = 4;
}
namespace card_type {
inline constexpr int kNone = 0, kFlush = 1, kStraight = 2, kPictures = 3, kStraightFlush = 4, kTrips = 5;
}

struct Judgement {
  int type = 0;
  int first = 0, second = 0;  // the pair values, or the points of the cards in `first`

  auto operator<=>(const Judgement&) const = default;
};

// Four tiles laid out as two pairs, first pair first.
Judgement judgeTiles(std::span<const int> layout);
// The layout that the table proposes, and keeps when the player sends none: the best one.
std::vector<int> bestLayout(std::span<const int> tiles);
// Three cards.
Judgement judgeCards(std::span<const int> cards);
Judgement judge(Deck deck, std::span<const int> hand);
// From 0 to 1, for a bot: what the hand is worth, whole or not.
double strengthOf(Deck deck, std::span<const int> hand);

}  // namespace sandbox
