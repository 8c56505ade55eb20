/*
 * Builds the table's scene from one Variant. Small helpers turn the variant into plain options for
 * the room, the seats, the felt and the action bar. The constructor then adds the views from the
 * bottom layer up: light, seats, and the views of addViews over them. These go to the controller
 * as a Context of references, and from then on it drives them. The layouts keep closures over the
 * variant and the seats, so both must outlive the views.
 */
#include "games/qiuqiu/QiuQiuRoomScene.h"

#include "app/Services.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "games/qiuqiu/views/HandGuide.h"
#include "games/qiuqiu/views/TableTop.h"
#include "room/TableBalance.h"
#include "room/anim/AnimManager.h"
#include "room/betting/ActionBar.h"
#include "room/betting/FeltChips.h"
#include "room/betting/PresetRaisePanel.h"
#include "room/table/CardTypePopup.h"
#include "room/table/ChipPile.h"
#include "room/table/DealerTips.h"
#include "room/table/TableLight.h"
#include "room/table/YouWin.h"
#include "room/views/DominoView.h"
#include "ui/Res.h"
#include "ui/RulePopup.h"
#include "ui/UIButton.h"

namespace qiuqiu {
namespace {

// From the screen's centre; the heart answers a tip beside the dealer's head.
constexpr Vec2 kGoldEmblemAt{0, -100}, kHeartAt{63, 295}, kLightAt{0, 50}, kRulesAt{-140, -56};
constexpr float kRulesWidth = 918;

room::RoomOptions roomOptions(const Variant& variant) {
  room::RoomOptions options{.name = variant.roomName,
                            .sheets = {"image/commonroom/room_y_num.sheet", "image/commonroom/room_g_num.sheet",
                                       room::ChipPile::kSheet, room::DominoView::kSheet, HandGuide::kSheet},
                            .background = variant.background,
                            .goldBackground = variant.goldBackground,
                            .chatPhrases = variant.chatPhrases,
                            .menu = {.rulesRow = variant.rulesRow},
                            .exitEventConfirms = true};
  if (variant.pieces == Pieces::cards) options.sheets.push_back(SeatView::kPointsSheet);
  return options;
}

// The own seat walks to its place, the others to theirs; the slots count the places from 0.
room::SeatsOptions seatsOptions(const Variant& variant) {
  return {.rotation = {.seats = variant.seats, .firstPlace = Place{0}, .ownPlace = variant.ownPlace},
          .views = room::SeatViews::walking};
}

// The template takes a function rather than a value, so one argument serves twice: SeatOf picks
// the seat type at compile time, and calling it yields the variant's data at run time.
template <const Variant& (*variant)()>
std::unique_ptr<Seats> makeSeats(Node& layer, Node& effects, std::vector<SeatView*>& views) {
  auto seats = std::make_unique<TableSeats<SeatOf<variant>>>(layer, seatsOptions(variant()), effects);
  // The typed pointers are collected here because the caller gets the object back as a plain
  // Seats.
  for (SeatView* view : seats->views()) views.push_back(view);
  return seats;
}

// Picks where a place is drawn. The own spot replaces the listed one when three things hold: the
// caller says the place is the own player's, the variant has such a spot, and the place is
// ownPlace. Otherwise the place's number, counted from 0, indexes spots.
const Spot& spotAt(const Variant& variant, Place place, bool own) {
  if (own && variant.ownSpot && place == variant.ownPlace) return *variant.ownSpot;
  return variant.spots.at(number(place));
}

room::betting::FeltLayout feltLayout(const Variant& variant, const Seats& seats) {
  // Asked afresh on each call, so the same place can move once the own player sits down or stands
  // up. The lambdas below copy this closure since it is a local, but it still refers to the
  // caller's seats and variant.
  const auto ownAt = [&seats, &variant](Place place) { return seats.isSelfSeated() && place == variant.ownPlace; };
  return {.name = std::string(variant.name),
          .firstPlace = Place{0},
          .places = variant.seats,
          .pots = variant.pots.size(),
          .seat = [&variant, ownAt](Place place) { return onScreen(spotAt(variant, place, ownAt(place))); },
          .bet =
              [&variant, ownAt](Place place) {
                const Spot& spot = spotAt(variant, place, ownAt(place));
                return onScreen(spot, spot.bet);
              },
          .banker =
              [&variant, ownAt](Place place) {
                const Spot& spot = spotAt(variant, place, ownAt(place));
                return onScreen(spot, spot.dealer);
              },
          .pot = [&variant](std::size_t pot) { return fromCentre(variant.pots.at(pot)); },
          .bankerArt = "image/texasroom/banker.png"};
}

// The figures come as a function, not as values, because they change with the betting and are
// wanted only when the raise panel opens.
room::betting::ActionBarArt actionBarArt(const Variant& variant,
                                         const std::function<room::betting::RaiseFigures()>& figures) {
  return {.name = std::string(variant.name),
          .fold = "image/texasroom/fold.png",
          .call = "image/texasroom/call.png",
          .raise = "image/texasroom/raise.png",
          .raiseDisabled = "image/texasroom/raise_disable.png",
          .foldWord = "platform/image/texasroom/fold_text.png",
          .callCaption = {"#room_g_%s.png",
                          {{'h', "platform/image/texasroom/check_text.png"},
                           {'c', "platform/image/texasroom/call_text.png"},
                           {'a', "platform/image/texasroom/allin_text.png"}}},
          .raiseCaption = {"#room_y_%s.png", {{'a', "platform/image/texasroom/raise_text.png"}}},
          .openPanel = [figures](Node& bar,
                                 const room::betting::RaisePanel::Options& options) -> room::betting::RaisePanel& {
            // Calling figures here gives each newly opened panel the amounts of that moment.
            return bar.add<room::betting::PresetRaisePanel>({.z = 1}, options, figures());
          },
          .callsAtMostTheStack = true,
          .callInFullBelowTenThousand = true,
          .allInAtTheStack = false};
}

}  // namespace

QiuQiuRoomScene::QiuQiuRoomScene(const Variant& variant) : RoomScene(roomOptions(variant)), variant_(variant) {
  // The light shines under the seats.
  auto& light = add<room::TableLight>({.at = fromCentre(kLightAt), .name = std::string(variant.name) + ".light"});
  Node& seatLayer = add();
  // The seats must exist before addViews runs, since the felt's layout and the action bar
  // dereference seats_. This call also fills views_, which the Context copies.
  seats_ = variant.pieces == Pieces::tiles ? makeSeats<qiuQiu>(seatLayer, effects(), views_)
                                           : makeSeats<sangong>(seatLayer, effects(), views_);
  // addViews is an argument, so it finishes before the controller exists. Nothing in it may call
  // controller_ directly.
  controller_ = std::make_unique<QiuQiuRoomController>(*this, variant, addViews(light));
  if (room::isGoldRoom()) tableArt().add<Sprite>({.at = fromCentre(kGoldEmblemAt)}, variant.goldEmblem);
  // A variant without rules gets no button and ends the constructor here, so anything meant for
  // both kinds of table belongs above this line. The button is placed from the top right corner:
  // with the corner at (1280, 720) it lands at (1140, 664).
  if (variant.rules.empty()) return;
  add<ui::UIButton>({.at = Vec2{engine::screen().right(), engine::screen().top()} + kRulesAt,
                     .name = std::string(variant.name) + ".rules"},
                    {.normal = Res::Common_rule_icon, .popModel = true, .callback = [&variant] {
                       // The captured reference leads to the caller's Variant, not to the
                       // constructor's parameter, so it stays good after the constructor returns
                       // as long as that Variant lives.
                       ui::show<ui::RulePopup>(variant.rules, kRulesWidth);
                     }});
}

// Shows the variant's chart as a picture, apart from the rules text behind the button in the
// corner.
void QiuQiuRoomScene::openRulePop() {
  ui::show<room::CardTypePopup>({.chart = variant_.chart, .size = variant_.chartSize});
}

// Each lies over the one before.
Context QiuQiuRoomScene::addViews(room::TableLight& light) {
  // The table comes first both to lie lowest and because the tips below need its figure.
  auto& table = add<TableTop>({}, variant_);
  // The bets of a round are gathered 0.7 s after its end, beside the pot filled last. A pot's chips lie and leave
  // 44 px left of it. A bet's plate is centred on its spot, with the pile at its left end.
  auto& felt = add<room::betting::FeltChips>({}, feltLayout(variant_, *seats_),
                                             room::betting::FeltLook{.pileBesideBet = 36,
                                                                     .pileBesidePot = 44,
                                                                     .betPlateAt = {0, 0},
                                                                     .sweptTo = {-44, 9},
                                                                     .sweepsIntoLastPot = true,
                                                                     .coinsByAmount = true,
                                                                     .pilesWholeBet = true,
                                                                     .potsPiledAsBets = true,
                                                                     .sweepStarts = 0.7s,
                                                                     .platesChange = 0.7s});
  auto& flights = add({.name = std::string(variant_.name) + ".flights"});
  auto& tips =
      add<room::DealerTips>({}, table.figure(), effects(),
                            room::DealerTips::Route{fromCentre(variant_.dealerAt), fromCentre(kHeartAt), 1.2s});
  // controller_ is still null while the bar is built. The lambda captures this and reads the
  // pointer when a panel opens, by which time the constructor has set it.
  auto& bar = add<room::betting::ActionBar>({}, *seats_,
                                            actionBarArt(variant_, [this] { return controller_->raiseFigures(); }));
  auto& youWin = add<room::YouWin>({}, std::string(variant_.name) + ".youWin");
  // All members but views are references to nodes the scene keeps. The list of views is copied, so
  // a later change to views_ would not reach the controller.
  return {.seats = *seats_,
          .views = views_,
          .felt = felt,
          .flights = flights,
          .table = table,
          .tips = tips,
          .bar = bar,
          .youWin = youWin,
          .light = light};
}

}  // namespace qiuqiu
