#include "games/dice/views/SeatResult.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "room/seats/AmountPlate.h"
#include "room/seats/PlacedSeat.h"

namespace dice {
namespace {

using namespace engine::actions;

constexpr base::Seconds kRise = 1.8s;
constexpr float kRiseBy = 30;
// On the plate, from its bottom left: the top row's amounts stay low so that they do not leave the screen, and the
// side columns' lean towards the table.
constexpr float kAmountHigh = 80, kAmountLow = 30, kSideLean = 65;
constexpr room::Color kGainInk{255, 255, 0}, kLossInk{250, 250, 250};
constexpr float kAmountSize = 48;
// The two seats at the top right stand 145 apart: a longer amount shrinks so that it does not run into its neighbour's.
constexpr float kAmountMostWide = 140;
constexpr int kAmountZ = 8;  // over the fire and the glow's sparks
constexpr std::string_view kWinnerFrames = "#dice_result_%s.png";
constexpr int kWinnerFrameCount = 2, kWinnerPlays = 2;
constexpr base::Seconds kWinnerFrame = 0.5s;

room::Vec2 amountAt(room::Place place, float plateWidth) {
  switch (number(place)) {
    case 1:
    case 2:
    case 8:
    case 9:
      return {plateWidth / 2, kAmountLow};
    case 3:
    case 4:
      return {kSideLean - plateWidth / 2, kAmountHigh};
    case 6:
    case 7:
      return {kSideLean + plateWidth / 2, kAmountHigh};
    default:
      return {plateWidth / 2, kAmountHigh};
  }
}

}  // namespace

void showSeatAmount(room::PlacedSeat& seat, std::int64_t net) {
  const room::AmountPlate& plate = seat.plate();
  const std::string name = seat.name() + ".result";
  if (room::Node* earlier = seat.find(name)) earlier->removeFromParent();
  const bool gain = net >= 0;
  const engine::LabelStyle style{.size = kAmountSize,
                                 .color = gain ? kGainInk : kLossInk,
                                 .bold = true,
                                 .maxWidth = kAmountMostWide,
                                 .outline = engine::TextOutline{.color = {60, 30, 10}, .width = 3}};
  // Placed by the plate and drawn over the seat's badges, so that nothing hides it.
  const room::Vec2 at = seat.toLocal(plate.toWorld(amountAt(seat.place(), plate.width())));
  seat.add<room::Label>({.at = at, .z = kAmountZ, .name = name}, (gain ? "+" : "") + std::to_string(net), style)
      .run(sequence(moveBy(kRise, {0, kRiseBy}).eased(backOut), removeSelf()));
}

void playSeatWinner(room::PlacedSeat& seat) {
  const std::string name = seat.name() + ".winner";
  if (room::Node* earlier = seat.find(name)) earlier->removeFromParent();
  const std::vector<room::Picture> frames = engine::numberedFrames(kWinnerFrames, 1, kWinnerFrameCount);
  seat.add<room::Sprite>({.z = -1, .name = name}, frames.front())
      .run(sequence(repeat(animate(frames, kWinnerFrame), kWinnerPlays), removeSelf()));
}

}  // namespace dice
