#pragma once

#include <functional>
#include <string_view>

#include "platform/phone/Handset.h"

namespace parlor {

// The simulated phone's own purchase sheet, drawn over the app as the phone's system draws it, in the phone's
// language: the person buys there, or cancels with the button or a tap beside the sheet.
void showStoreSheet(std::string_view market, const platform::StoreSheet& sheet, std::function<void(bool buys)> answer);

}  // namespace parlor
