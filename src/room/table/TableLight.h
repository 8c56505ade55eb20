#pragma once

#include "room/Types.h"

namespace room {

// The beam from the middle of the table that swings round to the player whose turn it is. It lies with its tip at the
// point it is placed at and, unturned, shines to the left; each table gives the angle (clockwise) and the length for
// each of its places. Hidden until the first turn.
class TableLight : public Node {
 public:
  static constexpr std::string_view kPicture = "image/commonroom/room_light.png";

  TableLight();

  void pointAt(float degrees, float scale);
  void hide();
  // Where it points, and whether it is still swinging there.
  float angle() const;
  float length() const;
  bool isSwinging() const;

 private:
  Sprite& beam_;
};

}  // namespace room
