#pragma once

#include <functional>
#include <string>

// The bootstrap's notice. A text shows once a day and twice in all; confirming it counts as a showing.
namespace login {

bool canShowNoticeWindow(const std::string& text);
void showNoticeWindow(const std::string& text, std::function<void()> onClosed);

}  // namespace login
