#pragma once

#include <functional>
#include <memory>

#include "app/net/WebApi.h"
#include "base/Json.h"
#include "ui/Panel.h"

namespace activities {

struct SignOptions {
  base::Json signData;                  // reward_info.num, the days already claimed, and config, each day's chips
  std::function<void()> closeCallback;  // the login queue's next step
};

// The days of the current streak, one button to claim today's chips.
class SignPopup : public ui::Panel {
 public:
  using Options = SignOptions;

  explicit SignPopup(const Options& options);

  void requestPHPRewardSign();

 private:
  // Outlives the popup, for a reply that comes after it.
  struct Claim {
    bool rewardShown = false;  // the celebration moves the queue on
    bool queueMoved = false;   // the popup has already done so
  };

  void addDay(int day, int today);
  void onClearPopup() override;

  Options options_;
  std::shared_ptr<Claim> claim_ = std::make_shared<Claim>();
  app::TimeoutFlag timeouts_;  // one tip for claims that time out together
};

// The day whose slot is today's, 1 to 6, from the days already claimed.
int signToday(const base::Json& signData);

}  // namespace activities
