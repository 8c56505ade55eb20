/*
 * Lays out one dice table for either variant, with isHiLo choosing between two sets of positions,
 * pictures and sizes. The helpers turn a Variant into option structs for the shared room parts,
 * and the constructor passes those to the views it adds. The controller receives references to the
 * views and drives them; area taps, tips and repeats come back to it through lambdas. The Variant
 * is held by reference, so it must outlive the scene.
 */
#include "games/dice/DiceRoomScene.h"

#include "app/Services.h"
#include "core/Services.h"
#include "engine/Sprite.h"
#include "games/dice/views/SeatResult.h"
#include "room/TableBalance.h"
#include "ui/RulePopup.h"

namespace dice {
namespace {

// Each rules picture goes with its own width, so openRulePop has to pick both by the same test.
constexpr float kRulesWidth = 880, kCrabRulesWidth = 884;
constexpr std::string_view kRules = "platform/image/diceyxxroom/rule_content.png";
constexpr std::string_view kCrabRules = "platform/image/yxxroom/yxx_rule.png";
constexpr Vec2 kHiLoClockAt{193, 175}, kCrabsClockAt{177, 231};  // from the centre
// Over the chips, which lie over the seats.
constexpr int kStakesZ = 1, kCupZ = 2;
// The faces and chat sit higher than at the other tables, above the own seat; Hi-Lo's shop sits low on the right.
constexpr room::FrameButtons kHiLoButtons{
    .menu = {56, -58}, .shop = {-66, 190}, .face = {52, 232}, .chat = {52, 146}, .onlineBox = {-66, 62}};
constexpr room::FrameButtons kCrabButtons{.menu = {56, -58}, .face = {52, 232}, .chat = {52, 146}};
// Both the seat look and the rotation of the seats use this place, so changing it moves the
// enlarged seat and the own player together.
constexpr room::Place kOwnPlace{5};

constexpr std::string_view kClockSheet = "image/diceroom/hilo_clock.sheet";
constexpr std::string_view kCrabBanker = "image/yxxroom/dealer.png";
constexpr std::string_view kCrabBar = "image/yxxroom/bottom_bg.png";
constexpr Vec2 kCrabBarAt{-640, 64};                          // from the bottom right
constexpr Vec2 kHiLoBankerAt{0, -75}, kCrabBankerAt{0, -66};  // from the top centre
constexpr Vec2 kHiLoTipAt{-80, -56}, kCrabTipAt{-92, -58};    // from the top centre
constexpr Vec2 kTipLands{0, -100}, kHeartAt{50, -32};         // from the top centre
constexpr base::Seconds kTipFlight = 1s;

bool isHiLo(const Variant& variant) { return variant.rules == rules::dice::Variant::HiLo; }

// The tip button is left out only for Hi-Lo in a gold room: fish-prawn-crab gets one in any room,
// as the gold test counts only when hiLo is true.
room::HouseBanker::Options bankerOf(const Variant& variant, room::AnimManager& effects, std::function<void()> onTip) {
  const bool hiLo = isHiLo(variant);
  return {.figure = room::kHouseDealer,
          .still = hiLo ? std::string_view{} : kCrabBanker,
          .at = fromTopCentre(hiLo ? kHiLoBankerAt : kCrabBankerAt),
          .tipButtonAt =
              hiLo && room::isGoldRoom() ? std::nullopt : std::optional(fromTopCentre(hiLo ? kHiLoTipAt : kCrabTipAt)),
          .route = {fromTopCentre(kTipLands), fromTopCentre(kHeartAt), kTipFlight, hiLo},
          .effects = &effects,
          .onTip = std::move(onTip),
          .name = "dice.banker"};
}

room::BettingClock::Options clockOf(const Variant& variant) {
  if (isHiLo(variant)) {
    return {.face = "#hilo_clock_1.png",
            .digitsAt = {0, 15},
            .shake = {kClockSheet, "#hilo_clock_%s.png", 6, 0.03s},
            .name = "dice.clock"};
  }
  return {.face = "image/yxxroom/clock_bg.png",
          .hand = "image/yxxroom/clock_hand.png",
          .digitsAt = {0, -5},
          .warns = false,
          .name = "dice.clock"};
}

// Where a seat's chat bubble points from, and which way it opens: the seats on the right open theirs to the left.
struct Bubble {
  Vec2 at;
  app::Const::Direction direction;
};
// Places 1 to 4 form one side, the same split seatLayoutOf makes for gifts. The default serves the
// own place 5 and also any number outside 1 to 9, so every place gets a bubble.
Bubble bubbleAt(room::Place place) {
  using app::Const;
  switch (number(place)) {
    case 1:
    case 2:
      return {{-150, -10}, Const::DIRECTION_RIGHT};
    case 3:
    case 4:
      return {{-140, 20}, Const::DIRECTION_RIGHT};
    case 6:
    case 7:
      return {{-12, 20}, Const::DIRECTION_LEFT};
    case 8:
    case 9:
      return {{-5, -10}, Const::DIRECTION_LEFT};
    default:
      return {{-5, 20}, Const::DIRECTION_LEFT};
  }
}

// The own seat is larger and the amount sits under the avatar.
room::SeatLayout seatLayoutOf(const Variant& variant) {
  // This lambda holds the variant by reference and runs after the function has returned, so the
  // variant must outlive the layout. The look lambda needs just the flag and copies it.
  return {.point = [&variant](room::Place place) { return seatPoint(variant, place); },
          .look =
              [hiLo = isHiLo(variant)](room::Place place, bool) {
                // Decides only the gift's side: these seats carry it on their left edge, the
                // others, the own seat included, on their right.
                const bool onTheRight = number(place) >= 1 && number(place) <= 4;
                const bool own = place == kOwnPlace;
                const float diameter = own ? (hiLo ? 118.f : 120.f) : (hiLo ? 96.f : 94.f);
                // Fish-prawn-crab shows the own amount on the seat, which stands low: the plate overlaps the avatar's
                // rim there so that it stays on the screen.
                const float plateBelow = hiLo ? diameter / 2 + 14 : own ? diameter / 2 - 6 : diameter / 2 + 12;
                // Offsets are from the seat's centre with y upwards. A side seat at Hi-Lo has
                // diameter 96, so its plate sits 48 + 14 = 62 below and, on the right, its gift at
                // (-48, -24). At fish-prawn-crab the own plate sits 60 - 6 = 54 below and a side
                // one 47 + 12 = 59.
                return room::SeatLook{
                    .diameter = diameter,
                    .plate = {.at = {0, -plateBelow},
                              // Fish-prawn-crab's side seats stand 50 from a 16:9 screen's edge.
                              .size = {own || hiLo ? 112.f : 96.f, 28},
                              .textSize = 20,
                              .textColor = hiLo ? room::Color{255, 255, 255} : room::Color{240, 200, 90}},
                    .vipAt = {0, own ? 54.f : 40.f},
                    .giftAt = {onTheRight ? -diameter / 2 : diameter / 2, -diameter / 4},
                    .chatAt = bubbleAt(place).at,
                    .chatDirection = bubbleAt(place).direction};
              },
          .hidesOwnPlate = isHiLo(variant),
          .fireAt = isHiLo(variant) ? std::function(&DiceRoomController::fireBeside) : nullptr,
          .glow = isHiLo(variant) ? "image/diceyxxroom/room_circle2.png" : "",
          .ownGlowScale = 1.2f};
}

// A variant without a gold background of its own falls back to its normal one.
room::RoomOptions optionsOf(const Variant& variant) {
  room::RoomOptions options{
      .name = variant.roomName,
      .sheets = {ChipLayer::kSheet, room::kHouseDealerBreath, room::kHouseDealerNod, kClockSheet},
      .background = variant.background,
      .goldBackground = variant.goldBackground.empty() ? variant.background : variant.goldBackground,
      .chatPhrases = variant.chatPhrases,
      .music = variant.music,
      .buttons = variant.rules == rules::dice::Variant::HiLo ? kHiLoButtons : kCrabButtons};
  if (variant.amountsOnPlates) options.sheets.push_back(kSeatResultSheet);
  return options;
}

}  // namespace

// Members are initialised in the order the header declares them, and that order matters: stakes_
// precedes areas_, which takes its address, seatLayer_ and seatLayout_ precede seats_, and
// controller_ comes last because it receives the views. The lambdas name controller_ before it
// exists, so no view may call them while the scene is being constructed. stakes_ is added first
// yet lies above the chips through its z.
DiceRoomScene::DiceRoomScene(const Variant& variant, rules::WinStreaks& streaks)
    : RoomScene(optionsOf(variant)),
      variant_(variant),
      stakes_(add({.at = fromCentre({}), .z = kStakesZ})),
      areas_(add<AreaLayer>({.at = fromCentre({})},
                            {.variant = &variant_,
                             .onTap = [this](rules::dice::Bet bet) { return controller_.tapArea(bet); },
                             .stakes = &stakes_})),
      seatLayer_(add()),
      chips_(add<ChipLayer>({.at = fromCentre({})}, variant_)),
      banker_(add<room::HouseBanker>({}, bankerOf(variant_, effects(), [this] { controller_.tip(); }))),
      cup_(add<Cup>({.z = kCupZ}, variant_)),
      waiting_(add<WaitingDisplay>({.at = fromCentre({})}, variant_)),
      clock_(add<room::BettingClock>({.at = fromCentre(isHiLo(variant_) ? kHiLoClockAt : kCrabsClockAt)},
                                     clockOf(variant_))),
      history_(add<History>({}, variant_)),
      bar_(add<ChipBar>({.visible = false}, {.variant = &variant_, .onRepeat = [this] { controller_.repeat(); }})),
      seatLayout_(seatLayoutOf(variant_)),
      seats_(seatLayer_,
             {.rotation = {.seats = UserNum, .ownPlace = kOwnPlace, .rememberedOffset = &qv().consts.keptSeatTurn},
              .sitRequest = variant_.sitRequest,
              .hidesFreeSeats = variant_.hidesFreeSeats},
             seatLayout_),
      controller_(*this, variant_, {areas_, chips_, banker_, cup_, waiting_, clock_, history_, bar_, seats_}, streaks) {
  tableArt().add<room::Sprite>({.at = fromCentre({})}, variant_.areas);
  // Fish-prawn-crab's chips stand on a bar along the bottom, under the seats.
  if (!isHiLo(variant_)) tableArt().add<room::Sprite>({.at = fromBottomRight(kCrabBarAt)}, kCrabBar);
}

void DiceRoomScene::openRulePop() {
  ui::show<ui::RulePopup>(isHiLo(variant_) ? kRules : kCrabRules, isHiLo(variant_) ? kRulesWidth : kCrabRulesWidth);
}

}  // namespace dice
