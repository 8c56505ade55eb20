#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/Json.h"
#include "engine/Label.h"
#include "engine/Sheet.h"
#include "ui/NumberImage.h"
#include "ui/Panel.h"
#include "ui/UIButton.h"

namespace activities {

// Where the face rests, in degrees clockwise, for the prize of sector `id` to lie under the pointer.
float wheelRestAngle(int id);

// The lucky wheel: eight prizes of the server's, a spin when the server allows one, and the prize it names.
class TurnTablePopup : public ui::Panel {
 public:
  explicit TurnTablePopup(std::function<void()> closeCallback);

 private:
  // A spin's reply, kept until its prize is shown or the wheel has gone.
  struct Prize {
    base::Json info;
    bool stored = false, wheelGone = false;
  };

  void addFace();
  void onShowed() override;
  void applyConfig(const base::Json& info);
  void showBanner(int variant, std::int64_t aim);
  void hideBanner();
  void spin();
  void onSpinReply(const base::Json& info);
  // Shows the failure's tip, and closes the wheel if it is still open.
  static void failSpin(const ui::Ref<TurnTablePopup>& wheel);
  void update(base::Seconds elapsed) override;
  void stop();
  void showPrize();
  void onClearPopup() override;
  static void storeTotals(Prize& prize);

  std::function<void()> closeCallback_;
  base::Json infoIds_ = base::Json::array();
  std::int64_t nextAim_ = 0;
  int rewardId_ = -1;
  std::optional<double> endAngle_;
  std::shared_ptr<Prize> prize_;
  double initRotation_ = 0, aRoundTime_ = 8, lastProgress_ = 0, lastTime_ = 0;
  bool isAddSpeed_ = false;
  double reduceA_ = 0, startTime_ = 0, needTime_ = 0;
  ui::Ref<ui::Node> face_, mask_, banner_, highlight_, lights_;
  ui::Ref<ui::UIButton> pointer_, goButton_;
  engine::Sheet digits_;
  ui::Ref<ui::Label> played_;
  ui::Ref<ui::NumberImage> aim_;
};

}  // namespace activities
