#include "QiuQiuJourney.h"

namespace qiuqiu {
namespace {

// A dealer who folds or goes before the last piece: the last deal starts elsewhere and the hand plays on to the end.
struct DealerCase {
  int gameId;
  bool leaves;
};

class LeavingDealerJourney : public QiuQiuJourney, public testing::WithParamInterface<DealerCase> {
 protected:
  LeavingDealerJourney() : QiuQiuJourney({.market = GetParam().gameId == QiuQiuSeat::kSangong ? "th" : "id"}) {}
};

TEST_P(LeavingDealerJourney, TheHandPlaysOnWhenTheDealerFoldsOrLeaves) {
  me.join(GetParam().gameId);
  sandbox::Player& dealer = me.bot(1);
  const int dealerUid = dealer.uid();
  std::map<int, std::deque<sandbox::Move>> moves;
  if (!GetParam().leaves) moves[dealer.seat] = {{kFold}};
  table().arrangeNextHand({.dealer = dealer.seat, .moves = moves});
  bool left = false;
  followHand([&] {
    if (GetParam().leaves && !left) {
      table().leave(dealerUid);
      left = true;
      player.wait(0.5s);
    }
    player.tap(me.part(".call"));
  });
  EXPECT_THAT(player.tips(), IsEmpty());
  // The next hand is dealt without that dealer, and the table is the server's again.
  followHand([&] { player.tap(me.part(".call")); });
}

// A piece's wait and flight are eased as one: with five players the fifteen pieces of the first deal land a ninth of a
// second apart, all within 1.7 s, and each seat's lie side by side.
TEST_F(QiuQiuJourney, TheFirstDealLandsItsPiecesCloseTogether) {
  me.join(QiuQiuSeat::kQiuQiu);
  const engine::Node& flights = player.waitFor("qiuqiu.flights");
  const std::size_t pieces = 3 * table().seated().size();
  player.waitUntil([&] { return flights.children().size() == pieces; }, me.kLongHand);
  player.wait(0.9s);
  // Seven have landed by now (two, were they dealt a piece every 0.3 s).
  EXPECT_GT(flights.children().size(), 0u);
  EXPECT_LT(flights.children().size(), pieces - 5);
  player.wait(0.8s);
  EXPECT_TRUE(flights.children().empty());
  EXPECT_EQ(ownView().cards().size(), 3u);
  const SeatView& other = dynamic_cast<SeatView&>(me.viewOf(me.bot(0).uid()));
  EXPECT_EQ(other.pieceCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(, LeavingDealerJourney,
                         testing::Values(DealerCase{QiuQiuSeat::kQiuQiu, false}, DealerCase{QiuQiuSeat::kQiuQiu, true},
                                         DealerCase{QiuQiuSeat::kSangong, false},
                                         DealerCase{QiuQiuSeat::kSangong, true}),
                         [](const auto& info) {
                           return std::string(info.param.gameId == QiuQiuSeat::kSangong ? "Sangong" : "QiuQiu") +
                                  (info.param.leaves ? "Leaves" : "Folds");
                         });

}  // namespace
}  // namespace qiuqiu
