/*
 * Opens the quick-amount raise panel from the action bar of a seated player and follows the chosen
 * amount to the packet log. The fixture's openPanel hook puts its own onChosen in front of the
 * bar's, so an amount is recorded and then passed on. Tests that need other figures must set them
 * before offer(), because the panel is built from them while offer() taps the raise button.
 */
#include "room/betting/PresetRaisePanel.h"

#include "room/BareTable.h"
#include "room/betting/ActionBar.h"

namespace room::betting {
namespace {

using namespace protocol::betting;
using testing::ElementsAre;

// The action bar of a table of no game, whose raise opens the panel of quick amounts.
class PresetRaise : public BareTable {
 protected:
  PresetRaise() : BareTable(protocol::TEXAS_SOCKET_PROTOCOL()) {
    enterTable();
    sitDown();
    player.wait(1s);
    bar_ = &table().add<ActionBar>(
        {}, seats(),
        ActionBarArt{.name = "kit",
                     .fold = "image/texasroom/fold.png",
                     .call = "image/texasroom/call.png",
                     .raise = "image/texasroom/raise.png",
                     .raiseDisabled = "image/texasroom/raise_disable.png",
                     .foldWord = "platform/image/texasroom/fold_text.png",
                     .callCaption = {"#room_g_%s.png", {{'h', "platform/image/texasroom/check_text.png"}}},
                     .raiseCaption = {"#room_y_%s.png", {{'a', "platform/image/texasroom/raise_text.png"}}},
                     .openPanel = [this](Node& bar, const RaisePanel::Options& options) -> RaisePanel& {
                       RaisePanel::Options heard = options;
                       // The bar's own callback is kept in send. Without that forward the amount
                       // would be recorded but no action would reach the server.
                       heard.onChosen = [this, send = options.onChosen](std::int64_t amount) {
                         chosen.push_back(amount);
                         send(amount);
                       };
                       return bar.add<PresetRaisePanel>({}, heard, figures);
                     }});
  }

  // Shows the bar for the own seat, then opens the panel; the waits let the bar and the panel
  // appear before the next step.
  void offer(std::int64_t raiseMin, std::int64_t raiseMax) {
    bar_->showNode({.uid = self(), .seatId = 2, .time = 15, .raiseMin = raiseMin, .raiseMax = raiseMax}, 100);
    player.wait(0.5s);
    player.tap("kit.raise");
    player.wait(0.2s);
  }

  ActionBar* bar_ = nullptr;
  RaiseFigures figures{.pot = 600};
  std::vector<std::int64_t> chosen;
};

TEST_F(PresetRaise, AChoiceIsSentAndATapBesideItGivesTheBarBack) {
  offer(200, 4000);
  EXPECT_FALSE(player.sees("kit.fold"));
  EXPECT_FALSE(player.sees("kit.raise"));
  // Half the pot, 300, tops the least raise of 200, so the amounts are 300, 400, 600, 1200 and
  // 200; the middle one is the whole pot.
  EXPECT_EQ(player.reads("raise.3"), "600");
  player.tap("raise.3");
  EXPECT_FALSE(player.sees("raise.5"));
  EXPECT_THAT(chosen, ElementsAre(600));
  EXPECT_EQ(std::ranges::count(server.game.log(), protocol::texas::CLI_TEXAS_ACTION, &protocol::Packet::cmd), 1);
  EXPECT_FALSE(player.sees("kit.fold"));

  offer(200, 4000);
  player.tapAt({300, 500});
  player.wait(0.1s);
  EXPECT_TRUE(player.sees("kit.fold"));
  EXPECT_TRUE(player.sees("kit.raise"));
  // Still one entry: the tap beside the panel closed it without choosing.
  EXPECT_THAT(chosen, ElementsAre(600));
}

// The own stack of 5000 is below the least raise: the slider is all-in, the first quick amount too, and the others are
// off.
TEST_F(PresetRaise, AStackBelowTheRangeIsAllIn) {
  figures = {};
  offer(6000, 30000);
  EXPECT_FALSE(player.canTap("raise.thumb"));
  EXPECT_EQ(player.reads("raise.1"), "ALL IN");
  EXPECT_FALSE(player.canTap("raise.2"));
  // What is sent must be the stack of 5000, not the 6000 that the range starts from.
  player.tap("raise.5");
  EXPECT_THAT(chosen, ElementsAre(5000));
}

}  // namespace
}  // namespace room::betting
