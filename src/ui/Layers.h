#pragma once

// The z-orders of what lies over a scene's own nodes.
namespace ui::layers {

inline constexpr int kTouchCatcher = 999;
inline constexpr int kPopups = 1000;
inline constexpr int kTips = 1001;
inline constexpr int kSpinner = 10000;
// What the phone itself shows over the app.
inline constexpr int kSystem = 20000;

}  // namespace ui::layers
