/*
 * Builds the own player's buttons and tips once, all hidden, and afterwards changes just what is
 * visible and enabled. refresh is the main path: it hides the turn's buttons, then shows those
 * that fit the standing knocks, the choosing state and the offered phase, with the model's may...
 * answers deciding which are enabled. Presses go straight to the callbacks given at construction.
 * The ready and sort buttons and the tip for the empty stock lie outside that path and have calls
 * of their own.
 */
#include "games/dummy/views/MoveButtons.h"

#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/dummy/DummyRes.h"
#include "ui/UIButton.h"

namespace dummy {
namespace {

using namespace engine::actions;
using Risk = TableModel::Risk;

// Heights and distances from the middle of the screen. Two buttons stand 150 to either side; three
// stand at the middle and 200 to either side.
constexpr float kRowHeight = 186, kBigHeight = 200, kPairApart = 150, kTrioApart = 200;
constexpr Vec2 kSortFromRight{-245, 94}, kRiskAt{196, 269}, kNoCardAt{0, 83};
constexpr base::Seconds kFade = 0.2s, kNoCardShown = 3.5s;
constexpr engine::LabelStyle kRiskStyle{.size = 22, .color = {236, 185, 69}, .maxWidth = 410};
constexpr engine::LabelStyle kNoCardStyle{.size = 37, .color = {236, 185, 69}, .maxWidth = 490};
constexpr Color kButtonText{255, 255, 255};

// Read while the buttons are built, so their places are fixed from then on.
float cx() { return engine::screen().center().x; }

}  // namespace

// The members are references, bound in the order the header declares them. layer_ must come before
// the big buttons, which addBigButton hangs on it, and riskTip_ before riskText_, which is its
// child. The sort button hangs on the room layer and is placed from the right edge: on a screen
// 1280 wide its x is 1280 - 245 = 1035.
MoveButtons::MoveButtons(Node& layer, Node& roomLayer, Presses presses)
    : layer_(layer),
      build_(addButton(layer, "dummy.build", {cx() - kPairApart, kRowHeight}, "BUILD_CARD", true, presses.build,
                       DummyRes::oper_btn)),
      draw_(addButton(layer, "dummy.draw", {cx() + kPairApart, kRowHeight}, "GET_CARD", true, presses.draw,
                      DummyRes::oper_btn)),
      meld_(addButton(layer, "dummy.meld", {cx() - kTrioApart, kRowHeight}, "SUIT_CARD", true, presses.meld,
                      DummyRes::oper_btn)),
      layOff_(
          addButton(layer, "dummy.layOff", {cx(), kRowHeight}, "SAVE_CARD", true, presses.layOff, DummyRes::oper_btn)),
      discard_(addButton(layer, "dummy.discard", {cx() + kTrioApart, kRowHeight}, "FOLD_CARD", false, presses.discard,
                         DummyRes::oper_btn)),
      cancel_(addButton(layer, "dummy.cancel", {cx() - kPairApart, kRowHeight}, "", false, presses.cancel,
                        DummyRes::cancelBtn)),
      ok_(addButton(layer, "dummy.ok", {cx() + kPairApart, kRowHeight}, "", true, presses.ok, DummyRes::oper_btn)),
      knock_(addBigButton("dummy.knock", DummyRes::knock_text, presses.knock)),
      onceKnock_(addBigButton("dummy.onceKnock", DummyRes::once_knock_text, presses.onceKnock)),
      ready_(addBigButton("dummy.ready", DummyRes::ready_text, presses.ready)),
      sort_(roomLayer.add<ui::UIButton>({.at = {engine::screen().size.width + kSortFromRight.x, kSortFromRight.y},
                                         .name = "dummy.sort",
                                         .visible = false},
                                        {.normal = DummyRes::sort_btn, .popModel = true, .callback = presses.sort})),
      riskTip_(layer.add<Sprite>({.at = {cx() + kRiskAt.x, kRiskAt.y}, .name = "dummy.riskTip", .visible = false},
                                 DummyRes::sel_tips)),
      riskText_(riskTip_.add<Label>({.at = riskTip_.center(), .name = "dummy.riskText"}, "", kRiskStyle)),
      noCardTip_(
          layer.add<Sprite>({.at = engine::screen().center() + kNoCardAt, .name = "dummy.noCardTip", .visible = false},
                            DummyRes::sel_tips2)) {
  // These two were built with an empty text key because their words come from the POPUPFRAME texts
  // and not from DUMMY, where addButton looks.
  cancel_.setButtonLabelString(poker::text("POPUPFRAME", "CANCELLABEL"));
  ok_.setButtonLabelString(poker::text("POPUPFRAME", "CERTAINLABEL"));
  noCardTip_.add<Label>({.at = noCardTip_.center()}, poker::text("DUMMY", "NO_CARD_TIP"), kNoCardStyle);
  sort_.setTouchSwallowed(false);
}

// `disables` says whether the button has a face of its own for the disabled state; otherwise the
// normal face serves for both. Discard and cancel pass false, and refresh never disables them. An
// empty textKey skips the text lookup and leaves the label blank.
ui::UIButton& MoveButtons::addButton(Node& layer, std::string_view name, Vec2 at, std::string_view textKey,
                                     bool disables, std::function<void()> onPress, std::string_view face) {
  auto& button = layer.add<ui::UIButton>({.at = at, .name = name, .visible = false},
                                         {.normal = face,
                                          .disable = disables ? Picture(DummyRes::btn_disable) : Picture(face),
                                          .text = textKey.empty() ? std::string() : poker::text("DUMMY", textKey),
                                          .textSize = 32,
                                          .textColor = kButtonText,
                                          .popModel = true,
                                          .callback = std::move(onPress)});
  button.setTouchSwallowed(false);
  return button;
}

// Knock, the once-knock and ready all stand at the same spot, the middle at height 200, so showing
// two at once lays one over the other. The words are a picture on top of a shared face.
ui::UIButton& MoveButtons::addBigButton(std::string_view name, std::string_view text, std::function<void()> onPress) {
  auto& button =
      layer_.add<ui::UIButton>({.at = {cx(), kBigHeight}, .name = name, .visible = false},
                               {.normal = DummyRes::ready_btn, .popModel = true, .callback = std::move(onPress)});
  button.add<Sprite>({.at = button.center()}, text);
  button.setTouchSwallowed(false);
  return button;
}

// ready_ and sort_ are left out on purpose of the list: a refresh in mid-turn must not touch what
// showReady and showSort have set.
void MoveButtons::hideAll() {
  for (ui::UIButton* button : {&build_, &draw_, &meld_, &layOff_, &discard_, &cancel_, &ok_, &knock_, &onceKnock_}) {
    button->setVisible(false);
  }
  showRisk(Risk::none);
}

// Starts from nothing shown, so a button left from the previous phase cannot stay behind.
// Offer::none with no standing knock and no choosing shows no button of the turn.
void MoveButtons::refresh(const TableModel& model, Offer offer, Standing standing) {
  hideAll();
  // Set before the choosing branch returns, so a standing knock stays up while cards are being
  // chosen.
  knock_.setVisible(standing.knock);
  onceKnock_.setVisible(standing.onceKnock);
  // Cancel and OK take the very places of build and draw, 150 to either side, so the return is
  // needed to keep the phase buttons from appearing under them.
  if (model.choosing() != TableModel::Choosing::none) {
    cancel_.setVisible(true);
    ok_.setVisible(true);
    ok_.setButtonEnabled(model.mayConfirm());
    return;
  }
  if (offer == Offer::draw) {
    build_.setVisible(true);
    build_.setButtonEnabled(model.mayBuild());
    draw_.setVisible(true);
    draw_.setButtonEnabled(model.mayDraw());
  }
  if (offer == Offer::discard) {
    meld_.setVisible(true);
    meld_.setButtonEnabled(model.mayMeld());
    layOff_.setVisible(true);
    layOff_.setButtonEnabled(model.mayLayOff());
    discard_.setVisible(true);
    // hideAll has just asked for Risk::none, so the tip is shown again here if the model still
    // reports a risk.
    showRisk(model.risk());
  }
}

void MoveButtons::showReady(bool shown) { ready_.setVisible(shown); }

void MoveButtons::showSort(bool shown) { sort_.setVisible(shown); }

void MoveButtons::showRisk(Risk risk) {
  // Asking for what already stands changes nothing, so a fade under way runs to its end.
  if (risk == risk_) return;
  risk_ = risk;
  // A fade-out ends by hiding the tip. If it were left running, a risk shown within its 0.2 s
  // would be hidden again; hideAll followed by showRisk in refresh is just that case.
  riskTip_.stopAllActions();
  if (risk == Risk::none) {
    riskTip_.run(sequence(fadeOut(kFade).eased(sineOut), vanish()));
    return;
  }
  // feedsABuild has a text of its own; any other risk that gets this far shares the second one.
  riskText_.setText(poker::text("DUMMY", risk == Risk::feedsABuild ? "SEL_CARD_TIP1" : "SEL_CARD_TIP2"));
  riskTip_.setOpacity(0);
  riskTip_.setVisible(true);
  riskTip_.run(fadeIn(kFade).eased(sineOut));
}

// A second call while the tip is up starts it over from opacity 0 with its full time: 0.2 s in,
// 3.5 s standing, 0.2 s out. hideAll does not cut it short.
void MoveButtons::showNoCardTip() {
  noCardTip_.stopAllActions();
  noCardTip_.setOpacity(0);
  noCardTip_.setVisible(true);
  noCardTip_.run(sequence(fadeIn(kFade), delay(kNoCardShown), fadeOut(kFade), vanish()));
}

}  // namespace dummy
