/*
 * Plays Pok Deng at a full sandbox table and photographs a hand from the bets to the payout, the
 * dealer queue, the own turn and the gold room. `join` seats the player and fills the table;
 * `waitForBets` then finds the start of a fresh hand. The stack helpers fix the next deal, so they
 * have to run after the bets open and before the cards go out. From there the tests follow the
 * table's phases and add short waits for the animations.
 */
#include "app/net/GameSocket.h"
#include "app/speaker/SpeakerManager.h"
#include "games/pokdeng/PokDengRoomScene.h"
#include "sandbox/game/pokdeng/PokDengTable.h"
#include "support/app/Tour.h"

namespace pokdeng {
namespace {

using Phase = sandbox::PokDengTable::Phase;

class PokDengTour : public support::Tour {
 protected:
  PokDengTour() { player.signInAsGuest(); }

  // The player must be at a table, since the result of `of` is dereferenced unchecked; `join`
  // waits for that. The cast throws if the table belongs to another game.
  sandbox::PokDengTable& table() { return dynamic_cast<sandbox::PokDengTable&>(*server.tables.of(account().uid)); }

  // A full table: the player and six bots round the house.
  void join(int gameId) {
    qv().socket.requestTable(gameId, 1);
    player.waitForPlace(PokDengRoomScene::kName);
    player.waitUntil([&] { return server.tables.of(account().uid) && !player.reads("pokdeng.leastBet").empty(); });
    player.waitUntil([&] { return table().player(account().uid)->isSeated(); });
    // The seats run from 1 to 7 and the player holds one of them, which leaves six for bots.
    for (int seat = 1; seat < 8; ++seat) {
      if (!table().playerAt(seat)) table().addBot(seat);
    }
    player.wait(1s);
  }

  void waitForPhase(Phase phase) {
    player.waitUntil([&] { return table().phase() == phase; }, 90s);
  }

  void waitForBets() {
    // Counts hands so that a betting phase already under way is not taken. If 4 hands have
    // started, this returns in the betting of the fifth, with nearly the full time left to bet.
    const int started = table().handsStarted();
    player.waitUntil([&] { return table().handsStarted() > started && table().phase() == Phase::betting; }, 90s);
    player.waitFor("pokdeng.chip.1");
    player.wait(0.6s);
  }

  // The player's first two cards are a pok nine of hearts; the house holds five.
  void stackAPok() {
    // Lists the players in seat order without the dealer, whose cards go last whether a player or
    // the house deals.
    std::vector<int> order;
    for (sandbox::Player* seated : table().seated()) {
      if (seated->uid() != table().dealerUid()) order.push_back(seated->uid());
    }
    // The own player must not be the dealer: the search would then give `order.size()`, which is
    // the dealer's slot.
    const auto own = std::ranges::find(order, account().uid) - order.begin();
    const std::size_t hands = order.size() + 1;
    // Nobody else has a pok: the others hold a low card and a card worth nothing.
    constexpr int kFirsts[] = {0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x0D};
    constexpr int kSeconds[] = {0x0A, 0x1A, 0x3A, 0x0B, 0x1B, 0x0C, 0x1C};
    // The deal goes round twice: first the first card of every hand, then the second. With 8 hands
    // and the own player at index 2, the own cards are at 2 and 10 and the dealer's at 7 and 15.
    std::vector<int> cards(2 * hands);
    for (std::size_t hand = 0; hand + 1 < hands; ++hand) {
      cards[hand] = kFirsts[hand % 7];
      cards[hands + hand] = kSeconds[hand % 7];
    }
    // Written after the loop, because the loop has filled the own slots as well.
    cards[own] = 0x29;
    cards[hands + own] = 0x2D;
    cards[hands - 1] = 0x12;
    cards[2 * hands - 1] = 0x13;
    table().stackNextDeal(cards);
  }

