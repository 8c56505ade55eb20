#pragma once

#include <functional>
#include <string_view>

#include "platform/phone/Handset.h"

namespace parlor {

// The simulated phone's own sheets, drawn over the app as the phone's system draws them, in the phone's language. A
// tap beside a sheet cancels it.
//
// The purchase sheet: the person buys there, or cancels.
void showStoreSheet(std::string_view market, const platform::StoreSheet& sheet, std::function<void(bool buys)> answer);
// The share sheet: the person copies the text, or cancels.
void showShareSheet(std::string_view market, const platform::ShareSheet& sheet, std::function<void()> copy);

}  // namespace parlor
