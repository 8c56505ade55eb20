#pragma once

#include "room/RoomStyle.h"
#include "room/Types.h"
#include "ui/CornerPopup.h"

namespace room {

// The grid of chat expressions, "face.1" to "face.20". A face shows at the table only when the server relays it.
class FacePopup : public ui::CornerPopup {
 public:
  explicit FacePopup(RoomSkin skin = RoomSkin::common);

 private:
  void addFace(Node& row, Vec2 at, int face);
  void send(int face);
};

}  // namespace room
