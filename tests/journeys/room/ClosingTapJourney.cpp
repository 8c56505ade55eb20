#include <algorithm>
#include <functional>

#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "platform/Input.h"
#include "protocol/messages/Betting.h"
#include "protocol/messages/Connection.h"
#include "support/app/Journey.h"
#include "support/games/DummyPlayer.h"
#include "support/games/QiuQiuSeat.h"
#include "ui/Panel.h"
#include "ui/PopupManager.h"

namespace {

using support::DummyPlayer;
using support::QiuQiuSeat;

// Long enough for anything that a tap starts to show, too short for the dealer to move on.
constexpr base::Seconds kSettle = 0.5s;
// A frame of a slow machine that draws by software, longer than the gap of a double tap.
constexpr base::Seconds kLongFrame = 0.25s;

// A second click at the same spot, this long after the one that closed a popup: those of a double tap, and one that
// comes too late to be one.
constexpr struct {
  base::Seconds after;
  bool acts;
} kSecondClicks[] = {{0.03s, false}, {0.15s, false}, {0.25s, false}, {0.4s, true}};

// A popup that leaves part of the screen open: a tap there closes it and nothing else, as long as it was open.
class ClosingTapJourney : public support::Journey {
 protected:
  ClosingTapJourney() : Journey({.market = "th"}) {}

  // Some skins name their popups with a number after the name.
  static bool isOpen(std::string_view popup) {
    return std::ranges::any_of(qv().popups.getPopups(), [popup](const ui::Panel* open) {
      return !open->isClosing() && open->name().starts_with(popup);
    });
  }

  // The popup is open; one tap on `target` beside it closes it, the next acts.
  void expectTheFirstTapOnlyCloses(std::string_view popup, std::string_view target,
                                   const std::function<bool()>& acted) {
    SCOPED_TRACE(testing::Message() << popup << " over " << target);
    player.waitUntil([&] { return isOpen(popup); }, 2s);
    player.wait(kSettle);
    player.tap(target);
    EXPECT_FALSE(isOpen(popup));
    player.wait(kSettle);
    const bool actedAtOnce = acted();
    EXPECT_FALSE(actedAtOnce) << "the tap that closed it acted too";
    if (actedAtOnce) return;
    player.tap(target);
    player.waitUntil(acted, 2s);
  }

  // `open` shows the popup; a click on `target` beside it closes it, and a second click there acts only once a double
  // tap is over: then `acted` holds.
  void expectOnlyALateSecondClickActs(const std::function<void()>& open, std::string_view popup,
                                      std::string_view target, const std::function<bool()>& acted) {
    for (const auto& [after, acts] : kSecondClicks) {
      SCOPED_TRACE(testing::Message() << popup << " over " << target << ", the second click after " << after.count());
      open();
      player.waitUntil([&] { return isOpen(popup); }, 2s);
      player.wait(kSettle);
      const engine::Node& beside = player.waitFor(target);
      const engine::Vec2 at = player.reach(beside).value_or(beside.worldBox().center());
      click(at);
      EXPECT_FALSE(isOpen(popup));
      player.wait(after);
      click(at);
      player.wait(kSettle);
      EXPECT_EQ(acted(), acts);
      if (acted()) player.pressBack();
    }
  }

  // As a mouse clicks: the press and the release come in between the same two frames.
  static void click(engine::Vec2 at) {
    qv().director.handle({platform::InputEvent::Kind::Press, at.x, at.y});
    qv().director.handle({platform::InputEvent::Kind::Release, at.x, at.y});
  }

  void expectADoubleTapOnTheCelebrationOnlyCloses(const std::function<void(engine::Vec2)>& doubleTap);

  std::size_t moves() const { return server.game.received<protocol::betting::Action>().size(); }
};

TEST_F(ClosingTapJourney, TheCornerPopupsOfATableCloseAndTheButtonBesideThemWaitsForTheNextTap) {
  DummyPlayer dummy{phone, player};
  dummy.sitDown();
  const auto shopOpen = [this] { return player.sees("shop.balance"); };
  const auto menuOpen = [this] { return isOpen("RoomMenuPopup"); };
  const struct {
    std::string_view opener, popup, target;
    std::function<bool()> acted;
  } cases[] = {{"room.menu", "RoomMenuPopup", "room.shop", shopOpen},
               {"room.chat", "RoomChatPopup", "room.shop", shopOpen},
               {"room.face", "FacePopup", "room.shop", shopOpen},
               {"room.box", "RoomTaskPopup", "room.menu", menuOpen}};
  for (const auto& [opener, popup, target, acted] : cases) {
    player.tap(opener);
    expectTheFirstTapOnlyCloses(popup, target, acted);
    player.closePopups();
  }
}

TEST_F(ClosingTapJourney, OverTheOwnTurnTheMenuAndTheChartOfHandsCloseAndSendNothing) {
  player.signInAsGuest();
  QiuQiuSeat me{phone, player};
  me.join();
  me.waitForTurn();
  std::size_t before = moves();
  player.tap("room.menu");
  expectTheFirstTapOnlyCloses("RoomMenuPopup", "qiuqiu.call", [&] { return moves() > before; });

  me.waitForTurn();
  player.tap("room.menu");
  player.tap("menu.rules");
  before = moves();
  expectTheFirstTapOnlyCloses("CardTypePopup", "qiuqiu.call", [&] { return moves() > before; });
}

TEST_F(ClosingTapJourney, TheSidePanelOfATableClosesAndTheButtonBesideItWaitsForTheNextTap) {
  player.signInAsGuest();
  qv().socket.requestTable(1300, 1);
  player.waitFor("hundred.chip.1");
  player.tap("hundred.history");
  expectTheFirstTapOnlyCloses("hundred.historyPanel", "room.menu", [this] { return isOpen("RoomMenuPopup"); });
}

// One table of each kind of room, and the popup at its edge that leaves a button of the room open beside it.
struct Room {
  std::string_view game;
  int gameId;
  std::string_view opener, popup, target, shownWhenActed;

