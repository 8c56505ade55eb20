#pragma once

#include "features/mall/PlayerListPage.h"

namespace mall {

// The players with the most points, under the player's own place.
class RankPage : public PlayerListPage {
 public:
  RankPage() : PlayerListPage({}) {}

 private:
  void requestPage(int page, const base::Owner& owner) override;
  void addRank(const base::Json& record);
  void updateMyselfTitle(const base::Json& own);
  static void addScore(ui::Node& row, const base::Json& record, int gender);
};

}  // namespace mall
