#pragma once

#include <cstdint>
#include <functional>

#include "core/SchedulerPool.h"
#include "games/qiuqiu/Variant.h"

namespace room {
class DealerFigure;
}

namespace qiuqiu {

class HandGuide;

// What lies on the table and belongs to no seat: the dealer with the tip button, the title with the ante, the hint,
// the countdown and confirm button of the layout step and the guide to tapping the own tiles. Its parts are named
// <variant>.dealer, .tip, .blinds, .count and .confirm.
class TableTop : public Node {
 public:
  explicit TableTop(const Variant& variant);

  room::DealerFigure& figure() const { return figure_; }
  void setAnte(std::int64_t ante);
  std::int64_t ante() const { return ante_; }

  // Counts down from `seconds`, 1 to 7, and goes at 0 without sending anything; with any other time it shows no count
  // and stays.
  void showCountFrame(int seconds, std::function<void()> onConfirm);
  void hideCountFrame();
  bool isCounting() const;
  void showHandGuide();
  void hideHandGuide();

 private:
  void tip() const;

  const Variant& variant_;
  room::DealerFigure& figure_;
  Label& blinds_;
  Node& countFrame_;
  Label& count_;
  Ref<Label> hint_;
  Ref<HandGuide> guide_;
  std::function<void()> onConfirm_;
  std::int64_t ante_ = 0;
  int left_ = 0;
  poker::SchedulerPool counter_{*this};
};

}  // namespace qiuqiu
