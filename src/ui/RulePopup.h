#pragma once

#include "ui/Dialog.h"

namespace ui {

// A game's rules: one picture, which scrolls when it is taller than the dialog.
class RulePopup : public Dialog {
 public:
  RulePopup(Picture contentRes, float width, Picture titleRes = Res::Common_rule_tile);
};

}  // namespace ui
