/*
 * Sends the player's pick of one box to the server and shows what the reply says about all three.
 * A tap or the automatic pick goes through hidePickMe, which changes nothing on screen; the reply
 * comes back over the bus to shouNums, which fills the boxes and starts the closing timer. Closing
 * hands the reply, if there was one, and the earlier buy result to the step.
 */
#include "games/slot/FreeSpinsPopup.h"
#include "engine/Sprite.h"

#include "app/Events.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "core/PushCenter.h"
#include "engine/Actions.h"
#include "engine/Services.h"
#include "games/slot/BetChipBar.h"
#include "games/slot/SlotRes.h"
#include "ui/Audio.h"
#include "ui/UIButton.h"

namespace slot {
namespace {

using namespace engine::actions;

constexpr Size kBody{900, 520};
constexpr float kBoxX[] = {-260, 0, 260};
constexpr float kBoxY = -40, kAmountY = -10, kCaptionY = -62, kAmountScale = 0.8f, kGap = 8;
constexpr float kChosen = 255, kOther = 153;

}  // namespace

FreeSpinsPopup::FreeSpinsPopup(BuyReply result, Step step)
    : Panel({.name = "slot.pick", .size = kBody, .background = Res::Common_Blank}),
      param_(std::move(result)),
      closeCallback_(std::move(step)),
      animNode_(add({.visible = false})) {
  qv().bus.addListener(app::events::SLOT_FREESPINS, *this, [this](const protocol::Packet& packet) {
    if (const auto* reply = packet.as<PickMeReply>()) shouNums(*reply);
  });
  add<ui::UIButton>(
      {.name = "slot.pick.picture"},
      {.normal = SlotRes::freeSpinsBg, .pressLook = ui::PressLook::Still, .callback = [this] { hide(); }});
  logo_ = &add<Sprite>({.at = {0, 180}}, SlotRes::freeSpinsLogo);
  for (int area = 0; area < 3; ++area) {
    boxes_[area] = &add<ui::UIButton>({.at = {kBoxX[area], kBoxY}, .name = "slot.pick.box" + std::to_string(area)},
                                      {.normal = SlotRes::pickMe, .callback = [this, area] {
                                         // Stops the automatic pick, which would otherwise send a
                                         // second choice after 8 s.
                                         animNode_.stopAllActions();
                                         hidePickMe(area);
                                       }});
    amounts_[area] = &add<ui::NumberImage>({.at = {kBoxX[area], kBoxY + kAmountY},
                                            .anchor = anchors::kCenter,
                                            .scale = kAmountScale,
                                            .name = "slot.pick.amount" + std::to_string(area),
                                            .visible = false},
                                           slotGlyphs(SlotRes::yellowDigits));
    amounts_[area]->setNumber("0", kGap);
    captions_[area] = &add<Sprite>({.at = {kBoxX[area], kBoxY + kCaptionY}, .visible = false}, SlotRes::freeSpinsText);
  }
  animNode_.run(sequence(delay(kAutoPick), call([this] { hidePickMe(engine::services().random.between(0, 2)); })));
}

void FreeSpinsPopup::hidePickMe(int area) {
  qv().socket.send(protocol::slot::PickMe{.uid = qv().player.getUid(), .area = area});
}

void FreeSpinsPopup::shouNums(const PickMeReply& pack) {
  ui::kit().sound.playSound(Audio::SLOT_PICKME);
  // The timer runs on the logo because a tap on a box stops the actions of animNode_. It starts
  // before the check of ret, so a refused pick closes the popup too.
  logo_->run(sequence(delay(kShown), call([this] { hide(); })));
  // Kept even when ret is not 0, so that the step can see the refusal.
  pack_ = pack;
  if (pack.ret != 0) return;
  const int values[] = {pack.area0, pack.area1, pack.area2};
  for (int area = 0; area < 3; ++area) {
    boxes_[area]->setVisible(false);
    amounts_[area]->setNumber(values[area], kGap);
    amounts_[area]->setVisible(true);
    captions_[area]->setVisible(true);
    // The boxes not chosen are dimmed to 153 of 255, which is 60 %.
    const float opacity = area == pack.selectArea ? kChosen : kOther;
    amounts_[area]->setOpacity(opacity);
    captions_[area]->setOpacity(opacity);
  }
}

void FreeSpinsPopup::onShowed() { ui::kit().sound.playSound(Audio::SLOT_FREESPINS); }

void FreeSpinsPopup::onClearPopup() {
  // The listener holds this popup's pointer, so it must go before the popup does.
  qv().bus.removeListenersByTag(*this);
  if (auto step = std::exchange(closeCallback_, nullptr)) step(pack_, param_);
}

}  // namespace slot
