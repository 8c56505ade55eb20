/*
 * Builds the screen of a table and connects its views with the controller. The constructor adds
 * the views one by one and then gives references to them to the controller, which draws on them
 * from then on. Control also comes back from the views: a tap on a region, a chip, the tip button,
 * the pot or the crowd runs a lambda that calls the controller, and the heaps grey the lost
 * regions as they turn and read the own result from the controller's model. The helper functions
 * above the constructor work out looks and positions from a place's number.
 */
#include "games/hundred/HundredRoomScene.h"

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/player/PlayerManager.h"
#include "core/Services.h"
#include "engine/Sprite.h"
#include "games/hundred/Layout.h"
#include "games/hundred/views/History.h"
#include "room/TableBalance.h"
#include "room/table/CardTypePopup.h"
#include "rules/WinStreak.h"
#include "ui/Audio.h"
#include "ui/Panel.h"
#include "ui/UIButton.h"

namespace hundred {
namespace {

constexpr std::string_view kChart = "platform/image/hundredroom/card_type.png";
constexpr room::Size kChartSize{448, 698};
constexpr std::string_view kCrowd = "image/hundredroom/multiPlayerIcon.png";
constexpr room::FrameButtons kButtons{
    .menu = {54, -58}, .shop = {-54, -58}, .face = {144, 66}, .chat = {54, 66}, .onlineBox = {-146, 62}};
// Place 10 lies outside the places 1 to 8 that seatPoint() knows, which would put it at the
// screen's centre. The own figure therefore gets a layout of its own, whose point ignores the
// place.
constexpr room::Place kOwnFigure{10};
constexpr std::string_view kWinnerGlow = "image/diceyxxroom/room_circle2.png";

constexpr std::string_view kClockSheet = "image/diceroom/hilo_clock.sheet";
constexpr base::Seconds kTipFlight = 1s;

// A gold room passes no position for the tip button; other rooms do. The points are worked out
// from the screen's size at the moment of the call.
room::HouseBanker::Options bankerOf(room::AnimManager& effects, std::function<void()> onTip) {
  return {.figure = room::kHouseDealer,
          .at = fromTopCentre(kBankerAt),
          .tipButtonAt = room::isGoldRoom() ? std::nullopt : std::optional(fromTopCentre(kTipAt)),
          .route = {fromTopCentre(kTipLands), fromTopCentre(kHeartAt), kTipFlight, true},
          .effects = &effects,
          .onTip = std::move(onTip),
          .name = "hundred.banker"};
}

room::BettingClock::Options clockOptions() {
  return {.face = "#hilo_clock_1.png",
          .digitsAt = {0, 15},
          .lastShown = 1,
          .shake = {kClockSheet, "#hilo_clock_%s.png", 6, 0.03s},
          .name = "hundred.clock"};
}

// The seats on the right talk to the left; the own figure is larger.
room::SeatLook lookAt(room::Place place, bool) {
  // Places 1 to 3 have a positive x in the layout, so their gift and chat offsets are mirrored
  // towards the table. Place 2 has a diameter of 90 and gets its gift at {-45, -22.5}; the own
  // figure, 112 wide, counts as left and gets it at {56, -28}.
  const bool onTheRight = number(place) >= 1 && number(place) <= 3;
  const bool own = place == kOwnFigure;
  const float diameter = own ? 112.f : 90.f;
  return {.diameter = diameter,
          // The side seats stand 50 from the screen's edge on a 16:9 screen, and their plates stay on it.
          .plate = {.at = {0, -42}, .size = {own ? 112.f : 96.f, 28}, .textSize = 20},
          .vipAt = {0, own ? 54.f : 40.f},
          .giftAt = {onTheRight ? -diameter / 2 : diameter / 2, -diameter / 4},
          .chatAt = {onTheRight ? -40.f : 40.f, 20},
          .chatDirection = onTheRight ? app::Const::DIRECTION_LEFT : app::Const::DIRECTION_RIGHT};
}

// A streak's fire stands beside the avatar, towards the table.
Vec2 fireAt(room::Place place, int level) {
  // The longest streak lifts the fire by 4. Place 2 then has it at {-58, 28}, place 5 with a
  // shorter streak at {58, 24}, and the banker at {62, 4} or {62, 0}.
  const float higher = level == rules::WinStreaks::kLongest ? 4.f : 0.f;
  if (place == kBankerPlace) return {62, higher};
  const bool onTheRight = number(place) >= 1 && number(place) <= 3;
  return {onTheRight ? -58.f : 58.f, 24 + higher};
}

room::RoomOptions optionsOf() {
  return {.name = "HundredRoomScene",
          .sheets = {kChipSheet, room::kHouseDealerBreath, room::kHouseDealerNod, kClockSheet},
          .background = kBackground,
          .goldBackground = kGoldBackground,
          .chatPhrases = "DICECHAT",
          .music = Audio::HUNDRED_MUSIC,
          .buttons = kButtons};
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. The lambdas
// reach controller_, which comes last because it takes references to the views, so no view may
// call its lambda while it is being built. The two layouts are declared before the seats that
// receive them.
HundredRoomScene::HundredRoomScene()
    : RoomScene(optionsOf()),
      regions_(add<RegionLayer>({}, [this](int regionId) { controller_.tapRegion(regionId); })),
      banker_(add<room::HouseBanker>({}, bankerOf(effects(), [this] { controller_.tip(); }))),
      bankButton_(add<room::DealerButton>({.at = fromTopCentre(kQueueButtonAt), .name = "hundred.bank"},
                                          [this] { return controller_.dealLimit(); })),
      bar_(add<ChipBar>({}, [this](int button) { controller_.chooseChip(button); })),
      ownLayout_{.point = [](room::Place) { return ownFigurePoint(); },
                 .look = lookAt,
                 .glow = kWinnerGlow,
                 .ownGlowScale = 1.2f},
      ownFigure_(add<room::PlacedSeat>({.name = "hundred.own"}, kOwnFigure, ownLayout_)),
      seatLayer_(add()),
      chips_(add<TableChips>({})),
      heaps_(add<Heaps>({}, Heaps::Hooks{.turned = [this](int regionId, bool won) { regions_.setGrey(regionId, !won); },
                                         .ownResult = [this](int regionId) -> std::int64_t {
                                           // The model forgets the own result when the region area
                                           // is reset, so this hook can meet an empty one and then
                                           // answers 0, as it does for the banker's heap, region
                                           // 0.
                                           const auto& own = controller_.model().ownResult();
                                           // A region from a lying server that is none of the four has no result.
                                           if (!own || regionId < 1 || regionId > 4) return 0;
                                           return own->deltaRegion[regionId - 1];
                                         }})),
      pot_(add<PotButton>({.at = fromCentre(kPotAt)}, [this] { controller_.askForPot(); })),
      clock_(add<room::BettingClock>({.at = fromCentre(kClockAt)}, clockOptions())),
      waiting_(add<room::WaitNotice>({.at = fromCentre({})}, poker::text("DICE", "WAIT_AMINUTE"))),
      overlays_(add({.z = 90})),
      seatLayout_{.point = seatPoint, .look = lookAt, .fireAt = fireAt, .glow = kWinnerGlow, .ownGlowScale = 1.2f},
      seats_(seatLayer_, {.rotation = {.seats = kSideSeats + 1, .turns = false}, .invitesInGold = false}, seatLayout_),
      controller_(*this, {regions_, chips_, heaps_, bar_, ownFigure_, pot_, banker_, clock_, waiting_, bankButton_,
                          overlays_, seats_}) {
  seatLayer_.add<ui::UIButton>(
      {.at = crowdPoint(), .name = "hundred.crowd"},
      ui::UIButton::Options{.normal = kCrowd, .popModel = true, .callback = [this] { controller_.askForCrowd(); }});
  add<History>({.at = fromTopCentre(kHistoryButtonAt)}, controller_.model().history());
  // The own figure shows the player from the start with the balance the room already knows; later
  // amounts arrive through Table::showOwnBalance().
  ownFigure_.fill({.uid = room::ownUid(),
                   .seatId = number(kOwnFigure),
                   .amount = room::tableBalance(),
                   .info = app::UserInfo::own()});
}

int HundredRoomScene::lobbyAfterLeaving() const { return room::isGoldRoom() ? qv().app.gameId : 0; }

void HundredRoomScene::openRulePop() {
  ui::show<room::CardTypePopup>({.chart = kChart, .size = kChartSize, .modal = false});
}

}  // namespace hundred
