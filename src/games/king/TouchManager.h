#pragma once

#include <functional>

#include "core/SchedulerPool.h"
#include "games/king/TableNodes.h"

namespace room {
class DealerMark;
}
namespace ui {
class NumberImage;
class UIButton;
}  // namespace ui

namespace king {

class SeatManager;
struct Badge;

// The own player's buttons (PK, GET, CALL and the discard) and the table's indicators: deck and counter, bet, dealer
// mark and points; with the effects that say how a round ended (ResultEffects.cpp). It checks nothing itself: the
// server decides, and the controller says when.
class TouchManager {
 public:
  struct Presses {
    std::function<void()> pk, get, discard;  // CALL discards the selection too
  };

  TouchManager(const TableNodes& nodes, SeatManager& seats, Presses presses);

  void showActionBtn(bool offersCall);
  void hideActionBtn();
  void showOutcardBtn();
  // Later, unless every button is hidden first.
  void showOutcardBtnAfter(base::Seconds delay);
  void hideOutcardBtn();
  void hideAllBtn();
  bool getIsShowActionBtn() const { return isShowActionBtn_; }
  bool getIsShowOutcardBtn() const { return isShowOutcardBtn_; }

  void setBetTx(std::int64_t money);
  void setPokerNum(int num);
  void pokerNumUpdate(int count);
  void showPokersNode();
  void hidePokersNode();

  void showBanker(int uid);
  // The dealer of the latest round, which the mark stays beside until the next.
  int getBankerUid() const { return bankUid_; }
  void hideBanker();

  // Beside the last of `cards` own cards; at 0 points it hides.
  void setPokerPoint(int point, base::Seconds after, std::size_t cards);
  void hidePokerPoint();
  // Beside a hand shown at the result.
  void setSeatPoint(int uid, const std::vector<int>& cards);

  // Hides the buttons and badges, clears the effects and fills the deck again.
  void reset();

  // ResultEffects.cpp
  void showTipPK(int uid, int stype);
  void showPKWin(int uid);
  void showPKLose(int uid);
  void showCardTypeKnock(int uid);
  void showCardTypeCall(int uid, int mtype);
  void showSpecialCardType(int uid, int type);
  void showTipCall(int uid);
  void showKingFlash(Vec2 at);
  void amimForeWork(Vec2 at);
  void clearEffects();

 private:
  ui::UIButton& addButton(std::string_view name, std::string_view face, std::string_view caption, float captionUp,
                          std::function<void()> onPress);
  Node& addBadge(Node& layer, std::string_view name, float scale);
  void setBadgeNumber(Node& badge, int point);
  // Where an effect stands for the player, by its kind; nothing without a seat.
  std::optional<Vec2> anchorOf(int uid, Vec2 right, Vec2 left) const;
  void playBadge(Node& layer, Vec2 at, const Badge& badge, std::function<void()> then);

  const TableNodes& nodes_;
  SeatManager& seats_;
  ui::UIButton &pkButton_, &getButton_, &callButton_, &foldButton_;
  Sprite &pokersNode_, &pokerNumbg_;
  ui::NumberImage& pokerNum_;
  Label& betTx_;
  room::DealerMark& dealer_;
  Node& pokerPoint_;
  std::vector<Node*> seatPoints_;
  int bankUid_ = 0, cardsnum_ = 0;
  bool isShowActionBtn_ = false, isShowOutcardBtn_ = false;
  poker::SchedulerPool outcardStep_, scheduler_;
};

}  // namespace king
