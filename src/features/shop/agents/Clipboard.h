#pragma once

#include "app/Services.h"
#include "app/bridge/NativeBridge.h"

namespace shop {

// Puts the text on the phone's clipboard and says so.
inline void copyWithTip(std::string_view text) {
  qv().native.setClipData(text);
  qv().tips.showTopTip(poker::text("COMMON", "COPY_SUCCESS"));
}

}  // namespace shop
