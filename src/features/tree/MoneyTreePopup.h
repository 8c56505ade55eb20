#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/net/WebApi.h"
#include "base/Json.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "features/tree/TreeKind.h"
#include "ui/Panel.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace ui {
class ProgressBar;
}

namespace tree {

class TreeCoin;

// Trunk stages that have a picture; higher levels keep the last.
inline constexpr int kHighestStage = 6;
int trunkStage(int level);

// The money tree of one kind: the own tree with its coins, level, dynamics and the coins' sources; friends' trees with
// the comparison panel; the ranked friends on the left; collecting, stealing and watering.
class MoneyTreePopup : public ui::Panel {
 public:
  explicit MoneyTreePopup(app::Currency currency = app::Currency::gold);

  // After an invite code was bound: the friends and the own tree again.
  void onBindCodeSucc();

 private:
  // One request of each command at a time; closing drops their replies.
  app::WebCall send(const std::string& command, base::Json param, bool spinner);
  bool isPending(const std::string& command) const { return pending_.contains(command); }

  void buildFrame();
  void buildLeft();
  void buildCentre();
  void buildRight();
  void buildGuide();
  void openInvite();
  void onShowed() override;
  void onClearPopup() override;

  void requestBaseInfo(bool spinner);
  void requestMyTreeInfo(bool spinner);
  void requestRankList(bool spinner);
  void tryRequestOtherTreeInfo(int uid);
  void onMyTree(const base::Json& info);
  void onOtherTree(int uid, const base::Json& info);
  void onRankList(const base::Json& rows);

  bool showsOwnTree() const;
  void showTreeView(int uid, bool isReverse = false);
  ui::Node& newTrunkNode(const base::Json& record, bool isSelf);
  void updateTreeLevelInfo(int level, std::int64_t exp, std::int64_t maxExp);
  void playAddExpAnim(std::int64_t exp);
  void showOwnPanels(bool shown);
  void updateVsPanel(const base::Json& info);
  void updateVsWaterCountLbl(const std::string& count);
  void rebuildDynamics(const base::Json& dyInfo);
  void startTicker(const base::Json& coins);
  void stopTicker();
  void tickOnce(std::size_t index);
  void goHome();
  void setCanWater(bool can);

  void onCoinTapped(TreeCoin& coin);
  void requestCollectOwnCoin(TreeCoin& coin);
  void requestCollectOtherCoin(TreeCoin& coin);
  // For a coin's reply: true, with the balance asked for and the cover lifted, when its coin or tree is no longer
  // shown.
  bool coinIsGone(const ui::Ref<TreeCoin>& tapped, int treeUid);
  void setForbidOperation(bool forbidden);
  void playCoinMoveAvatarAnim(ui::Vec2 from, std::function<void()> done);
  void dropAnimations();

  void onCanTapped();
  void requestWaterTree(bool own);
  void playWaterAnim(std::function<void()> done);
  void refreshWaterCoin(const base::Json& info);

  const TreeKind& kind_;
  std::set<std::string> pending_;
  engine::Sheet waterSheet_, chipFlash_, goldFlash_;

  std::optional<int> curTreeShowUid_;
  base::Json myTreeInfoData_, otherTreeInfoData_;
  int myTreeLevel_ = 0;
  std::int64_t myExp_ = 0, myMaxExp_ = 1;
  bool canWater_ = false;
  // A coin's flight whose balance the server has paid and the popup has yet to fetch.
  bool creditLanding_ = false;
  // From a landed coin's fetch of the balance to its reply, which a close would drop.
  bool balanceDue_ = false;
  std::int64_t awardWaterMoney_ = 0;
  int selectedRow_ = 0;
  std::vector<int> rowUids_;
  base::Json tickerCoins_;

  ui::Ref<ui::Node> tree_, waterCoin_, flights_, watering_, ticker_, cover_, guide_;
  ui::Ref<ui::Node> ownInfo_, dynamics_, vsPanel_, home_, dynamicsNone_, canDot_;
  ui::Ref<ui::UIListView> rankList_, dynamicsList_;
  ui::Ref<ui::Label> level_, exp_, balance_;
  ui::Ref<ui::ProgressBar> levelBar_;
  ui::Ref<ui::UIButton> can_;
};

}  // namespace tree
