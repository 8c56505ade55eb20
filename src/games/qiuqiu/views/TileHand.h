#pragma once

#include <array>
#include <functional>
#include <vector>

#include "room/Types.h"
#include "room/views/DominoView.h"

namespace qiuqiu {

using room::Label;
using room::Node;
using room::Sprite;
using room::Vec2;

// What a deal tells of the own hand: the tiles known so far by slot, and with the fourth the server's layout.
struct Deal {
  static constexpr int kNoTile = -1, kUnknown = -1;
  std::array<int, 4> tiles{kNoTile, kNoTile, kNoTile, kNoTile};
  std::vector<int> layout;
  int firstPoints = kUnknown, lastPoints = kUnknown, cardType = 0;
};

// The own four dominoes at a QiuQiu seat, its origin the seat's centre: dealt face up, laid out as two pairs by
// tapping, with the pairs' values or the hand's type above them.
class TileHand : public Node {
 public:
  static constexpr int kTiles = 4;
  static constexpr int kQiuQiu = 1;
  static constexpr int kTypes =
      4;  // the hand types, from 1  // the type of two pairs worth 9, which the hand sees for itself

  TileHand();

  // The tile of `slot` (1 to 4) lands face up; the third and the fourth make the hand one to lay out.
  void deal(int slot, const Deal& deal);
  // Moves the tiles into a layout; the taps wait for the move.
  void moveTiles(const std::vector<int>& layout, bool quick);
  // A tap on any tile: the next layout that shows something else.
  void switchTiles();
  void setTapsAllowed(bool allowed) { tapsAllowed_ = allowed; }
  void fold();
  void show(const std::vector<int>& tiles, int firstPoints, int lastPoints, int cardType);
  void clear();

  // Told of every tap, so that the guide to it can go.
  std::function<void()> onTap;

  const std::vector<int>& layout() const { return layout_; }
  bool tapsAllowed() const { return tapsAllowed_; }
  int cardType() const { return cardType_; }
  bool isFolded() const { return folded_; }
  // As the player reads them: the two values ("?" for one not complete), or nothing while the type shows.
  std::array<std::string, 2> pointsShown() const;
  bool firstIsMarked() const;
  const Sprite& typeImage() const { return typeImage_; }
  const room::DominoView& tileAt(int slot) const { return *tiles_.at(slot - 1); }

 private:
  void setPoints(const std::vector<int>& layout);
  void showPoints(int first, int last);
  void showType(int type);
  void pulse(Node& shown);
  void advance();
  int viewOf(int tile) const;

  std::array<room::DominoView*, kTiles> tiles_{};
  Sprite& pointsBox_;
  Sprite& redMark_;
  Label& firstLabel_;
  Label& lastLabel_;
  Sprite& typeImage_;
  std::vector<int> dealt_;  // in deal order: tile view i holds the i-th
  std::vector<int> layout_;
  std::vector<std::vector<int>> layouts_;
  std::size_t cursor_ = 1;  // the next layout to offer, from 1
  int cardType_ = 0;
  bool tapsAllowed_ = false, folded_ = false, shown_ = false;
};

}  // namespace qiuqiu
