#pragma once

#include <deque>

#include "app/speaker/SpeakerLine.h"
#include "engine/Node.h"

namespace base {
class Json;
}

namespace app {

class SpeakerLayer;

// The loudspeaker (qv().speaker): it plays broadcasts one after another in a bar at the top of the running scene, and
// shows invitations to tables. In a room the bar is there only while a line plays.
class SpeakerManager {
 public:
  // Puts the bar on the running scene, where it stays empty until a line comes.
  void showSpeaker();
  void showSpeaker(SpeakerLine line);
  // At the end of a line and on every scene entry; a line that was playing has gone with its scene.
  void playNext();

  // Dropped in a room, and while another invitation shows.
  void showSpeakerInvite(const base::Json& invitation);
  void hideSpeakerInvite() { speakerInvitePop_.remove(); }

 private:
  bool isPlaying() const;

  std::deque<SpeakerLine> speakerQueue_;
  engine::Ref<SpeakerLayer> speakerLayer_;
  engine::Ref<> speakerInvitePop_;
};

}  // namespace app
