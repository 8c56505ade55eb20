#include "sandbox/Areas.h"

namespace sandbox {

// Each is defined by its own file in web/ or game/. Both lists are sorted; the order does not matter.
void addGaple(Sandbox&);
void addFriendships(Sandbox&);
void addGoldLobby(Sandbox&);
void addHall(Sandbox&);
void addInvitations(Sandbox&);
void addLogin(Sandbox&);
void addLoudspeaker(Sandbox&);
void addShare(Sandbox&);
void addTasks(Sandbox&);
void addOffers(Sandbox&);
void addShop(Sandbox&);
void addTexas(Sandbox&);
void addTimebox(Sandbox&);
void addUser(Sandbox&);

void addAreas(Sandbox& sandbox) {
  addGaple(sandbox);
  addFriendships(sandbox);
  addGoldLobby(sandbox);
  addHall(sandbox);
  addInvitations(sandbox);
  addLogin(sandbox);
  addLoudspeaker(sandbox);
  addShare(sandbox);
  addTasks(sandbox);
  addOffers(sandbox);
  addShop(sandbox);
  addTexas(sandbox);
  addTimebox(sandbox);
  addUser(sandbox);
}

}  // namespace sandbox
