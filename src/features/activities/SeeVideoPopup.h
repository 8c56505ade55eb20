#pragma once

#include "base/Json.h"
#include "base/Lifetime.h"
#include "base/Time.h"
#include "ui/Panel.h"

namespace activities {

// Chips for watching a rewarded video: how many are left today, what one pays, and how long until the next.
class SeeVideoPopup : public ui::Panel {
 public:
  SeeVideoPopup();

  // "00:" and the seconds with at least two digits, never minutes: 95 s reads 00:95.
  static std::string countdownText(std::int64_t seconds);

 private:
  void onShowed() override;
  void onClearPopup() override;

  void showOffer(const base::Json& info);
  void addOfferText(std::int64_t money, std::int64_t left);
  void showWaiting();
  void showAvailable();
  void showUsedUp();
  ui::UIButton& addButton(bool live, std::string_view text);

  ui::Node& content_;
  ui::Label* timeLabel_ = nullptr;  // of the last button
  base::Lifetime timers_{base::Owner(*this)};
  base::Seconds beginTime_{};
  std::int64_t second_ = 0;
};

}  // namespace activities
