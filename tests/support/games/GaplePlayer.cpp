/*
 * Plays Gaple by dragging tiles on the app's screen and compares the screen with the sandbox's
 * table. Stacked games are found by playing shuffled decks through in a separate `GapleRound`
 * until one ends as wanted. Real moves come from the same plainMove(), so a stacked game keeps its
 * ending only while the plain moves are followed. The chain is checked by laying it out anew with
 * `ChainLayout` and comparing each tile's place and rotation. As table() looks the player up on
 * the server, sitDown() has to come first.
 */
#include "support/games/GaplePlayer.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/player/PlayerManager.h"
#include "base/Text.h"
#include "room/views/DominoView.h"
#include "rules/ChainLayout.h"
#include "support/games/AtTable.h"

namespace support {
namespace {

using room::DominoView;
using rules::ChainEnd;
using rules::Domino;
using sandbox::GapleRound;

constexpr base::Seconds kNewsTakes = 0.15s, kLongestGame = 300s;
constexpr engine::Vec2 kChainCenter{0, 9};
// Both name lists are indexed by the number of a `ChainEnd`, so their order must follow that enum.
constexpr std::string_view kChainNames[] = {"chain.center", "chain.left", "chain.right"};
constexpr std::string_view kGhostNames[] = {"gaple.ghost.center", "gaple.ghost.left", "gaple.ghost.right"};

// Plays the deck to its end with plain moves for all four hands, the own player being the first of
// them, and tells whether that gives the wanted ending.
bool comesTo(GaplePlayer::Ending ending, const std::vector<Domino>& deck) {
  constexpr int kOwn = 1;
  GapleRound round(std::vector{kOwn, 2, 3, 4}, deck);
  bool passed = false;
  while (!round.isOver()) {
    const auto move = round.plainMove();
    // Noted before the move is made, while onTurn() still names the player who has to pass.
    passed = passed || (!move && round.onTurn().uid == kOwn);
    move ? round.play(*move) : round.pass();
  }
  using enum GaplePlayer::Ending;
  // A deck on which the own player never passes fits no ending. A blocked round fits only
  // `blocked`, whoever wins it, so the lines below see only rounds that were played out.
  if (!passed || round.isBlocked()) return passed && ending == blocked;
  if (round.winner() != kOwn) return ending == loses;
  // A win at rate 3 counts only as `winsTriple`; a win at any other rate is `wins`.
  return round.rate() == 3 ? ending == winsTriple : ending == wins;
}

std::vector<int> idsOn(const std::vector<DominoView*>& views) {
  std::vector<int> ids;
  for (const DominoView* view : views) ids.push_back(view->isBack() ? -1 : view->getCard().id());
  // A tile that lies face down becomes -1, which no expected tile matches.
  return ids;
}

}  // namespace

void GaplePlayer::sitDown() {
  player_.signInAsGuest();
  player_.tap("tile.gaple");
  player_.waitFor("seat.3.amount");
}

void GaplePlayer::stackDeal(Ending ending) {
  base::Random random(1);
  auto deck = rules::fullDominoSet();
  // Shuffles on from a fixed seed until a deck fits, so each ending finds the same deck in every
  // run. The loop has no limit: an ending that no deck can reach would hang the test.
  do {
    random.shuffle(deck);
  } while (!comesTo(ending, deck));
  table().stackNextDeal(uid(), deck);
}

sandbox::GapleTable& GaplePlayer::table() const { return tableOf<sandbox::GapleTable>(world_, uid()); }

int GaplePlayer::uid() const { return qv().player.getUid(); }

void GaplePlayer::waitFor(Phase phase) {
  waitAtTable(
      player_, [&] { return table().phase() == phase; }, kLongestGame, kNewsTakes);
}

void GaplePlayer::waitForTurn() {
  player_.waitUntil([&] { return isOnTurn(); });
  player_.wait(kNewsTakes);
}

std::vector<DominoView*> GaplePlayer::tiles(std::string_view name) const {
  auto views = player_.all<DominoView>();
  // The hand and the parts of the chain are all `DominoView`s and differ only by name. Sorting by
  // x then gives the order from left to right.
  std::erase_if(views, [&](const DominoView* view) { return view->name() != name; });
  std::ranges::sort(views, {}, &DominoView::x);
  return views;
}

DominoView& GaplePlayer::handTile(Domino tile) const {
  for (DominoView* view : tiles()) {
    if (view->getCard().id() == tile.id()) return *view;
  }
  throw std::runtime_error(base::fill("The hand shows no tile %s", tile.id()));
}

// Must be a legal move on the own turn. The tile is held while the ghost at the wanted end is
// awaited, and letting go over the ghost plays it.
void GaplePlayer::play(GapleRound::Move move) {
  player_.press(handTile(move.tile).position());
  player_.moveTo(player_.waitFor(kGhostNames[static_cast<int>(move.end)], 1s).position());
  player_.release();
  player_.waitUntil([&] { return !isOnTurn(); }, 1s);
}

void GaplePlayer::move() {
  if (const auto move = table().round()->plainMove()) return play(*move);
  player_.tap("gaple.pass");
  player_.waitUntil([&] { return !isOnTurn(); }, 1s);
}

void GaplePlayer::playUntil(const std::function<bool()>& condition) {
  for (;;) {
    player_.waitUntil([&] { return condition() || isOnTurn(); });
    // Read before the pause, so that a condition which passes quickly is not missed and no further
    // move is made.
    const bool done = condition();
    player_.wait(kNewsTakes);
    if (done) return;
    move();
  }
}

void GaplePlayer::playUntil(Phase phase) {
  playUntil([&] { return table().phase() == phase; });
}

void GaplePlayer::expectTilesAsOnServer() {
  const auto& round = table().round();
  // Between rounds `own` is null, and the hand on screen is expected to be empty.
  const GapleRound::Hand* own = round ? round->handOf(uid()) : nullptr;
  EXPECT_THAT(idsOn(tiles()), testing::UnorderedElementsAreArray(own ? rules::idsOf(own->tiles) : std::vector<int>{}));
  for (int slot = 0; const DominoView* view : tiles()) {
    // The first tile stands 225 left of the middle and each further one 76 to the right: -225,
    // -149, -73. A gap or a wrong order in the hand shows up here.
    EXPECT_EQ(view->position(), engine::Vec2(engine::screen().center().x - 225 + 76 * slot++, 94));
    // A tile is lit only on the own turn and if it fits the chain. The turn is asked first, as
    // there may be no round to look at otherwise.
    EXPECT_EQ(!view->darked(), isOnTurn() && round->chain().fits(view->getCard())) << view->getCard().id();
  }
  EXPECT_EQ(player_.sees("gaple.pass"), isOnTurn() && !round->plainMove());
  EXPECT_EQ(player_.reads("gaple.pot"), base::toText(table().pot()));
  expectChain(round ? round->chain() : rules::DominoChain{});

  // While a blocked round is being shown, no counts are expected at the seats.
  const bool countsHidden = table().phase() == Phase::showing && round->isBlocked();
  for (const sandbox::Player* other : table().seated()) {
    const GapleRound::Hand* hand = round && !countsHidden ? round->handOf(other->uid()) : nullptr;
    const std::string count = seatPart(other->uid(), "tiles");
    // The own seat, a player without a hand and hidden counts all expect 0. A missing count reads
    // as "0" below, so hiding it and showing zero both pass.
    const std::size_t held = hand && hand != own ? hand->tiles.size() : 0;
    EXPECT_EQ(player_.sees(count) ? player_.reads(count) : "0", base::toText(held)) << count;
  }
}

void GaplePlayer::expectChain(const rules::DominoChain& chain) {
  rules::ChainLayout layout;
  std::vector<std::tuple<Domino, ChainEnd, rules::TileSpot>> laid;
  if (!chain.empty())
    laid.emplace_back(*chain.center(), ChainEnd::center, layout.lay(*chain.center(), ChainEnd::center));
  // The layout places each tile after those laid before it, so the center goes first and each arm
  // runs in its own order.
  for (const ChainEnd end : {ChainEnd::left, ChainEnd::right}) {
    for (const Domino tile : chain.arm(end)) laid.emplace_back(tile, end, layout.lay(tile, end));
  }
  const auto describe = [](std::string_view name, int id, engine::Vec2 at, float rotation) {
    // Positions are rounded to whole units and rotations brought into 0 to 359, so -90 and 270
    // both read 270. As text, a mismatch names the tile and its place.
    return base::fill("%s %s at %s,%s turned %s", name, id, std::lround(at.x), std::lround(at.y),
                      (std::lround(rotation) + 360) % 360);
  };
  std::vector<std::string> expected, shown;
  // The shift is read once all tiles are laid, and moves the whole chain up or down.
  const engine::Vec2 center = engine::screen().center() + kChainCenter + engine::Vec2{0, layout.shift()};
  for (const auto& [tile, end, spot] : laid) {
    expected.push_back(
        describe(kChainNames[static_cast<int>(end)], tile.id(), center + engine::Vec2{spot.x, spot.y}, spot.rotation));
  }
  for (const std::string_view name : kChainNames) {
    for (DominoView* view : tiles(name))
      shown.push_back(describe(name, idsOn({view})[0], view->position(), view->rotation()));
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(expected));
}

void GaplePlayer::expectBalancesAsOnServer() { support::expectBalancesAsOnServer(player_, table(), uid()); }

std::string GaplePlayer::seatPart(int uid, std::string_view part) const {
  return support::seatPart(player_, uid, part);
}

}  // namespace support
