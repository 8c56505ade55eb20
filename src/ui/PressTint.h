#pragma once

#include <functional>

#include "ui/Types.h"

namespace ui {

enum class TapSound { click, none };

// Makes a node of scale 1 tappable: it greys and shrinks a little under the finger.
void onTapWithTint(Node& node, std::function<void()> onTap, TapSound sound = TapSound::click);

}  // namespace ui
