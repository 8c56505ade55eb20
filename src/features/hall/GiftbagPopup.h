#pragma once

#include <functional>
#include <string>

#include "engine/Sheet.h"
#include "ui/Panel.h"

namespace hall {

// The server's total holds the welcome gift from the start; the player's chips show it from this call on.
void releaseWelcomeGift();

enum class GiftType { NEWGIFTTYPE = 1, RETURNGIFTTYPE };

struct GiftbagOptions {
  GiftType giftType = GiftType::NEWGIFTTYPE;
  std::int64_t addMoney = 0;
  std::string giftImg;  // below the image base address
  std::function<void()> closeCallback;
};

// Greets a new or returning player with a bag that bursts open on a tap.
class GiftbagPopup : public ui::Panel {
 public:
  using Options = GiftbagOptions;

  explicit GiftbagPopup(const Options& options);

 private:
  void addBanner();
  void addRays();
  void addBag();
  void fetchGiftPicture(std::function<void(const ui::Picture&)> onLoaded);
  void open();
  void burst();
  void showReward();
  void addFrame(float x, std::function<void(ui::Node& frame)> onEntered);
  void fillChipsFrame(ui::Node& frame);
  void fillPictureFrame(ui::Node& frame);
  void playAddMoney();
  void onClearPopup() override;

  Options options_;
  engine::Sheet splashSheet_;
  ui::Ref<ui::Node> bottom_, lid_, glow_, stars_, openButton_, okButton_;
};

}  // namespace hall
