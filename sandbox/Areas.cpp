#include "sandbox/Areas.h"

namespace sandbox {

// Each is defined by its own file in web/ or game/. Both lists are sorted; the order does not matter.
void addGaple(Sandbox&);
void addHall(Sandbox&);
void addLogin(Sandbox&);
void addTexas(Sandbox&);
void addUser(Sandbox&);

void addAreas(Sandbox& sandbox) {
  addGaple(sandbox);
  addHall(sandbox);
  addLogin(sandbox);
  addTexas(sandbox);
  addUser(sandbox);
}

}  // namespace sandbox
