#pragma once

#include <optional>
#include <string_view>

namespace dummy {

// The marks a card carries wherever it lies: the +50 badge of the game's first card, else the badge of the two of
// clubs and the queen of spades; and the flag of the view seat whose player put it on a meld.
struct CardMarks {
  std::string_view badge;        // a frame, or empty
  std::optional<int> ownerView;  // 0 to 3
  bool operator==(const CardMarks&) const = default;
};

inline constexpr int kTwoOfClubs = 0x12, kQueenOfSpades = 0x3C;

CardMarks marksOf(int card, int firstCard, std::optional<int> ownerSeat, int ownSeat);

// What a flower code shows: its value badge under the flying card and its background in the score detail; a code
// without them shows nothing. Codes 67 to 72 are knocks, which raise the knock banner instead of a flying card.
struct FlowerLook {
  std::string_view badge, background;
  bool isKnock = false;
  bool isBonus = false;  // drawn from the bonus frames p_, else from the penalty frames d_
  int number = 0;        // of the frame
  bool isSeen() const { return !badge.empty(); }
};

FlowerLook flowerLook(int code);

}  // namespace dummy
