#pragma once

namespace activities {

// Sets the routes of the daily rewards.
void install();

}  // namespace activities
