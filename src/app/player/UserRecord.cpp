/*
 * Keeps the bankruptcy threshold of each game and empties the record at sign-out.
 */
#include "app/player/UserRecord.h"

namespace app {
namespace {

constexpr std::int64_t kDefaultBankruptcy = 500;
constexpr int kClearedGender = 2;

}  // namespace

std::int64_t UserRecord::getRoomBankrupt(int gameId) const {
  for (const auto& [game, threshold] : roomBankrupt_) {
    if (game == gameId) return threshold;
  }
  return kDefaultBankruptcy;
}

void UserRecord::setRoomBankrupt(int gameId, std::int64_t value) {
  // Removing the old entry first keeps one entry per game, so the lookup can stop at its first
  // match.
  std::erase_if(roomBankrupt_, [gameId](const auto& entry) { return entry.first == gameId; });
  roomBankrupt_.emplace_back(gameId, value);
}

void UserRecord::clearData() {
  // Starts from a fresh record: a field not carried over below, including one added later, falls
  // back to its default.
  UserRecord cleared;
  cleared.gender_ = kClearedGender;
  cleared.game_list_ = std::move(game_list_);
  cleared.backupIp_ = std::move(backupIp_);
  cleared.isNew_ = isNew_;
  cleared.m_nextExp_ = m_nextExp_;
  *this = std::move(cleared);
}

}  // namespace app
