#pragma once

#include "app/MoneyUtil.h"

namespace hall {

// An amount of gold in the short form, whatever the current game is.
inline std::string goldText(std::int64_t gold) {
  return app::MoneyUtil::splitMoney(app::MoneyUtil::formatGold(gold, app::MoneyUtil::GoldForm::always));
}

}  // namespace hall
