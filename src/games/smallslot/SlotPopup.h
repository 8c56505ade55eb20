#pragma once

#include <memory>

#include "core/SchedulerPool.h"
#include "games/smallslot/Types.h"
#include "protocol/messages/SmallSlot.h"

namespace engine {
class Particles;
}
namespace room {
class Lever;
}
namespace ui {
class NumberImage;
class UIButton;
}  // namespace ui

namespace smallslot {

class AddMoneyView;
class AutoCheckBox;
class BetChipBar;
class BigWinPopup;
class SlotController;
class TurningContent;

// The drawer's handle at the screen's edge: a tap slides the drawer in or out, and it glows after a spin.
class SideBar : public Node {
 public:
  static constexpr float WIDTH = 37, HEIGHT = 85;

  explicit SideBar(std::function<void(std::string_view)> callback);

  void handlerAnim(base::Seconds delay = 0.2s);
  void glowAnim(base::Seconds delay = 2s);
  void setGlow(bool glow);
  bool isGlowing() const;
  void dispose() { pool_.clearAll(); }

 private:
  Sprite& icon_;
  Sprite& glow_;
  poker::SchedulerPool pool_{*this};
};

// The small slot in a drawer at the right edge of a table: three reels, three bet chips, AUTO and a lever. While it is
// closed only its handle shows, and a win rises beside the handle instead of showing in the drawer.
class SlotPopup : public Node {
 public:
  static constexpr float WIDTH = 535, HEIGHT = 345;
  static constexpr base::Seconds sideBtnAminTime = 0.5s, kRefresh = 1s;

  SlotPopup();
  ~SlotPopup() override;

  float getSrcX() const;
  float getEndX() const;
  SideBar& getSideBar() const { return *sideBar_; }
  room::Lever& getHandler() const { return *handler_; }
  TurningContent& getTurningContent() const { return *turningContent_; }
  BetChipBar& getBetBar() const { return *betBar_; }
  AutoCheckBox& getAutoCheckBox() const { return *autoCheckBox_; }
  AddMoneyView& getAddMoneyView() const { return *addMoneyView_; }
  SlotController& controller() const { return *controller_; }

  void baseBet(const protocol::smallslot::Config& config);
  void updateMaxWinNum(std::int64_t max);
  void freshMoney();
  void updateWinNum(std::int64_t amount);
  void hideWinNum();
  void showBigWin(std::int64_t amount);
  void showHideAnim();

 private:
  Vec2 at(Vec2 fromCentre) const { return center() + fromCentre; }
  void initPosition();
  void addWinDisplays();
  void onCleanup() override;

  poker::SchedulerPool schedulerPool_{*this};
  std::unique_ptr<SlotController> controller_;
  SideBar* sideBar_ = nullptr;
  room::Lever* handler_ = nullptr;
  TurningContent* turningContent_ = nullptr;
  BetChipBar* betBar_ = nullptr;
  AutoCheckBox* autoCheckBox_ = nullptr;
  AddMoneyView* addMoneyView_ = nullptr;
  Label* maxWin_ = nullptr;
  Sprite* smallWin_ = nullptr;
  ui::NumberImage* smallWinNumber_ = nullptr;
  engine::Particles* bannerBurst_ = nullptr;
  engine::Particles* handleBurst_ = nullptr;
  BigWinPopup* bigWin_ = nullptr;
  std::array<engine::Particles*, 4> bigWinEffects_{};
};

}  // namespace smallslot
