#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "app/MyApp.h"
#include "app/Services.h"
#include "app/net/GameSocket.h"
#include "app/player/PlayerManager.h"
#include "engine/Director.h"
#include "games/pokdeng/PokDengRoomScene.h"
#include "games/pokdeng/RoomViewPosition.h"
#include "games/pokdeng/views/BetBar.h"
#include "games/pokdeng/views/SeatView.h"
#include "room/TableBalance.h"
#include "room/seats/AmountPlate.h"
#include "room/table/TableLight.h"
#include "room/views/PokerCard.h"
#include "sandbox/game/pokdeng/PokDengTable.h"
#include "support/app/Journey.h"

namespace pokdeng {

using Phase = sandbox::PokDengTable::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

// A player at a Pok Deng table, who can also look behind it.
class PokDengJourney : public support::Journey {
 protected:
  static constexpr base::Seconds kHand = 90s;

  explicit PokDengJourney(const support::WorldOptions& options = {}) : Journey(options) { player.signInAsGuest(); }

  // From the hall to the lowest table, standing.
  void join(int gameId = kChipGame) {
    qv().socket.requestTable(gameId, 1);
    player.waitForPlace(PokDengRoomScene::kName);
    player.waitUntil([&] { return server.tables.of(account().uid) && !player.reads("pokdeng.leastBet").empty(); });
    player.wait(1s);
  }

  sandbox::PokDengTable& table() { return dynamic_cast<sandbox::PokDengTable&>(*server.tables.of(account().uid)); }
  int seat() { return table().player(account().uid)->seat; }

  // Takes the first free seat that is not the dealer's.
  void sitDown() {
    for (int place = 1; place < kSeats; ++place) {
      const std::string tap = base::fill("seat.%s.tap", place);
      if (!player.sees(tap)) continue;
      const auto* view = seatAt(Place{place});
      if (view && view->uid() == 0) {
        player.tap(tap);
        break;
      }
    }
    player.waitUntil([&] { return table().player(account().uid)->isSeated(); });
    player.wait(1.5s);
  }

  SeatView* seatAt(Place place) {
    for (SeatView* view : player.all<SeatView>()) {
      if (view->place() == place) return view;
    }
    return nullptr;
  }
  SeatView& viewOf(int uid) {
    for (SeatView* view : player.all<SeatView>()) {
      if (view->uid() == uid) return *view;
    }
    throw std::runtime_error("no seat for " + std::to_string(uid));
  }

  // The bytes of the cards a seat shows, 0 for a back.
  std::vector<int> cardsOf(const SeatView& view) {
    std::vector<int> bytes;
    for (const room::PokerCard* card : player.all<room::PokerCard>()) {
      if (card->parent() == &view) bytes.push_back(card->isBack() ? 0 : card->getCard());
    }
    return bytes;
  }

  void waitForPhase(Phase phase) {
    player.waitUntil([&] { return table().phase() == phase; }, kHand);
  }

  void waitForNextHand() {
    const int started = table().handsStarted();
    player.waitUntil([&] { return table().handsStarted() > started && table().phase() == Phase::betting; }, kHand);
    player.wait(0.6s);
  }

  // Balances of every seated player on the screen are the server's, and the own one is in the user record.
  void expectTheServersBalances() {
    for (sandbox::Player* seated : table().seated()) {
      if (seated->uid() == table().dealerUid() && seated->uid() == 0) continue;
      EXPECT_EQ(viewOf(seated->uid()).plate().shownText(), room::amountText(table().balance(seated->account)))
          << "uid " << seated->uid();
    }
    EXPECT_EQ(room::tableBalance(), table().balance(account()));
  }
};

}  // namespace pokdeng
