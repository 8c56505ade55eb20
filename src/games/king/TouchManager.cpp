/*
 * Runs the table's controls and markers: the action buttons, the deck with its counter, the bet,
 * the dealer mark and the point badges. The constructor creates them all and the other methods
 * mostly show, hide or move them, so nodes are reused from round to round. Two schedulers are kept
 * apart: outcardStep_ holds the discard button that is yet to show, scheduler_ the delayed
 * effects. Presses go straight to the callbacks given at construction, and reset takes the table
 * back to a full deck.
 */
#include "games/king/TouchManager.h"

#include "app/MoneyUtil.h"
#include "app/Services.h"
#include "base/Text.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/king/DiceRes.h"
#include "games/king/SeatManager.h"
#include "room/TableBalance.h"
#include "room/turns/DealerMark.h"
#include "rules/KingHand.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"
#include "ui/UIButton.h"

namespace king {
namespace {

using namespace engine::actions;
using GapleConst::UserNum;

// Distances of the buttons from the centre line: two stand at 108 to either side, three at 216, 0
// and 216.
constexpr float kButtonsHeight = 235, kTwoApart = 108, kThreeApart = 216;
constexpr Vec2 kBetAt{0, 58};
constexpr float kBadgeCaptionUp = 20, kBadgeNumberUp = 69, kSeatBadgeScale = 0.7f, kCounterScale = 0.9f;
constexpr float kBesideLastCard = 140, kBesideRevealed = 95, kRevealFromSeat = 144, kRevealGap = 42;
constexpr float kOthersAtBottom = -100;
constexpr base::Seconds kBadgeMoves = 0.2s, kMarkMoves = 0.3s;
constexpr engine::LabelStyle kBetStyle{.size = 32, .color = {0, 0, 0}};
// Faint on purpose of the layout: 40 out of 255 lets the table show through the text.
constexpr float kBetOpacity = 40;

Vec2 centre() { return engine::screen().center(); }

}  // namespace

TouchManager::TouchManager(const TableNodes& nodes, SeatManager& seats, Presses presses)
    : nodes_(nodes),
      seats_(seats),
      pkButton_(addButton("king.pk", DiceRes::King_btn_yellow, DiceRes::King_text_pk, 0, presses.pk)),
      getButton_(addButton("king.get", DiceRes::King_btn_blue, DiceRes::King_text_get, 7, presses.get)),
      callButton_(addButton("king.call", DiceRes::King_btn_green, DiceRes::King_text_call, 5, presses.discard)),
      foldButton_(addButton("king.fold", DiceRes::King_btn_green, DiceRes::King_text_fold, 5, presses.discard)),
      pokersNode_(nodes.topNode.add<Sprite>({.at = centre() + Vec2{0, 268}, .name = "king.deck", .visible = false},
                                            DiceRes::King_pokers)),
      pokerNumbg_(
          nodes.topNode.add<Sprite>({.at = centre() + Vec2{0, 268}, .visible = false}, DiceRes::King_pokers_num_bg)),
      pokerNum_(nodes.topNode.add<ui::NumberImage>({.at = centre() + Vec2{0, 268},
                                                    .anchor = anchors::kCenter,
                                                    .scale = kCounterScale,
                                                    .name = "king.deckCount",
                                                    .visible = false},
                                                   DiceRes::poker_num)),
      betTx_(nodes.topNode.add<Label>({.at = centre() + kBetAt, .name = "king.bet"}, "", kBetStyle)),
      dealer_(nodes.dealerNode.add<room::DealerMark>()),
      pokerPoint_(addBadge(nodes.topPointNode, "king.points", 1)),
      outcardStep_(nodes.touchNode.presence()),
      scheduler_(nodes.pkNode.presence()) {
  betTx_.setOpacity(kBetOpacity);
  // Badges are stored in the order of the places, so place 1 is at index 0; setSeatPoint relies on
  // this.
  for (int place = 1; place <= UserNum; ++place) {
    seatPoints_.push_back(&addBadge(nodes.pointNode, base::fill("seat.%s.points", place), kSeatBadgeScale));
  }
  setBetTx(0);
  setPokerNum(0);
}

ui::UIButton& TouchManager::addButton(std::string_view name, std::string_view face, std::string_view caption,
                                      float captionUp, std::function<void()> onPress) {
  // Each button starts hidden at the same central point. showActionBtn spreads out the three it
  // handles, while the fold button stays in the middle.
  auto& button =
      nodes_.touchNode.add<ui::UIButton>({.at = {centre().x, kButtonsHeight}, .name = name, .visible = false},
                                         {.normal = face, .popModel = true, .callback = std::move(onPress)});
  button.add<Sprite>({.at = button.center() + Vec2{0, captionUp}}, caption);
  button.setTouchSwallowed(false);
  return button;
}

Node& TouchManager::addBadge(Node& layer, std::string_view name, float scale) {
  // The starting point is only provisional for seat badges, which setSeatPoint places before
  // showing them. The own badge stays here until setPokerPoint is given a card count.
  auto& badge = layer.add<Sprite>({.at = {centre().x + 350, 96}, .scale = scale, .name = name, .visible = false},
                                  DiceRes::King_point_num);
  badge.add<Sprite>({.at = {badge.center().x, kBadgeCaptionUp}}, DiceRes::King_point_num_text);
  badge.add<ui::NumberImage>({.at = {badge.center().x, kBadgeNumberUp}, .anchor = anchors::kCenter, .name = "number"},
                             DiceRes::winNumberPath);
  return badge;
}

// Finds the digits by the child name that addBadge gives them; a badge without such a child is
// left as it is.
void TouchManager::setBadgeNumber(Node& badge, int point) {
  if (auto* number = dynamic_cast<ui::NumberImage*>(badge.find("number"))) number->setNumber(point);
}

// Everything is hidden first, which also cancels a discard button still on its way. The flag has
// to be set after that, because hideActionBtn clears it.
void TouchManager::showActionBtn(bool offersCall) {
  hideAllBtn();
  isShowActionBtn_ = true;
  const float x = centre().x;
  pkButton_.setVisible(true);
  getButton_.setVisible(true);
  callButton_.setVisible(offersCall);
  if (offersCall) {
    pkButton_.setPosition({x - kThreeApart, kButtonsHeight});
    getButton_.setPosition({x, kButtonsHeight});
    callButton_.setPosition({x + kThreeApart, kButtonsHeight});
  } else {
    pkButton_.setPosition({x - kTwoApart, kButtonsHeight});
    getButton_.setPosition({x + kTwoApart, kButtonsHeight});
  }
}

void TouchManager::hideActionBtn() {
  pkButton_.setVisible(false);
  getButton_.setVisible(false);
  callButton_.setVisible(false);
  isShowActionBtn_ = false;
}

// Clears the pending step first, so that an earlier delayed request cannot bring the button back
// later.
void TouchManager::showOutcardBtn() {
  outcardStep_.clearAll();
  isShowOutcardBtn_ = true;
  foldButton_.setVisible(true);
  hideActionBtn();
}

// A new request replaces the one still waiting, so at most one is pending.
void TouchManager::showOutcardBtnAfter(base::Seconds delay) {
  outcardStep_.clearAll();
  outcardStep_.delayCall(delay, [this] { showOutcardBtn(); });
}

void TouchManager::hideOutcardBtn() {
  foldButton_.setVisible(false);
  isShowOutcardBtn_ = false;
}

// The discard button that was yet to show does not come either.
void TouchManager::hideAllBtn() {
  outcardStep_.clearAll();
  hideOutcardBtn();
  hideActionBtn();
}

void TouchManager::setBetTx(std::int64_t money) {
  betTx_.setText(poker::text("GAPLE", "BET") + ":" + app::MoneyUtil::splitMoney(money));
}

void TouchManager::setPokerNum(int num) {
  // The count is kept as given and only the number drawn is held at zero or above.
  cardsnum_ = num;
  pokerNum_.setNumber(std::max(num, 0));
}

// Takes cards off the count shown, stopping at zero: 2 left less 5 gives 0. It works from the last
// count set, so setPokerNum must have been called with the right one.
void TouchManager::pokerNumUpdate(int count) { setPokerNum(std::max(cardsnum_ - count, 0)); }

void TouchManager::showPokersNode() {
  for (Node* node :
       {static_cast<Node*>(&pokersNode_), static_cast<Node*>(&pokerNumbg_), static_cast<Node*>(&pokerNum_)}) {
    node->setVisible(true);
  }
}

void TouchManager::hidePokersNode() {
  for (Node* node :
       {static_cast<Node*>(&pokersNode_), static_cast<Node*>(&pokerNumbg_), static_cast<Node*>(&pokerNum_)}) {
    node->setVisible(false);
  }
}

void TouchManager::showBanker(int uid) {
  // The uid is remembered even when the player has no seat view, in which case the mark stays as
  // it was.
  bankUid_ = uid;
  if (const SeatView* view = seats_.viewOf(uid)) dealer_.showBanker(BankerPosition(view->place()));
}

void TouchManager::hideBanker() { dealer_.hideBanker(); }

// Shows the own hand's points and, when given a card count, slides the badge to the right of the
// last card. A count of zero changes the number and leaves the badge where it is; points of zero
// or less hide it.
void TouchManager::setPokerPoint(int point, base::Seconds after, std::size_t cards) {
  if (point <= 0) return hidePokerPoint();
  pokerPoint_.setVisible(true);
  setBadgeNumber(pokerPoint_, point);
  if (cards == 0) return;
  // The last card is in slot count minus one. Five cards give slot 4, which is 132 right of the
  // centre, so the badge goes to 272.
  const Vec2 to = PokerPosition(static_cast<int>(cards) - 1) + Vec2{kBesideLastCard, 0};
  // A slide still waiting or under way is stopped first, or two moves would pull the badge to
  // different points.
  pokerPoint_.stopAllActions();
  pokerPoint_.run(sequence(delay(after), moveTo(kBadgeMoves, to)));
}

void TouchManager::hidePokerPoint() {
  pokerPoint_.stopAllActions();
  pokerPoint_.setVisible(false);
}

// Places a seat's badge just past its revealed cards, so the distance grows with the number of
// cards. Nothing changes when there is no seat view, no card or no points.
void TouchManager::setSeatPoint(int uid, const std::vector<int>& cards) {
  const SeatView* view = seats_.viewOf(uid);
  const int point = rules::kingPoints(cards);
  if (!view || point <= 0 || cards.empty()) return;
  const auto n = static_cast<float>(cards.size());
  const Vec2 seat = view->position();
  Vec2 at{seat.x, seat.y};
  // On the right the cards spread towards the middle. Three cards put the badge 144 + 84 + 95 =
  // 323 left of the seat; the next line mirrors this for the left side.
  if (inward(view->place()) < 0) at.x = seat.x - kRevealFromSeat - kRevealGap * (n - 1) - kBesideRevealed;
  if (inward(view->place()) > 0) at.x = seat.x + kRevealFromSeat + kRevealGap * (n - 1) + kBesideRevealed;
  if (view->place() == kOwnPlace) {
    // At the bottom the row is centred, and its rightmost card is half the row's width away: three
    // cards give 42, so the badge is 137 right of the centre. From five cards on a fixed 88 is
    // used.
    const float rightmost = cards.size() >= 5 ? 88 : 21 * (n - 1);
    at = {centre().x + rightmost + kBesideRevealed + (view->isOwn() ? 0 : kOthersAtBottom), PokerPosition(0).y};
  }
  // The clamp keeps the index inside the badges the constructor made, one for each place.
  Node& badge = *seatPoints_[std::clamp(number(view->place()), 1, UserNum) - 1];
  badge.setPosition(at);
  badge.setVisible(true);
  setBadgeNumber(badge, point);
}

// Hides the buttons and badges, clears the effects and sets the counter to a full deck. The bet,
// the dealer mark and whether the deck shows are left alone, so the caller has to see to those.
void TouchManager::reset() {
  hideAllBtn();
  hidePokerPoint();
  for (Node* badge : seatPoints_) badge->setVisible(false);
  clearEffects();
  setPokerNum(GapleConst::kFullDeck);
}

}  // namespace king