  friend void PrintTo(const Room& room, std::ostream* out) { *out << room.game; }
};

class DoubleClickJourney : public ClosingTapJourney, public testing::WithParamInterface<Room> {};

TEST_P(DoubleClickJourney, TheSecondClickOfADoubleClickThatClosedTheCornerPopupOfATablePressesNothing) {
  const Room& room = GetParam();
  player.signInAsGuest();
  qv().socket.requestTable(room.gameId, 1);
  player.waitFor(room.opener);
  player.waitUntil([] { return !qv().director.isChangingScene(); });
  player.wait(kSettle);
  expectOnlyALateSecondClickActs([&] { player.tap(room.opener); }, room.popup, room.target,
                                 [&] { return player.sees(room.shownWhenActed); });
}

INSTANTIATE_TEST_SUITE_P(
    , DoubleClickJourney,
    testing::Values(Room{"gaple", 700, "room.menu", "RoomMenuPopup", "room.shop", "shop.balance"},
                    Room{"qiuqiu", 800, "room.menu", "RoomMenuPopup", "room.shop", "shop.balance"},
                    Room{"texas", 400, "room.menu", "RoomMenuPopup", "room.shop", "shop.balance"},
                    Room{"dummy", 500, "room.menu", "RoomMenuPopup", "room.shop", "shop.balance"},
                    Room{"fishPrawnCrab", 200, "room.menu", "RoomMenuPopup", "room.shop", "shop.balance"},
                    Room{"hundred", 1300, "hundred.history", "hundred.historyPanel", "room.menu", "menu.back"}),
    [](const testing::TestParamInfo<Room>& room) { return std::string(room.param.game); });

TEST_F(ClosingTapJourney, TheSecondClickOfADoubleClickThatClosedTheHelpOfTheSlotPressesNothing) {
  player.signInAsGuest();
  player.tap("hall.slot");
  player.waitFor("slot.shop");
  expectOnlyALateSecondClickActs([this] { player.tap("slot.help"); }, "slot.help", "slot.shop",
                                 [this] { return player.sees("shop.balance"); });
}

TEST_F(ClosingTapJourney, TheSecondClickOfADoubleClickThatClosedAPopupOfTheHallPressesNothing) {
  player.signInAsGuest();
  expectOnlyALateSecondClickActs([this] { player.tap("hall.settings"); }, "SettingPopup", "hall.firstPay",
                                 [this] { return isOpen("FirstPay"); });
}

// The celebration of a video's reward lies over the tile of a game; `doubleTap` taps twice on its OK.
void ClosingTapJourney::expectADoubleTapOnTheCelebrationOnlyCloses(const std::function<void(engine::Vec2)>& doubleTap) {
  server.web.faults["Config-switchs"].info = {{"videoAds", 1}};
  player.signInAsGuest();
  player.tap("hall.video");
  player.tap("video.watch");
  const engine::Vec2 ok = player.waitFor("reward.ok").worldBox().center();
  const auto tablesAsked = [this] { return server.game.received<protocol::GetTable>().size(); };
  doubleTap(ok);
  EXPECT_FALSE(isOpen("GetRewardPopup"));
  player.wait(kSettle);
  EXPECT_EQ(tablesAsked(), 0u);
  player.tapAt(ok);
  player.waitUntil([&] { return tablesAsked() > 0; }, 2s);
}

TEST_F(ClosingTapJourney, ADoubleTapOnTheOkOfACelebrationClosesItAndTheTileBelowWaitsForTheNextTap) {
  expectADoubleTapOnTheCelebrationOnlyCloses([this](engine::Vec2) { player.doubleTap("reward.ok"); });
}

// On a slow machine the second press comes in only after a frame that took longer than a double tap.
TEST_F(ClosingTapJourney, TheSecondPressOfADoubleTapThatALongFrameHeldBackStillOnlyFallsOnTheClosedCelebration) {
  expectADoubleTapOnTheCelebrationOnlyCloses([this](engine::Vec2 ok) {
    player.press(ok);
    player.release();
    phone.ports.clock.advance(kLongFrame);
    player.tapAt(ok);
  });
}

}  // namespace
