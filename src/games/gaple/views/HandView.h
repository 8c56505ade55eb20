#pragma once

#include "games/gaple/Types.h"
#include "ui/SoundManager.h"

namespace gaple {

// The own tiles: dealt from the pile, kept in order, dimmed unless they may be played, and dragged by the finger.
// A tile that has landed is named hand.tile.
class HandView : public Node {
 public:
  struct Options {
    std::function<bool(Domino)> mayPlay;
    std::function<void(Domino)> onPickedUp;
    // False sends the tile back to its slot; otherwise it waits where it was released.
    std::function<bool(Domino, Vec2)> onReleased;
  };

  explicit HandView(Options options) : options_(std::move(options)) {}

  void clear();
  void restore(const std::vector<Domino>& tiles);
  void stack(const std::vector<Domino>& tiles);
  // The last slot is filled first.
  void deal(const std::function<void(int slot)>& onLanded);
  // Takes the tile out of the hand, and of the finger, and tells where it was.
  std::optional<Vec2> take(Domino tile);

  void showPlayable();
  // Puts the tiles in order at once.
  void checkMyPoker();
  void shakeCard();
  void stopShakeCard();

 private:
  struct Tile {
    DominoView* view;
    bool landed = false;
  };

  void onCleanup() override;
  void land(DominoView& view);
  void sortMyCard();
  bool sortIfDealt();
  bool touched(DominoView& view, const Touch& touch);
  bool pickUp(DominoView& view);

  Options options_;
  std::vector<Tile> tiles_;  // by slot
  Ref<DominoView> held_;
  Vec2 heldFrom_;
  ui::SoundManager::Handle countdownSound_ = 0;
};

}  // namespace gaple
