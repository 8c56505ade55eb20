#pragma once

// The notification with which the player opened the app, if they did.
namespace hall {

struct HallContext;

// Tells the server that it was tapped.
void reportLaunchNotification();
// Opens the screen that it names, unless the login popups have shown that already.
void openLaunchNotification(const HallContext& ctx);

}  // namespace hall
