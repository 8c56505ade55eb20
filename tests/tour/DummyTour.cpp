/*
 * Plays hands of Dummy at a sandbox table and shoots the table after each kind of move. A helper
 * sits down, gets ready and taps cards by their byte value. Where a picture needs certain cards,
 * the deal is stacked after sitting down, when the uids are known, and before getting ready, which
 * brings on the deal.
 */
#include "support/app/Tour.h"
#include "support/games/DummyPlayer.h"

namespace support {
namespace {

class DummyTour : public Tour {
 protected:
  using Phase = DummyPlayer::Phase;

  void shootAfter(base::Seconds wait, std::string_view name) {
    player.wait(wait);
    shoot(name);
  }

  DummyPlayer dummy{phone, player};
};

TEST_P(DummyTour, ADealAndATurn) {
  dummy.sitDown();
  shootAfter(0.5s, "dummy_seated");
  dummy.readyAndWaitForDeal();
  shootAfter(0.2s, "dummy_deal");
  dummy.waitForTurn();
  shootAfter(0.3s, "dummy_turn");
  player.tap("dummy.draw");
  shootAfter(0.6s, "dummy_drawn");
}

TEST_P(DummyTour, ABuildAMeldALayOffAndAKnock) {
  // The high digit of a card's byte is its suit (0 diamonds, 1 clubs, 2 hearts, 3 spades) and the
  // low one its rank: 0x14 is the four of clubs, 0x2D the king of hearts.
  constexpr int k6d = 0x06, k7d = 0x07, k8d = 0x08, k9d = 0x09, k2c = 0x12, k3c = 0x13, k4c = 0x14, kKh = 0x2D;
  dummy.sitDown();
  // The seven cards are used up in the order of the shots: 8 and 9 of diamonds build on the open
  // 7, the three clubs are melded, the 6 is laid off on the run, and the king is left for the
  // knock.
  dummy.stackDeal(dummy.uid(), {{dummy.uid(), {k9d, k8d, k6d, k2c, k3c, k4c, kKh}}}, k7d);
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.tap("dummy.build");
  shootAfter(0.8s, "dummy_build_proposed");
  // The run is built without the six, which is laid off later.
  const auto chosen = dummy.chosenBytes();
  // A tap toggles a card, so the six is tapped only if the proposal took it in, as 6-7-8-9 is a
  // run too.
  if (std::ranges::find(chosen, k6d) != chosen.end()) dummy.tapCard(k6d);
  player.tap("dummy.ok");
  shootAfter(0.5s, "dummy_built");
  for (const int card : {k2c, k3c, k4c}) dummy.tapCard(card);
  shootAfter(0.3s, "dummy_meld_chosen");
  player.tap("dummy.meld");
  shootAfter(0.6s, "dummy_melded");
  dummy.tapCard(k6d);
  player.tap("dummy.layOff");
  shootAfter(0.4s, "dummy_laid_off");
  player.tap("dummy.knock");
  shootAfter(1s, "dummy_knock");
  player.waitFor("DummyResultPopup", 30s);
  shootAfter(1.2s, "dummy_table_result");
  player.tap("dummy.result.detail");
  shootAfter(0.8s, "dummy_table_detail");
  player.tap("popup.close");
  shootAfter(0.8s, "dummy_winner_hat");
}

TEST_P(DummyTour, TheRiskyDiscardTip) {
  constexpr int kKd = 0x0D, kKc = 0x1D, kKh = 0x2D, k2h = 0x22;
  dummy.sitDown();
  const int before = dummy.playerBefore();
  dummy.stackDeal(
      before,
      {{before, {0x32, 0x23, 0x04, 0x16, 0x28, 0x39, 0x07}}, {dummy.uid(), {kKh, 0x33, 0x25, 0x18, 0x3A, 0x24, 0x06}}},
      kKd, {kKc, k2h});
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  player.tap("dummy.draw");
  player.waitFor("dummy.discard", 2s);
  dummy.tapCard(kKh);
  shootAfter(0.4s, "dummy_risky_tip");
}

TEST_P(DummyTour, AutoPlay) {
  dummy.sitDown();
  dummy.readyAndWaitForDeal();
  dummy.waitForTurn();
  // Nobody acts on the turn, so its time runs out and auto-play takes over.
  player.waitFor("autoPlay.cancel", 30s);
  shootAfter(0.6s, "dummy_auto_play");
}

// The two players after the own one build, then meld from their hands: the upper seats' melds lie on the felt.
TEST_P(DummyTour, TheUpperSeatsMelds) {
  constexpr int k5d = 0x05, k5c = 0x15, k5h = 0x25, k5s = 0x35, k6c = 0x16, k6h = 0x26, k6s = 0x36;
  constexpr int k7d = 0x07, k8d = 0x08, k9d = 0x09, kJd = 0x0B, kJc = 0x1B, kJh = 0x2B, kJs = 0x3B, k3h = 0x23;
  dummy.sitDown();
  std::vector<int> order;
  for (const sandbox::Player* seated : dummy.table().seated()) order.push_back(seated->uid());
  const auto own = std::ranges::find(order, dummy.uid()) - order.begin();
  // Wraps round the table: with four seated and the own player at index 3, after(1) is index 0 and
  // after(2) index 1.
  const auto after = [&](std::ptrdiff_t step) { return order[static_cast<std::size_t>(own + step) % order.size()]; };
  // The first player builds 7-8-9 of diamonds and melds three fives, which leaves two jacks.
  // Throwing either lets the second build three jacks and then meld three sixes. That makes the
  // six cards each that the wait below looks for.
  dummy.stackDeal(after(1),
                  {{after(1), {k8d, k9d, k5s, k5h, k5c, kJc, kJh}}, {after(2), {kJs, kJd, k6s, k6h, k6c, k5d, k3h}}},
                  k7d);
  dummy.readyAndWaitForDeal();
  player.waitUntil([&] { return dummy.meldBytesAt(0).size() >= 6 && dummy.meldBytesAt(3).size() >= 6; }, 30s);
  shootAfter(0.8s, "dummy_upper_melds");
}

TEST_P(DummyTour, TheRules) {
  dummy.sitDown();
  player.tap("room.menu");
  player.tap("menu.rules");
  shootAfter(0.5s, "dummy_rules");
}

TOUR_ONE_MARKET(DummyTour, "th");

}  // namespace
}  // namespace support
