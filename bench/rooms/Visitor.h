#pragma once

#include <vector>

#include "support/app/Player.h"
#include "support/app/World.h"

namespace bench {

// A guest in the hall of a fresh app, who goes in and out of its rooms. The app, its servers and the real renderer run
// in this process, in virtual time.
class Visitor {
 public:
  Visitor();

  // Of the games that have a room.
  static std::vector<int> gameIds();

  // For the lowest table. The room comes in one of the next frames.
  void askForTable(int gameId);
  // Until the room is the running scene.
  void enter(int gameId);
  void returnToHall();
  // Each game's room in turn, looked at twice over a while in each, and back to the hall in between. After each visit
  // the doubles let go of what they have recorded, which a real client would not hold.
  void visitRooms(int visits);

  // Runs a frame and hands its drawing to the renderer. Gives the milliseconds that this took, the sandbox's share of
  // the frame included.
  double frame();
  // Waits until the graphics driver has drawn that, which presenting to an offscreen window would not.
  void finish() { phone.ports.renderer.readFrame(); }
  // A frame, drawn.
  void look() {
    frame();
    finish();
  }

  support::World phone;
  support::Player player{phone};

 private:
  void forgetRecords();
};

bool isInRoom();

}  // namespace bench
