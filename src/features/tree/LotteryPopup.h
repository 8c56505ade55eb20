#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "ui/Panel.h"
#include "ui/UIButton.h"
#include "ui/UIListView.h"

namespace tree {

// The places of a number, at least nine, each rolling upwards by itself to the place's digit of the next value.
class PoolDigits : public ui::Node {
 public:
  static constexpr std::size_t kPlaces = 9;
  PoolDigits();

  // From the value shown to the next one; places do not carry. A value of more places than shown adds places.
  void roll(std::int64_t from, std::int64_t to);
  std::string shownText() const override;

 private:
  void addPlaces(std::size_t count);
  void show(std::size_t place, std::vector<int> digits, bool stopping = true);

  std::vector<ui::Node*> strips_;
  std::vector<int> shown_;
};

// The daily lottery: buy six-digit tickets with chips or points, watch the pool, read the own tickets and the draws,
// and claim a won prize.
class LotteryPopup : public ui::Panel {
 public:
  static constexpr int TAB_LOTTERY = 1, TAB_MY_BUY = 2, TAB_RECORD = 3;
  LotteryPopup();

  // A ticket number as it is shown and sent.
  static std::string ticketText(std::int64_t number);

 private:
  void buildTabs();
  void buildLottery(ui::Node& page);
  void onShowPopUp() override;
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
  void requestTicketInfo();
  void applyTicketInfo(const base::Json& info);
  void goToTab(int tab);
  void newTicketNumber();
  void onRandomTapped();
  void startMoveNums(std::int64_t to);

  void tryBuy(int type);
  void buy(std::int64_t number, int type);
  void showLessMoney(int type);

  void requestBuyLog();
  void rebuildMyRecord();
  void addTicketRow(const base::Json& ticket, std::size_t position);
  void claim(std::int64_t id);

  void requestRecords();
  void rebuildRecords();
  void addRecordRow(const base::Json& record, bool arrowUp);

  void showRules();

  engine::Sheet digits_;
  std::optional<base::Json> lotteryInfo_, myLotteryRecord_, lotteryRecordInfo_;
  std::optional<std::int64_t> buyMoney_, buyPointsPrice_;
  std::string thisDay_, randomLotteryNum_;
  std::int64_t curPool_ = 0;
  std::vector<std::string> lotteryDays_;
  bool isMyRecordSee_ = false, isSeeLastRecord_ = false;
  std::optional<std::pair<std::string, std::string>> help_;
  int tab_ = 0;

  ui::Ref<ui::Node> content_, lotteryNode_, myRecordNode_, lotteryRecordNode_, promotion_, ticket_;
  std::array<ui::Ref<ui::UIButton>, 3> tabs_;
  std::array<std::array<ui::Ref<ui::Label>, 5>, 2> prizeCells_;
  ui::Ref<ui::Label> day_, noRecord_;
  ui::Ref<ui::UIButton> buyChips_, buyPoints_;
  ui::Ref<PoolDigits> pool_;
  ui::Ref<ui::UIListView> myList_, recordList_;
};

}  // namespace tree
