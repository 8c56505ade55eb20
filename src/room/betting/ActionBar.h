#pragma once

#include <functional>
#include <string>

#include "room/betting/Caption.h"
#include "room/betting/Hand.h"
#include "room/betting/SlidingBar.h"

namespace room {
class Seats;
}

namespace room::betting {

// A raise panel over the bar, open for as long as it exists.
class RaisePanel : public Node {
 public:
  struct Options {
    Turn turn;
    std::int64_t unit = 0, stack = 0;            // the betting unit (the small blind) and the own stack
    std::function<void(std::int64_t)> onValue;   // the amount has moved
    std::function<void(std::int64_t)> onChosen;  // a preset, or all-in
    std::function<void()> onDismissed;           // a tap beside it
  };

  // 0 until an amount has been chosen on it.
  virtual std::int64_t getValue() const = 0;
  // A panel that takes its choices itself, the bar's raise button hidden while it is open.
  virtual bool hidesRaise() const { return false; }
};

struct ActionBarArt {
  std::string name;  // its buttons are <name>.fold, <name>.call and <name>.raise
  std::string_view fold, call, raise, raiseDisabled, foldWord;
  Caption::Options callCaption;   // with the words 'h' check, 'c' call and 'a' all-in
  Caption::Options raiseCaption;  // with 'a', the word raise
  std::function<RaisePanel&(Node& bar, const RaisePanel::Options& options)> openPanel;
  bool callsAtMostTheStack = false;         // a call beyond the stack sends the stack, not the whole call
  bool callInFullBelowTenThousand = false;  // the call's amount as splitMoney writes it, else as splitMoneyFormat
  // A call of the whole stack is an all-in, which cannot raise; else only a call beyond the stack is.
  bool allInAtTheStack = true;
};

// The action bar of the own turn: fold, check or call, and raise with its panel. A tap goes to the server at once; the
// bar stays until it is told to go.
class ActionBar : public SlidingBar {
 public:
  ActionBar(const Seats& seats, ActionBarArt art);

  void showNode(const Turn& turn, std::int64_t unit);
  void hideNode();

 private:
  std::int64_t callAmount() const;
  bool callsAllIn(std::int64_t call, std::int64_t stack) const;
  void tapRaise();
  void openPanel();
  void closePanel();

  const Seats& seats_;
  ActionBarArt art_;
  ui::UIButton& fold_;
  ui::UIButton& call_;
  ui::UIButton& raise_;
  Caption& callCaption_;
  Caption& raiseCaption_;
  Ref<RaisePanel> panel_;
  Turn turn_;
  std::int64_t unit_ = 0;
};

}  // namespace room::betting
