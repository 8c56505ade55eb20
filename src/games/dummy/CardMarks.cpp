/*
 * Picks the pictures that go with a card or a flower code, without state and without drawing
 * anything. marksOf() chooses one badge and turns the seat that owns a melded card into a view
 * seat. flowerLook() splits a code into a kind and a frame number, then looks up its badge and
 * background in a table. Input that neither knows yields empty fields instead of an error.
 */
#include "games/dummy/CardMarks.h"

#include "protocol/messages/Dummy.h"
#include "rules/DummyMelds.h"

namespace dummy {
namespace {

constexpr int kBonus = 4, kPenalty = 5;
// The frames that there are of each kind.
constexpr int kBonusFrames = 8, kPenaltyFrames = 6;

struct Badge {
  int code;
  std::string_view badge, background;
};

// The upper part of a code is the kind, the rest the frame: 65 is 4 * 16 + 1, bonus frame 1, and
// 86 is 5 * 16 + 6, penalty frame 6.
constexpr Badge kBadges[] = {
    {65, "flower_plus_50", "flower_add50_bg"},       {67, "flower_plus_50", "flower_add50_bg"},
    {68, "flower_plus_50", "flower_add50_bg"},       {69, "flower_plus_50", "flower_add50_bg"},
    {70, "flower_plus_x2", "flower_add_mul24_bg"},   {71, "flower_plus_x2", "flower_add_mul24_bg"},
    {72, "flower_plus_x4", "flower_add_mul24_bg"},   {81, "flower_minus_50", "flower_minus50_bg"},
    {82, "flower_minus_50", "flower_minus50_bg"},    {83, "flower_minus_50", "flower_minus50_bg"},
    {84, "flower_minus_50", "flower_minus50_bg"},    {85, "flower_minus_50", "flower_minus50_bg"},
    {86, "flower_minus_x2", "flower_minus_mul2_bg"},
};

}  // namespace

CardMarks marksOf(int card, int firstCard, std::optional<int> ownerSeat, int ownSeat) {
  CardMarks marks;
  // The first card is tested first, so a queen of spades that is also the first card shows only
  // plus_50.
  if (card == firstCard) {
    marks.badge = "plus_50.png";
  } else if (card == kTwoOfClubs || card == kQueenOfSpades) {
    marks.badge = "flag_2_q.png";
  }
  // An owner seat outside the table leaves ownerView empty, so the card gets no flag.
  if (ownerSeat && *ownerSeat >= 0 && *ownerSeat < rules::dummy::UserNum)
    marks.ownerView = rules::dummy::getFixSeatId(*ownerSeat, ownSeat);
  return marks;
}

FlowerLook flowerLook(int code) {
  FlowerLook look{.isKnock = protocol::dummy::FlowerCard{.flowerType = code}.isKnock(),
                  .isBonus = code / 16 == kBonus,
                  .number = code % 16};
  if (code / 16 != kBonus && code / 16 != kPenalty) return {};
  // The two kinds have different limits: 72 is bonus frame 8 and passes, while 87 would be penalty
  // frame 7 and returns an empty look.
  if (look.number > (look.isBonus ? kBonusFrames : kPenaltyFrames)) return {};
  for (const Badge& badge : kBadges) {
    if (badge.code != code) continue;
    look.badge = badge.badge;
    look.background = badge.background;
  }
  // A code in range but not in the table, such as 66, keeps its number and kind but has no badge,
  // so isSeen() is false.
  return look;
}

}  // namespace dummy
