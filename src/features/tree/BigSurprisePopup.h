#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/pay/MallUtil.h"
#include "app/views/WinnersTable.h"
#include "base/Json.h"
#include "engine/Label.h"
#include "ui/Panel.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace tree {

// The lucky-number draw: numbers bought through the shop's orders, the own numbers, and the prizes before the draw or
// the winners after it, who claim their prize here.
class BigSurprisePopup : public ui::Panel {
 public:
  static constexpr int REWARDSTATUSINIT = -1, REWARDSTATUSNOOPEN = 0, REWARDSTATUSOPEN = 1;
  static constexpr int TAG_1 = 1, TAG_2 = 2, TAG_3 = 3;

  explicit BigSurprisePopup(std::function<void()> closeCallback);

 private:
  void buildPages();
  void onShowPopUp() override;
  void onShowed() override;
  void onClearPopup() override;
  void requestDetails();
  void applyDetails(const base::Json& info);
  void selectTab(int tab);
  void requestMyNumbers();
  void buildMyNumbers();
  void buildPrizes();
  void requestWinners();
  void buildWinners();
  app::WinnersTableOptions winnerRows();
  void showRule();
  void buy(std::size_t option);
  void claim(const base::Json& winner);
  // A failed or refused address leaves `into` as it was and calls `failed`.
  void loadPicture(const std::string& path, ui::Node& into, std::string_view name, ui::Size box, ui::Vec2 at = {},
                   std::function<void()> failed = {});

  std::function<void()> closeCallback_;
  app::MallUtil mall_;
  int isOpen_ = REWARDSTATUSINIT, curTab_ = 0;
  base::Json rewardList_ = base::Json::array(), buyTypeList_ = base::Json::array();
  std::optional<base::Json> myLuckyNumberList_;
  base::Json rewardRankList_ = base::Json::array(), rewardInfoList_ = base::Json::object();
  std::optional<std::pair<std::string, std::string>> rule_;

  std::array<ui::Ref<ui::UIButton>, 3> tabs_;
  std::array<ui::Ref<ui::UIButton>, 3> buyButtons_;
  ui::Ref<ui::Node> buyPage_, myPage_, prizePage_, winnerPage_, pictures_;
  ui::Ref<ui::Label> hasBuy_, openDate_, which_, noRecord_;
  ui::Ref<ui::UIListView> myList_, prizeList_, winnerList_;
};

}  // namespace tree
