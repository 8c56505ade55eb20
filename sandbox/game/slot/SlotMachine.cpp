// The five-reel slot of the hall. It needs no table: the player's record holds the free spins and a pick that waits,
// and the pot belongs to everyone.
#include <algorithm>
#include <numeric>

#include "protocol/messages/Slot.h"
#include "rules/SlotLines.h"
#include "rules/SlotPaytable.h"
#include "sandbox/Sandbox.h"
#include "sandbox/game/slot/Slots.h"

namespace sandbox {
namespace {

using base::Json;
using namespace protocol::slot;

constexpr int kNotEnoughChips = 1, kRefused = 2;

// What the machine keeps of a player between spins.
struct Session {
  int freeNum = 0;
  std::int64_t freeMoney = 0;  // won in the free spins so far
  int lines = 0;               // of the spin that won the free spins, which they repeat
  std::int64_t lineBet = 0;
  // Empty when no pick is waiting; the code tests for that instead of keeping a flag.
  std::vector<int> pick;  // the values behind the three boxes, while the pick waits
  // Grids that the coming spins show instead of drawn ones, the earliest first.
  std::vector<Json> arranged;

  // Gives a copy of the record: changes to it last only if store is called afterwards.
  static Session of(const Account& account) {
    const Json& kept = account.extra["slot"];
    Session session{kept["freeNum"].asInt(), kept["freeMoney"].asInt64(), kept["lines"].asInt(),
                    kept["lineBet"].asInt64()};
    for (const Json& value : kept["pick"].items()) session.pick.push_back(value.asInt());
    for (const Json& grid : kept["arranged"].items()) session.arranged.push_back(grid);
    return session;
  }

