#pragma once

#include "engine/NineSlice.h"
#include "room/RoomStyle.h"
#include "room/Types.h"
#include "ui/Res.h"

namespace room {

// The line along the bottom of a row in a corner popup's list.
inline void addDivider(Node& row, RoomSkin skin) {
  constexpr float kThickness = 2, kDummyOpacity = 38;
  const bool dummy = skin == RoomSkin::dummy;
  auto& line = row.add<NineSlice>({.at = {row.width() / 2, kThickness / 2}},
                                  dummy ? Res::menu_divider : Res::Common_line_2, Size{row.width(), kThickness});
  if (dummy) line.setOpacity(kDummyOpacity);
}

}  // namespace room
