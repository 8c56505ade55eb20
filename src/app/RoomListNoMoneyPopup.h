#pragma once

#include "ui/Dialog.h"

namespace app {

// Says that the balance is too low and leads to the shop. Inside a room it also offers to leave.
class RoomListNoMoneyPopup : public ui::Dialog {
 public:
  enum Type { HallType, RoomType };

  explicit RoomListNoMoneyPopup(Type pType = HallType);

 private:
  void addShopButton();
};

}  // namespace app
