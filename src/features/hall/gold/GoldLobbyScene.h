#pragma once

#include <optional>
#include <vector>

#include "lobby/BaseLayer.h"

namespace hall {

class GoldLevels;
class GoldRankList;

// The lobby of all gold games: a tab for each, the gold ranks, and the ways into the gold features.
class GoldLobbyScene : public lobby::BaseLayer {
 public:
  // Opens on the tab of that game; the gold lobby's own id opens the first.
  explicit GoldLobbyScene(int lastGameId);

 private:
  struct Tab {
    int gameId;  // 0 where the market has no game for it
    ui::UIButton* button;
    ui::Node* highlight;
    GoldLevels* levels;
  };

  void initTopRightIcons();
  void addBalanceBox(ui::Vec2 at);
  void addTabs();
  void createCornerEntrance();
  void onEnter() override;
  void selectFirstTab();
  void gotoTab(std::size_t index);
  void showAllRoomLists();
  void showBalance();
  void requestNetworkData();

  int lastGameId_;
  GoldRankList& ranks_;
  ui::Node& panel_;
  ui::Label* balance_ = nullptr;
  std::vector<ui::Node*> fadingIn_;
  std::vector<Tab> tabs_;
  std::optional<std::size_t> selected_;
};

}  // namespace hall
