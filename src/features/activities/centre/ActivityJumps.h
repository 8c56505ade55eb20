#pragma once

#include "base/Json.h"

namespace ui {
class Panel;
}

namespace activities {

// Where a page's `target` leads. Some jumps close the centre, before or after they open what they lead to.
void jumpTab(const base::Json& target, ui::Panel& centre);

}  // namespace activities
