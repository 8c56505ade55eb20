/*
 * Declares the scene that owns the seats and the controller, and answers the room's questions by
 * asking the controller.
 */
#pragma once

#include <memory>

#include "games/qiuqiu/QiuQiuRoomController.h"
#include "room/RoomScene.h"

namespace room {
class TableLight;
}

namespace qiuqiu {

// The QiuQiu or Sangong table, for chips or gold.
class QiuQiuRoomScene : public room::RoomScene {
 public:
  explicit QiuQiuRoomScene(const Variant& variant);

  bool isInHand() const override { return controller_->isInHand(); }

 private:
  void openRulePop() override;
  Context addViews(room::TableLight& light);

  const Variant& variant_;
  std::unique_ptr<Seats> seats_;
  std::vector<SeatView*> views_;
  // Declared last so that it is destroyed first, while the seats it refers to still exist.
  std::unique_ptr<QiuQiuRoomController> controller_;
};

}  // namespace qiuqiu
