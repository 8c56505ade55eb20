/*
 * Sets up a sandbox by handing it to one function for each area in turn. The functions are only
 * declared here, so this code needs no header from an area, and since they take the sandbox by
 * reference, the forward declaration of its class is enough. The Sandbox constructor calls
 * addAreas() once, before the first request or packet can arrive.
 */
#include "sandbox/Areas.h"

namespace sandbox {

// Each is defined by its own file in web/ or game/. Both lists are sorted; the order does not matter.
void addActivities(Sandbox&);
// A definition must be in namespace sandbox with this exact signature. One in an unnamed namespace
// would be a different function, and the program would not link.
void addAgents(Sandbox&);
void addDice(Sandbox&);
void addDummy(Sandbox&);
void addFriendships(Sandbox&);
void addFeedback(Sandbox&);
void addGaple(Sandbox&);
void addGifts(Sandbox&);
void addGoldLobby(Sandbox&);
void addHall(Sandbox&);
void addHallLife(Sandbox&);
void addHundred(Sandbox&);
void addInvitations(Sandbox&);
void addKing(Sandbox&);
void addLogin(Sandbox&);
void addLoudspeaker(Sandbox&);
void addMalls(Sandbox&);
void addMessages(Sandbox&);
void addOffers(Sandbox&);
void addRanks(Sandbox&);
void addQiuQiu(Sandbox&);
void addPokDeng(Sandbox&);
void addShare(Sandbox&);
void addShop(Sandbox&);
void addSlotMachine(Sandbox&);
void addSign(Sandbox&);
void addSmallSlot(Sandbox&);
void addTasks(Sandbox&);
void addTexas(Sandbox&);
void addTimebox(Sandbox&);
void addTransfers(Sandbox&);
void addUploads(Sandbox&);
void addUser(Sandbox&);
void addVideos(Sandbox&);
void addWheel(Sandbox&);
void addMoneyTree(Sandbox&);
void addLottery(Sandbox&);
void addLuckyNumbers(Sandbox&);

// A new area needs a declaration above and a call here. With the declaration alone the program
// still builds, but the area's function does not run. By the time this is called, all of the
// sandbox's members have been constructed, so an area can use its accounts, timers, hosts and
// tables.
void addAreas(Sandbox& sandbox) {
  addActivities(sandbox);
  addAgents(sandbox);
  addDice(sandbox);
  addDummy(sandbox);
  addFriendships(sandbox);
  addFeedback(sandbox);
  addGaple(sandbox);
  addGifts(sandbox);
  addGoldLobby(sandbox);
  addHall(sandbox);
  addHallLife(sandbox);
  addHundred(sandbox);
  addInvitations(sandbox);
  addKing(sandbox);
  addLogin(sandbox);
  addLoudspeaker(sandbox);
  addMalls(sandbox);
  addMessages(sandbox);
  addOffers(sandbox);
  addRanks(sandbox);
  addQiuQiu(sandbox);
  addPokDeng(sandbox);
  addShare(sandbox);
  addShop(sandbox);
  addSlotMachine(sandbox);
  addSign(sandbox);
  addSmallSlot(sandbox);
  addTasks(sandbox);
  addTexas(sandbox);
  addTimebox(sandbox);
  addTransfers(sandbox);
  addUploads(sandbox);
  addUser(sandbox);
  addVideos(sandbox);
  addWheel(sandbox);
  addMoneyTree(sandbox);
  addLottery(sandbox);
  addLuckyNumbers(sandbox);
}

}  // namespace sandbox