  // Every hand a pok, the dealer's too, so that the hands are shown at once.
  void stackPoksEverywhere() {
    constexpr int kFirsts[] = {0x09, 0x18, 0x29, 0x38, 0x19, 0x08, 0x39, 0x28};
    constexpr int kSeconds[] = {0x1D, 0x2A, 0x3D, 0x0A, 0x2D, 0x1A, 0x0D, 0x3A};
    // The house, dealer uid 0, is not among the seated and needs a hand of its own; a dealing
    // player is already counted. Seven seated and the house make 8, the length of both tables, so
    // a larger table needs more entries.
    const std::size_t hands = table().seated().size() + (table().dealerUid() == 0 ? 1 : 0);
    std::vector<int> cards(kFirsts, kFirsts + hands);
    cards.insert(cards.end(), kSeconds, kSeconds + hands);
    table().stackNextDeal(cards);
  }
};

TEST_P(PokDengTour, AHandFromTheBetsToThePayout) {
  join(kChipGame);
  waitForBets();
  stackAPok();
  shoot("pokdeng_bets");
  player.tap("pokdeng.chip.4");
  player.wait(0.4s);
  shoot("pokdeng_raise");
  player.tap("raise.5");
  player.waitUntil([&] { return table().phase() != Phase::betting; }, 90s);
  player.wait(0.9s);
  shoot("pokdeng_dealing");
  player.wait(3s);
  shoot("pokdeng_pok");
  // Waits for the first seated player, whoever that is, because the own pok is shown already and
  // the picture is about another's turn.
  player.waitUntil([&] { return table().isOnTurn(table().seated().front()->uid()); }, 90s);
  player.wait(0.3s);
  shoot("pokdeng_turn");
  waitForPhase(Phase::showing);
  player.wait(0.8s);
  shoot("pokdeng_show");
  waitForPhase(Phase::result);
  player.wait(0.25s);
  shoot("pokdeng_collect");
  player.wait(1.5s);
  shoot("pokdeng_payout");
  player.wait(0.6s);
  shoot("pokdeng_win");
  player.wait(0.8s);
  shoot("pokdeng_result");
}

TEST_P(PokDengTour, TheDealerQueueAndTheOwnTurn) {
  account().money = 400'000;
  join(kChipGame);
  waitForBets();
  player.tap("pokdeng.chip.1");
  player.tap("dealer.button");
  player.waitFor("queue.row.0");
  player.wait(0.5s);
  shoot("pokdeng_queue");
  player.tap("queue.action");
  // The row named after the own uid proves that the server took the player into the queue.
  player.waitFor("queue.row." + std::to_string(account().uid));
  player.wait(0.5s);
  shoot("pokdeng_queued");
  player.tap("popup.close");
  player.waitUntil([&] { return table().isOnTurn(account().uid); }, 90s);
  player.waitFor("pokdeng.stand");
  player.wait(0.6s);
  shoot("pokdeng_own_turn");
  player.tap("pokdeng.draw");
  // The own turn has to end first, hence the draw. Both conditions are needed: the stack below
  // must meet the betting phase of the hand that the player deals.
  player.waitUntil([&] { return table().dealerUid() == account().uid && table().phase() == Phase::betting; }, 90s);
  stackPoksEverywhere();
  qv().speaker.showSpeaker(app::SpeakerLine{"Parlor", "Pok Deng"});
  player.wait(1.5s);
  shoot("pokdeng_dealer");
  waitForPhase(Phase::showing);
  player.wait(0.8s);
  shoot("pokdeng_dealer_show");
}

TEST_P(PokDengTour, PoksAtTheHousesTable) {
  join(kChipGame);
  waitForBets();
  stackPoksEverywhere();
  waitForPhase(Phase::showing);
  player.wait(0.8s);
  shoot("pokdeng_poks");
}

TEST_P(PokDengTour, TheGoldRoomAndTheChart) {
  // The gold room's id is the chip game's id plus 10,000.
  join(kChipGame + 10'000);
  waitForBets();
  shoot("pokdeng_gold");
  player.tap("room.menu");
  player.tap("menu.rules");
  player.wait(1s);
  shoot("pokdeng_chart");
  player.closePopups();
  // Only the Indonesian market has its rules in a picture as well.
  if (!player.sees("pokdeng.rules")) return;
  player.tap("pokdeng.rules");
  player.wait(1s);
  shoot("pokdeng_rules");
}

TOUR_EVERY_MARKET(PokDengTour);

}  // namespace
}  // namespace pokdeng
