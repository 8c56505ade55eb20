#pragma once

#include <string>

#include "ui/UIButton.h"

// What the two pages of the agent desk have in common.
namespace transfer::desk {

inline constexpr std::size_t kLongestEntry = 6;

// Adds the page's well and the button below it.
void furnish(ui::Node& page, std::string_view buttonName, std::string buttonText, std::function<void()> callback);

}  // namespace transfer::desk
