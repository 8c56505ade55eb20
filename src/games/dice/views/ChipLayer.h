#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/dice/TableModel.h"
#include "games/dice/Variant.h"
#include "rules/DiceLanding.h"

namespace dice {

// Every chip on the table, one sprite each from one sheet so that thousands draw together. Chips are named after
// their area's tag and tagged with their owner's uid.
class ChipLayer : public room::Node {
 public:
  static constexpr std::string_view kSheet = "image/diceyxxroom/chips.sheet";
  enum class Motion { animated, still };
  // Where a player's chips come from and go to, in the layer; nothing for a player without a seat.
  using PlaceOf = std::function<std::optional<Vec2>(int uid)>;

  explicit ChipLayer(const Variant& variant);

  // Puts the chip of a tip on its flying node: Hi-Lo's face by amount with its digits, fish-prawn-crab's banker chip
  // with the amount written on it.
  static void dressTip(room::Node& tip, std::int64_t amount, const Variant& variant);

  // A digit laid on a table chip: its frame, and how far right of the chip's centre it stands.
  struct Digit {
    std::string frame;
    float dx = 0;
    bool operator==(const Digit&) const = default;
  };
  // The digits of a chip of this value; a character without a frame leaves a gap.
  static std::vector<Digit> digitsOn(std::int64_t value, rules::dice::ChipKind kind, rules::dice::Variant variant);

  // The pieces that pay a winning bet's net, in the order they fly: the room's chips, then at Hi-Lo the big pieces of
  // 10000 and 5000 as the room shows them, which come off the net first.
  static std::vector<std::int64_t> payoutPieces(std::int64_t net, std::span<const std::int64_t> chips, int rateNum,
                                                rules::dice::Variant variant);

  // The chips of one confirmed bet, split by the room's chip values.
  void place(const PlacedBet& placed, Vec2 from, std::span<const std::int64_t> chips, int rateNum, Motion motion);
  std::size_t chipCount() const;
  // The losing areas' chips go to the banker, the banker pays the winners' areas, and every chip goes home.
  // Gives how long it takes.
  base::Seconds settle(const std::vector<rules::dice::Bet>& won, const protocol::dice::GameEnd& end,
                       std::span<const std::int64_t> chips, int rateNum, Vec2 banker, Vec2 payoutsFrom,
                       const PlaceOf& placeOf);
  void clear();

 private:
  room::Node& addChip(std::int64_t value, rules::dice::ChipKind kind, rules::dice::Bet bet, int uid);
  Vec2 landingOn(const rules::dice::Area& area, rules::dice::ChipKind kind);
  void payout(const protocol::dice::GameEnd& end, std::span<const std::int64_t> chips, int rateNum, Vec2 banker);
  void collect(const PlaceOf& placeOf);

  const Variant& variant_;
  int flights_ = 0;
  void knowRoomChips(std::span<const std::int64_t> chips);

  std::map<std::pair<std::int64_t, rules::dice::ChipKind>, room::Picture> pictures_;  // as this room's chips look
  std::vector<std::int64_t> roomChips_;
};

}  // namespace dice
