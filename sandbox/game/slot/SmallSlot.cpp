// The three-reel drawer of the rooms. It pays by its own small table and needs no table of a game: the room's own
// balance refresh tells the table.
#include <algorithm>

#include "protocol/messages/SmallSlot.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/slot/Slots.h"

namespace sandbox {
namespace {

using base::Json;
using namespace protocol::smallslot;

constexpr int kNotEnoughChips = 1, kRefused = 2;
// The symbols that the client shows 8 and 9 travel as these areas; 9 may also travel as itself.
constexpr int kShownEight[] = {8, 9};
// Used only for sending: areaOf turns a shown 9 into this and picks either entry of kShownEight
// for a shown 8.
constexpr int kShownNine = 12;

// Pairs each bet with the most it can win, the bet times the highest rate: 500 goes with 12,500
// and 10,000 with 250,000.
Config configuration() {
  Config config;
  const int best = *std::ranges::max_element(slots::kSmallRates);
  for (int bet : slots::kSmallBets) config.num.push_back({bet, std::int64_t{bet} * best});
  return config;
}

// Grids queued by arrangeSmallSlot come first, oldest first. The remainder is stored back, so each
// serves one spin; with an empty queue the symbols come from chance.
std::array<int, 3> drawSymbols(Sandbox& sandbox, Account& account) {
  Json kept = account.extra["smallSlot"];
  std::array<int, 3> symbols{};
  if (const Json& arranged = kept["arranged"]; !arranged.items().empty()) {
    // The clamp keeps an arranged symbol within kSmallRates, which rateOf indexes without a check.
    for (int reel = 0; reel < 3; ++reel) symbols[reel] = std::clamp(arranged[0][reel].asInt(), 0, 9);
    Json rest = Json::array();
    for (std::size_t i = 1; i < arranged.items().size(); ++i) rest.push(arranged[i]);
    account.extra.set("smallSlot", kept.set("arranged", rest));
    return symbols;
  }
  for (int& symbol : symbols) symbol = sandbox.random.between(0, 9);
  return symbols;
}

// Three 9s give 25; 9, 9, 4 gives 1, the bet back; 4, 9, 9 gives 0, because a pair counts only on
// the first two reels.
int rateOf(const std::array<int, 3>& symbols) {
  if (symbols[0] == symbols[1] && symbols[1] == symbols[2]) return slots::kSmallRates[symbols[0]];
  return symbols[0] == symbols[1] ? slots::kSmallPairRate : 0;
}

int areaOf(Sandbox& sandbox, int shown) {
  if (shown == 9) return kShownNine;
  if (shown == 8) return sandbox.random.pick(kShownEight);
  return shown;
}

// Both refusals come before the draw, so a refused spin neither costs chips nor uses up an
// arranged grid. With 2,000 bet, a leading pair wins 2,000 and leaves the balance unchanged.
BuyReply spin(Sandbox& sandbox, Account& account, const Buy& request) {
  if (std::ranges::find(slots::kSmallBets, request.bet) == slots::kSmallBets.end()) return {.ret = kRefused};
  if (account.money < request.bet) return {.ret = kNotEnoughChips};
  const auto symbols = drawSymbols(sandbox, account);
  BuyReply reply{.rate = rateOf(symbols)};
  reply.winNum = std::int64_t{request.bet} * reply.rate;
  account.money += reply.winNum - request.bet;
  reply.money = account.money;
  // The rate is already settled from the shown symbols. Areas must not be compared instead: three
  // shown 8s may travel as 8, 9, 8 and still pay as three of a kind.
  reply.area0 = areaOf(sandbox, symbols[0]);
  reply.area1 = areaOf(sandbox, symbols[1]);
  reply.area2 = areaOf(sandbox, symbols[2]);
  return reply;
}

}  // namespace

// Appends, so several calls arrange several spins in the order of the calls.
void arrangeSmallSlot(Account& account, const std::array<int, 3>& symbols) {
  Json kept = account.extra["smallSlot"];
  Json arranged = kept["arranged"].items().empty() ? Json::array() : kept["arranged"];
  arranged.push(Json::array({symbols[0], symbols[1], symbols[2]}));
  account.extra.set("smallSlot", kept.set("arranged", arranged));
}

void addSmallSlot(Sandbox& sandbox) {
  sandbox.game.on<GetConfig>(
      [&sandbox](Account& account, const GetConfig&) { sandbox.game.send(account.uid, configuration()); });
  sandbox.game.on<Buy>([&sandbox](Account& account, const Buy& request) {
    sandbox.game.send(account.uid, spin(sandbox, account, request));
  });
}

}  // namespace sandbox