  void store(Account& account) const {
    Json pickJson = Json::array(), arrangedJson = Json::array();
    for (int value : pick) pickJson.push(value);
    for (const Json& grid : arranged) arrangedJson.push(grid);
    account.extra.set("slot", {{"freeNum", freeNum},
                               {"freeMoney", freeMoney},
                               {"lines", lines},
                               {"lineBet", lineBet},
                               {"pick", pickJson},
                               {"arranged", arrangedJson}});
  }
};

std::vector<std::int64_t> betSteps() {
  std::vector<std::int64_t> steps;
  for (std::string_view text = slots::kBetSteps; !text.empty();) {
    // The last step has no comma after it, so the end of the text stands in. For "100,500" the
    // first pass reads 100 and drops four characters, the second reads 500 and drops three, which
    // ends the loop.
    const auto comma = std::min(text.find(','), text.size());
    steps.push_back(Json(std::string(text.substr(0, comma))).asInt64());
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return steps;
}

std::int64_t potAmount(const Sandbox& sandbox) {
  return sandbox.accounts.shared["slotPot"].asInt64(slots::kStartingPot);
}
void setPot(Sandbox& sandbox, std::int64_t amount) { sandbox.accounts.shared.set("slotPot", amount); }

std::vector<int> drawGrid(Sandbox& sandbox, Session& session) {
  std::vector<int> grid;
  if (!session.arranged.empty()) {
    for (const Json& id : session.arranged.front().items()) grid.push_back(id.asInt());
    // The grid is used up even if it turns out invalid, so a bad one cannot block the spins after
    // it.
    session.arranged.erase(session.arranged.begin());
    if (rules::isSlotGrid(grid)) return grid;
    // Without this the drawn symbols would be appended to the rejected ids.
    grid.clear();
  }
  const int total = std::accumulate(slots::kSymbolWeights.begin(), slots::kSymbolWeights.end(), 0);
  for (int cell = 0; cell < rules::kSlotCells; ++cell) {
    // A symbol's chance is its share of the total weight. With weights 5, 3 and 2, a draw of 6
    // passes the first symbol, leaving 1, and stops at the second.
    int draw = sandbox.random.between(0, total - 1), symbol = 0;
    while (draw >= slots::kSymbolWeights[symbol]) draw -= slots::kSymbolWeights[symbol++];
    grid.push_back(symbol);
  }
  return grid;
}

// A pick that was never made is made by chance when the player next asks anything of the machine.
void settlePick(Sandbox& sandbox, Session& session) {
  if (session.pick.empty()) return;
  session.freeNum += sandbox.random.pick(session.pick);
  // An empty list marks the pick as made, so its spins are not granted twice.
  session.pick.clear();
}

void offerPick(Sandbox& sandbox, Session& session) {
  session.pick.assign(slots::kPickValues.begin(), slots::kPickValues.end());
  // The values are tied to the boxes here, before the player chooses; pickBox only looks them up.
  sandbox.random.shuffle(session.pick);
}

BuyReply spin(Sandbox& sandbox, Account& account, const Buy& request) {
  Session session = Session::of(account);
  // This comes before the test for free spins, so spins gained from a forgotten pick are already
  // played by this request.
  settlePick(sandbox, session);
  const bool free = session.freeNum > 0;
  if (!free) {
    const auto steps = betSteps();
    // Only a paid spin reads the request. A free spin ignores its lines and money and repeats the
    // stored ones, so they need no check there.
    if (request.num < 1 || request.num > rules::kSlotLines || std::ranges::find(steps, request.money) == steps.end()) {
      return {.ret = kRefused};
    }
    // Refusals return before the pot, the money or the stored session is touched.
    if (account.money < request.num * request.money) return {.ret = kNotEnoughChips};
    session.lines = request.num;
    session.lineBet = request.money;
  }
  // Computed for free spins too, since the threshold for a big win is measured against it although
  // nothing is charged.
  const std::int64_t totalBet = session.lines * session.lineBet;
  BuyReply reply{.premoney = account.money, .gold = account.gold, .num = session.lines, .bet = session.lineBet};
  reply.totleBet = free ? 0 : totalBet;
  reply.ids = drawGrid(sandbox, session);
  reply.row = rules::kSlotRows;
  reply.col = rules::kSlotReels;

  const auto wins = rules::winningLines(reply.ids, session.lines);
  for (const rules::LineWin& win : wins)
    reply.addMoney += rules::slotLinePayout(win.run.symbol, win.run.run) * session.lineBet;
  reply.winNum = static_cast<int>(wins.size());
  reply.isBigWin = reply.addMoney >= slots::kBigWinTimes * totalBet;

  // Only paid spins feed the pot. The division drops fractions, so a bet of 150 at 1 percent would
  // add 1.
  std::int64_t potNow = potAmount(sandbox) + (free ? 0 : totalBet * slots::kPotGrowthPercent / 100);
  const int scatters = static_cast<int>(std::ranges::count(reply.ids, rules::kSlotScatter));
  // The reward is a share of the pot that already includes this spin's contribution, and is taken
  // out before the pot is saved for everyone.
  reply.reward = potNow * rules::jackpotPercent(scatters, session.lineBet) / 100;
  potNow -= reply.reward;
  setPot(sandbox, potNow);
  reply.totlePot = potNow;

  if (std::ranges::count(reply.ids, rules::kSlotFreeSpins) >= rules::kFreeSpinSymbolsNeeded) {
    reply.isWin = 1;
    // No waiting pick can be overwritten here, because settlePick emptied it at the start of the
    // spin.
    offerPick(sandbox, session);
  }
  if (free) {
    // The win is added before the count goes down, so the total told at the end includes the last
    // free spin.
    session.freeMoney += reply.addMoney + reply.reward;
    if (--session.freeNum == 0) {
      reply.isFreeEnd = 1;
      // Resetting the sum lets the next series of free spins start from zero.
      reply.freeMoney = std::exchange(session.freeMoney, 0);
    }
  }
  reply.freeNum = session.freeNum;
  // One sum settles the spin: a paid bet of 900 that wins 300 changes the money by -600, while a
  // free spin has a bet of 0 here and can only add.
  account.money += reply.addMoney + reply.reward - reply.totleBet;
  reply.money = account.money;
  // Stored last, so that the used grid, the remaining free spins and a new pick are all kept
  // together.
  session.store(account);
  return reply;
}

PickMeReply pickBox(Account& account, const PickMe& request) {
  Session session = Session::of(account);
  if (session.pick.empty()) return {.ret = 1};
  // A box out of range is refused without clearing the pick, so the player can still choose.
  if (request.area < 0 || request.area >= std::ssize(session.pick)) return {.ret = 2};
  const int value = session.pick[request.area];
  // All three values go into the reply, the boxes not chosen included, and must be read before the
  // pick is cleared.
  PickMeReply reply{.area0 = session.pick[0], .area1 = session.pick[1], .area2 = session.pick[2]};
  reply.selectArea = request.area;
  reply.num = value;
  // The spins add to those still left: a pick of 5 with 2 remaining gives 7.
  session.freeNum += value;
  session.pick.clear();
  reply.freenums = session.freeNum;
  session.store(account);
  return reply;
}

}  // namespace

void arrangeSlot(Account& account, const std::vector<int>& grid) {
  Session session = Session::of(account);
  Json ids = Json::array();
  for (int id : grid) ids.push(id);
  // Calls queue up, one grid for each coming spin; the grid is checked only when drawGrid takes
  // it.
  session.arranged.push_back(ids);
  session.store(account);
}

void addSlotMachine(Sandbox& sandbox) {
  sandbox.web.extend("Config-switchs", [](const Call&, Json& info) { info.set("slot", 1); });
  GameServer& game = sandbox.game;
  game.on<GetConfig>([&sandbox](Account& account, const GetConfig&) {
    Session session = Session::of(account);
    // Asking for the configuration also settles a waiting pick, and storing it at once keeps the
    // number of free spins sent below true for the next spin.
    settlePick(sandbox, session);
    session.store(account);
    sandbox.game.send(account.uid, Config{.pot = potAmount(sandbox),
                                          .config = Json{{"chips", slots::kBetSteps}}.encode(),
                                          .freeNum = session.freeNum});
  });
  game.on<Buy>([&sandbox](Account& account, const Buy& request) {
    sandbox.game.send(account.uid, spin(sandbox, account, request));
  });
  game.on<PickMe>([&sandbox](Account& account, const PickMe& request) {
    sandbox.game.send(account.uid, pickBox(account, request));
  });
}

}  // namespace sandbox
