/*
 * Carries the server's packets about a hand to the table. Handlers that change the game update
 * model_ first, and the views are then redrawn from it. A new hand goes through start() and then
 * deal(), a login in mid-game through restore(). Turns open in onDealerTurn() or takeTurn() and
 * close in finishTurn(); clear() wipes the hand together with a deal that is still pending.
 */
#include "games/gaple/HandFlow.h"

#include <algorithm>

#include "app/Services.h"
#include "app/Umeng.h"
#include "games/gaple/popups/Lewat.h"
#include "games/gaple/views/RestTiles.h"
#include "room/TableBalance.h"
#include "room/flows/TurnClock.h"
#include "room/turns/DelayedBalances.h"
#include "ui/Audio.h"

namespace gaple {
namespace {

namespace wire = protocol::gaple;
using room::ownUid;

constexpr base::Seconds kDealAfter = 2s, kBalancesShownAfter = 2s;
constexpr std::pair<int, std::string_view> kRefusalEvents[] = {
    {-1, app::KGapleOutOfCard1}, {-3, app::KGapleOutOfCard3}, {-5, app::KGapleOutOfCard5}};

void closePassPopup() { qv().bus.pushEvent(app::events::GAPLE_LEWAT, app::events::Lewat::passEnded); }

}  // namespace

// bottomManager_ is handed model_, so model_ must stay declared before it in the header.
HandFlow::HandFlow(const TableNodes& nodes, SeatManager& seats, room::TurnClock& clock, room::DelayedBalances& balances,
                   std::function<bool()> autoPlaying)
    : seats_(seats),
      clock_(clock),
      balances_(balances),
      autoPlaying_(std::move(autoPlaying)),
      bottomManager_(nodes, model_, seats),
      restTiles_(nodes.showcardNode.add<RestTiles>()),
      dealSteps_(seats) {}

void HandFlow::addRoutes(room::PacketRoutes& routes) {
  routes.to(*this, &HandFlow::onDealerTurn, &HandFlow::onTurn, &HandFlow::onPlayReply, &HandFlow::onPlayed,
            &HandFlow::onPassReply, &HandFlow::onPassPaid, &HandFlow::onShowCards);
}

void HandFlow::onSatDown(int uid, room::SeatView& /*view*/) {
  if (uid != ownUid()) return;
  // The table has turned.
  seats_.showHandCards(model_);
  restTiles_.clearRestCard();
}

void HandFlow::onStoodUp(int uid) {
  model_.removePlayer(uid);
  bottomManager_.showPlayable();
  if (uid == ownUid()) closePassPopup();
}

void HandFlow::start(const wire::Start& start, std::vector<int> uids) {
  model_.start(start);
  bottomManager_.initCards(std::move(uids));
}

void HandFlow::deal() {
  dealSteps_.delayCall(kDealAfter, [this] { bottomManager_.dealerCardAnim(); });
}

void HandFlow::restore(const wire::LoginReply& snapshot) {
  model_.restore(snapshot);
  bottomManager_.restore();
  seats_.showHandCards(model_);
}

void HandFlow::onDealerTurn(const wire::DealerTurn& turn) {
  // openWith() marks the first action, which lets mayPlay() accept any tile on the own turn.
  model_.openWith(turn.uid);
  bottomManager_.beginTurn();
  clock_.start(turn.uid, base::Seconds(turn.time));
}

void HandFlow::onTurn(const wire::Turn& turn) { takeTurn(turn.uid, turn.time); }

void HandFlow::takeTurn(int uid, int seconds) {
  model_.turnOf(uid);
  bottomManager_.beginTurn();
  // The old cover is told to close before checkLewat() can show a new one. The other way round,
  // the new one would be up when the closing event is pushed.
  closePassPopup();
  checkLewat();
  if (model_.isSelfAction()) qv().sound.playSound(Audio::GAPLE_NOTICE);
  clock_.start(uid, base::Seconds(seconds));
}

void HandFlow::checkLewat() {
  if (autoPlaying_() || !model_.mustPass()) return;
  qv().popups.removeAllPopup();
  ui::show<Lewat>();
}

void HandFlow::onPlayReply(const wire::PlayReply& reply) {
  // An accepted play only stops the clock here; the tile is laid when onPlayed() gets the
  // broadcast.
  if (reply.ret == 0) clock_.stop();
  for (const auto& [ret, event] : kRefusalEvents) {
    if (reply.ret == ret) qv().umeng.report(event);
  }
}

void HandFlow::onPlayed(const wire::Played& played) {
  // The model goes first because finishTurn() and the views work from it. Without a result the
  // tile was not laid, yet the player's leaveNum has been taken over and is shown.
  const auto laid = model_.play(played);
  finishTurn();
  seats_.showHandCard(played.uid, played.leaveNum);
  if (laid) {
    bottomManager_.lay(*laid);
  } else {
    bottomManager_.checkMyPoker();
  }
}

void HandFlow::onPassReply(const wire::PassReply& reply) {
  if (reply.ret == 0) finishTurn();
}

void HandFlow::onPassPaid(const wire::PassPaid& pass) {
  finishTurn();
  seats_.playPass(pass.uid);
  seats_.passAnim(pass.uid, pass.touid);
  seats_.showPassIncome(pass.touid, pass.winmoney);
  // The balances wait 2 s and showPassIncome() 1.2 s, so the income starts to rise before the new
  // balances show.
  balances_.showAfter(kBalancesShownAfter, pass.uid, pass.money);
  balances_.showAfter(kBalancesShownAfter, pass.touid, pass.tomoney);
}

// Uid 0 stands for nobody, so the own player loses the turn. A pass can run this twice, on the
// reply and on the payment, so it has to bear repeating.
void HandFlow::finishTurn() {
  model_.turnOf(0);
  bottomManager_.showPlayable();
  closePassPopup();
  clock_.stop();
}

void HandFlow::onShowCards(const wire::ShowCards& shown) {
  finishTurn();
  if (shown.ret == wire::ShowCards::kWentOut && shown.rate > 1) bottomManager_.showCardRate(shown.rate);
  if (shown.ret == wire::ShowCards::kBlocked) showBlockedHands(shown.users);
}

void HandFlow::showBlockedHands(const std::vector<wire::Hand>& hands) {
  seats_.hideHandCards();
  bottomManager_.fadeChain();
  restTiles_.clearRestCard();
  // A player without a hand in the packet is passed over. The own rest shows as a tile count from
  // the model and a pip total from the packet, the others' as tiles.
  for (const room::SeatedPlayer& player : seats_.players()) {
    const auto hand = std::ranges::find(hands, player.uid, &wire::Hand::uid);
    if (hand == hands.end()) continue;
    const auto tiles = rules::dominoesOf(hand->cards);
    if (player.uid == ownUid()) {
      restTiles_.showMyRestCard(static_cast<int>(model_.hand().size()), rules::pipTotal(tiles));
    } else {
      restTiles_.showRestCard(seats_.viewOf(player.uid)->place(), tiles);
    }
  }
  qv().tips.showTopTip(poker::text("GAPLE", "DEAD_END"));
}

void HandFlow::clear() {
  // A pending deal is dropped first, or it would start on the emptied table. finishTurn() comes
  // last so that showPlayable() works on the cleared model.
  dealSteps_.clearAll();
  model_.clear();
  bottomManager_.reset();
  restTiles_.clearRestCard();
  seats_.hideHandCards();
  finishTurn();
}

}  // namespace gaple
