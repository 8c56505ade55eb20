#pragma once

#include "app/GameCatalogue.h"
#include "sandbox/game/qiuqiu/QiuQiuTable.h"
#include "support/games/BettingSeat.h"

namespace support {

// A player at a QiuQiu or Sangong table, who can also look behind it: what the journeys and the tour share.
class QiuQiuSeat : public BettingSeat<sandbox::QiuQiuTable> {
 public:
  static constexpr int kQiuQiu = 800, kGoldQiuQiu = 10800, kSangong = 1000, kGoldSangong = 11000;

  // Its parts are QiuQiu's until the player joins a table of another kind.
  QiuQiuSeat(World& world, Player& player) : BettingSeat(world, player, "qiuqiu") {}

  void join(int gameId = kQiuQiu) {
    prefix_ = app::baseGameId(gameId) == kSangong ? "sangong" : "qiuqiu";
    joinTable(gameId);
  }

  // The showdown's layout comes after the last round of bets.
  bool hasTurn() override {
    return BettingSeat::hasTurn() && table().hand()->round <= sandbox::QiuQiuTable::kLastRound;
  }
};

}  // namespace support
