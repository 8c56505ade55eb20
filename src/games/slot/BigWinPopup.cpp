/*
 * Shows an amount in one of three looks and passes the stored reply on when it closes. The kind
 * picks pictures, places, digits and sound through lookOf. A tap or the timer calls hide, and
 * onClearPopup then runs the step, so the result chain goes on from one place however the popup
 * was closed.
 */
#include "games/slot/BigWinPopup.h"
#include "engine/Sprite.h"

#include "app/MoneyUtil.h"
#include "core/Services.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/SlotRes.h"
#include "ui/Audio.h"
#include "ui/NumberImage.h"
#include "ui/Services.h"
#include "ui/UIButton.h"

namespace slot {
namespace {

using namespace engine::actions;

constexpr Size kBody{640, 440};
constexpr float kGap = 8;

struct Look {
  std::string_view background, title;
  Vec2 titleAt, amountAt;
  std::string_view digits, sound, name;
};

Look lookOf(BigWinPopup::Kind kind) {
  switch (kind) {
    case BigWinPopup::Kind::bigWin:
      return {SlotRes::bigWinBg,     SlotRes::bigWinLogo, {0, 70},      {0, -70},
              SlotRes::purpleDigits, Audio::SLOT_BIGWIN,  "slot.bigWin"};
    case BigWinPopup::Kind::jackpot:
      return {SlotRes::jackpotBg,    SlotRes::jackpotLogo, {0, 80},       {0, -120},
              SlotRes::yellowDigits, Audio::SLOT_JACKPOT,  "slot.jackpot"};
    case BigWinPopup::Kind::complete:
      break;
  }
  // Serves the complete kind, which breaks out of the switch, and gives the function a result on
  // every path.
  return {SlotRes::bigWinBg,     SlotRes::completeText, {0, 110},       {0, -8},
          SlotRes::purpleDigits, Audio::SLOT_FREE,      "slot.complete"};
}

}  // namespace

BigWinPopup::BigWinPopup(Kind kind, std::int64_t amount, BuyReply result, Step step)
    : Panel({.name = lookOf(kind).name, .size = kBody, .background = Res::Common_Blank}),
      kind_(kind),
      result_(std::move(result)),
      step_(std::move(step)) {
  const Look look = lookOf(kind);
  if (kind != Kind::complete) addLights();
  add<ui::UIButton>({.name = std::string(look.name) + ".picture"},
                    {.normal = look.background, .pressLook = ui::PressLook::Still, .callback = [this, kind] {
                       // The end of free spins ignores taps on its picture; its collect button or
                       // the timer closes it.
                       if (kind != Kind::complete) hide();
                     }});
  add<Sprite>({.at = look.titleAt}, look.title);
  if (kind == Kind::complete) {
    add<Sprite>({.at = look.amountAt}, SlotRes::completeMoneyBg);
    add<ui::UIButton>({.at = {0, -120}, .name = "slot.collect"}, {.normal = SlotRes::completeBtn,
                                                                  .text = poker::text("SLOT", "COLLECT"),
                                                                  .textSize = 38,
                                                                  .callback = [this] { hide(); }});
  }
  add<ui::NumberImage>({.at = look.amountAt, .anchor = anchors::kCenter, .name = std::string(look.name) + ".amount"},
                       slotGlyphs(look.digits))
      .setNumber(app::MoneyUtil::splitMoneyForThree({amount, false}), kGap);
  // An empty child carries the timer, apart from the actions of the visible nodes.
  add({}).run(sequence(delay(kShown), call([this] { hide(); })));
}

void BigWinPopup::addLights() {
  add<Sprite>({.z = -3}, SlotRes::lightBg);
  // Full turns repeat without a jump. The two light pictures turn in opposite directions, one in
  // 25 s and the other in 35 s, and their negative z keeps them behind the picture.
  add<Sprite>({.z = -2}, SlotRes::lightBottom).run(forever(rotateBy(kBottomTurn, -360)));
  add<Sprite>({.z = -1}, SlotRes::lightTop).run(forever(rotateBy(kTopTurn, 360)));
}

void BigWinPopup::onShowed() { ui::kit().sound.playSound(lookOf(kind_).sound); }

void BigWinPopup::onClearPopup() {
  // step_ is emptied before the call, so a second clearing finds nothing to run. The step gets a
  // reference to a member of this popup and must copy what it needs for later.
  if (auto step = std::exchange(step_, nullptr)) step(result_);
}

}  // namespace slot
