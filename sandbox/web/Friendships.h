#pragma once

namespace sandbox {

struct Account;

// One account asks another to be friends, as "Friend-updateFriendStatus" does: a bot accepts at once, a player finds
// the request among their messages. False when it cannot be asked: they are friends, one has too many, or it waits.
bool askToBeFriends(Account& asker, Account& asked);

}  // namespace sandbox
