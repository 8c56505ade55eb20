#include "games/dice/DiceRoomScene.h"

#include "app/Services.h"
#include "core/Services.h"
#include "engine/Sprite.h"
#include "ui/RulePopup.h"

namespace dice {
namespace {

constexpr float kRulesWidth = 880;
constexpr std::string_view kRules = "platform/image/diceyxxroom/rule_content.png";
constexpr std::string_view kCrabRules = "platform/image/yxxroom/yxx_rule.png";
constexpr Vec2 kHiLoClockAt{193, 175}, kCrabsClockAt{177, 231};  // from the centre
// Over the chips, which lie over the seats.
constexpr int kStakesZ = 1;
// The faces and chat sit higher than at the other tables, above the own seat; Hi-Lo's shop sits low on the right.
constexpr room::FrameButtons kHiLoButtons{
    .shop = {-66, 190}, .face = {52, 232}, .chat = {52, 146}, .onlineBox = {-66, 62}};
constexpr room::FrameButtons kCrabButtons{.face = {52, 232}, .chat = {52, 146}};
constexpr room::Place kOwnPlace{5};

room::RoomOptions optionsOf(const Variant& variant) {
  return {.name = variant.roomName,
          .sheets = {ChipLayer::kSheet, Banker::kBreathSheet, Banker::kNodSheet},
          .background = variant.background,
          .goldBackground = variant.goldBackground.empty() ? variant.background : variant.goldBackground,
          .chatPhrases = variant.chatPhrases,
          .music = variant.music,
          .buttons = variant.rules == rules::dice::Variant::HiLo ? kHiLoButtons : kCrabButtons};
}

}  // namespace

DiceRoomScene::DiceRoomScene(const Variant& variant)
    : RoomScene(optionsOf(variant)),
      variant_(variant),
      stakes_(add({.at = fromCentre({}), .z = kStakesZ})),
      areas_(add<AreaLayer>({.at = fromCentre({})},
                            {.variant = &variant_,
                             .onTap = [this](rules::dice::Bet bet) { return controller_.tapArea(bet); },
                             .stakes = &stakes_})),
      seatLayer_(add()),
      chips_(add<ChipLayer>({.at = fromCentre({})}, variant_)),
      banker_(add<Banker>({}, {.variant = &variant_, .effects = &effects(), .onTip = [this] { controller_.tip(); }})),
      cup_(add<Cup>({}, variant_)),
      waiting_(add<room::WaitNotice>({.at = fromCentre({})}, poker::text("DICE", "WAIT_AMINUTE"))),
      clock_(add<BettingClock>(
          {.at = fromCentre(variant_.rules == rules::dice::Variant::HiLo ? kHiLoClockAt : kCrabsClockAt)}, variant_)),
      history_(add<History>({}, variant_)),
      bar_(add<ChipBar>({.visible = false}, {.variant = &variant_, .onRepeat = [this] { controller_.repeat(); }})),
      seats_(seatLayer_, {.rotation = {.seats = UserNum, .ownPlace = kOwnPlace}, .sitRequest = variant_.sitRequest}),
      controller_(*this, variant_, {areas_, chips_, banker_, cup_, waiting_, clock_, history_, bar_, seats_}) {
  tableArt().add<room::Sprite>({.at = fromCentre({})}, variant_.areas);
}

void DiceRoomScene::openRulePop() {
  ui::show<ui::RulePopup>(variant_.rules == rules::dice::Variant::HiLo ? kRules : kCrabRules, kRulesWidth);
}

}  // namespace dice
