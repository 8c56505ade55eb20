#pragma once

#include <functional>

#include "base/Lifetime.h"

// The web commands that make and end friendships, with their spinner and their tips. A callback runs only while its
// owner lives.
namespace app::FriendUtil {

// With the id of the running game the table hears of it; without, a tip confirms it. Calls back after any reply.
void onAddFriendBtnClicked(int uid, int gameId = 0, const base::Owner& owner = {}, std::function<void()> callback = {});
// Calls back after any readable reply.
void onAgreeFriendBtnClicked(int uid, const base::Owner& owner = {}, std::function<void()> callback = {});
// Calls back on success.
void onRefuseFriendBtnClicked(int uid, const base::Owner& owner = {}, std::function<void()> callback = {});
// For a player card, whose closing drops the reply.
void removeFriend(int uid, const base::Owner& card);
// For a card whose removal outlives it: a reply that comes after the card has closed still says how it went.
void endFriendship(int uid);

}  // namespace app::FriendUtil
