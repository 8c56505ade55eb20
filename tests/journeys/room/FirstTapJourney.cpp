#include "app/MyApp.h"
#include "app/Services.h"
#include "games/smallslot/BetChipBar.h"
#include "games/smallslot/SlotController.h"
#include "games/smallslot/SlotPopup.h"
#include "platform/Input.h"
#include "protocol/messages/SmallSlot.h"
#include "room/popups/RoomChatPopup.h"
#include "support/app/Journey.h"
#include "support/games/DummyPlayer.h"
#include "ui/PopupManager.h"

namespace {

using support::DummyPlayer;

// The player taps what they see as soon as they see it, whatever has just gone: a scene, a table, a cover or a popup.
class FirstTapJourney : public support::Journey {
 protected:
  FirstTapJourney() : Journey({.market = "th"}) {}

  // In its middle, in the first frame in which it shows, without waiting for it to come to rest; if the last tap closed
  // a popup, no sooner than a second tap of a double tap could come.
  void tapAtOnce(std::string_view name) {
    player.waitToTapAgain();
    player.waitUntil([&] { return player.sees(name) && !qv().director.isChangingScene(); });
    player.press(player.all(name).back()->worldBox().center());
    player.release();
  }

  smallslot::SlotPopup& drawer() {
    player.waitUntil([this] { return !player.all<smallslot::SlotPopup>().empty(); });
    return *player.all<smallslot::SlotPopup>().front();
  }
  std::size_t spins() const { return server.game.received<protocol::smallslot::Buy>().size(); }
  void expectSpinAsked(std::size_t before) {
    player.waitUntil([&] { return spins() > before; }, 1s);
    player.waitUntil([this] { return !drawer().controller().awaitsResult() && !drawer().controller().isSlotActive(); });
  }

  DummyPlayer dummy{phone, player};
};

TEST_F(FirstTapJourney, AfterARoomATableOrTheHallComesTheFirstTapActs) {
  dummy.sitDown();
  tapAtOnce("room.menu");
  player.waitFor("menu.back", 1s);
  player.pressBack();

  const int before = dummy.table().tid();
  player.waitFor("room.changeTable", 2s);
  player.tap("room.changeTable");
  player.waitUntil([&] { return dummy.table().tid() != before && !player.sees("room.mask"); }, 5s);
  tapAtOnce("room.menu");
  player.waitFor("menu.back", 1s);

  tapAtOnce("menu.back");
  player.waitForPlace(app::kHallScene);
  tapAtOnce("hall.shop");
  player.waitFor("shop.balance", 1s);
}

TEST_F(FirstTapJourney, AsAPopupClosesTheFirstTapBesideItActs) {
  dummy.sitDown();
  player.tap("room.menu");
  player.waitFor("menu.back");
  phone.input({platform::InputEvent::Kind::Back});
  tapAtOnce("room.chat");
  player.waitUntil([] { return qv().popups.find<room::RoomChatPopup>() != nullptr; }, 1s);
}

TEST_F(FirstTapJourney, TheSmallSlotsLeverTakesTheFirstTapOnceTheDrawerIsOutAndOnceTheResultIsGone) {
  dummy.sitDown();
  player.waitUntil([this] { return drawer().getBetBar().getBet() > 0; });
  player.tap("smallslot.handle");
  player.waitUntil([this] { return drawer().controller().isOpened(); });
  std::size_t before = spins();
  tapAtOnce("lever");
  expectSpinAsked(before);

  dummy.readyAndWaitForDeal();
  dummy.playUntil([&] { return dummy.table().phase() == DummyPlayer::Phase::result; });
  tapAtOnce("dummy.result.continue");
  before = spins();
  tapAtOnce("lever");
  expectSpinAsked(before);
}

}  // namespace
