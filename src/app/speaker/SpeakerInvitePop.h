#pragma once

#include <optional>

#include "ui/Types.h"

namespace base {
class Json;
}

namespace app {

// The toast that brings another player's invitation to their table. It places itself, and leaves after a while.
class SpeakerInvitePop : public ui::Node {
 public:
  enum Type { HALLTYPE = 1, LOBBYTYPE };

  SpeakerInvitePop(Type popType, const base::Json& data);

 private:
  void addInviter(const base::Json& data);
  void addGoButton();
  void growInHall();
  void slideIntoLobby();
  void accept();

  int gameId_, level_, tid_;
  std::optional<base::Seconds> lastClick_;
};

}  // namespace app
