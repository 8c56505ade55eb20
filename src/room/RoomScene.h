#pragma once

#include <vector>

#include "app/BaseScene.h"
#include "engine/Sheet.h"
#include "room/RoomStyle.h"
#include "room/Types.h"

namespace room {

class AnimManager;
class CatchUpCover;
class ChangeTableMask;

// Centres, from the nearest corner of the screen: a negative x counts from the right edge, a negative y from the top.
struct FrameButtons {
  Vec2 menu{56, -55}, shop{-54, -56}, face{52, 145}, chat{52, 59}, onlineBox{-66, 170};
  Vec2 changeTable{145, -55}, standUp{145, -55};  // both start hidden
};

struct RoomOptions {
  std::string_view name;
  std::vector<std::string_view> sheets;         // ".sheet" files, loaded while the room lives
  std::string_view background, goldBackground;  // with the table; stretched on wide screens
  std::string_view chatPhrases;                 // a section of the market's texts
  std::string_view music;
  MenuOptions menu;
  FrameButtons buttons;
  bool hasSmallSlot = false;       // in the chip room
  bool recordsChips = true;        // for the hall's rating prompt
  bool exitEventConfirms = false;  // EXIT_ROOM asks a player in a hand, as the menu does
};

// The shell of every table: background, frame buttons, effects, the table change, the room login and the ways out.
// A game's scene adds its layers, which lie over the buttons, holds its controller, and answers isInHand().
// The buttons are named room.menu, .shop, .face, .chat, .changeTable and .standUp.
class RoomScene : public app::BaseScene {
 public:
  static constexpr int kEffectsZ = 100, kMaskZ = 101;

  // Where titles and emblems go: over the background and under everything else.
  Node& tableArt() const { return tableArt_; }
  AnimManager& effects() const { return effects_; }
  RoomSkin skin() const { return options_.menu.skin; }
  // False once the next scene has been asked for.
  bool isCurrentPlace() const;

  void setChgBtnVisible(bool isVisible);
  void setStandUpBtnVisible(bool isVisible);
  void requestChangeTable();
  void hideChgTableMask();
  // Shown from the return to the foreground until the controller has played what came meanwhile.
  CatchUpCover& catchUpCover() const { return catchUpCover_; }
  // Whether the next login reply brings the player back to a table, after a reconnection or a table change, so that
  // the seats are placed at once. Reading it clears it; the room clears it too when it opens and when it closes.
  bool takeReentry();

 protected:
  explicit RoomScene(RoomOptions options);

  virtual void openRulePop() = 0;
  // A change of table has been asked for; its cover has gone, at the new table or because the change failed.
  virtual void onChangeTableAsked() {}
  virtual void onChangeTableCoverLifted() {}
  // The stand-up button's tap. It asks a player in a hand first.
  virtual void requestStandUp();

  void onEnterTransitionFinish() override;
  void onCleanup() override;

 private:
  void addBackground();
  Node& addButton(std::string_view name, std::string_view picture, Vec2 corner, std::function<void()> onTap);
  void addButtons();
  void openMenu();
  void playMusic();

  RoomOptions options_;
  std::vector<engine::Sheet> sheets_;
  Node& tableArt_;
  AnimManager& effects_;
  ChangeTableMask& chgTableMask_;
  CatchUpCover& catchUpCover_;
  Ref<Node> chgTableBtn_, standUpBtn_;
  // Owns the frame's listeners, so that a game may listen to the same events as the scene.
  base::Lifetime frame_{presence()};
};

}  // namespace room
