#pragma once

#include <vector>

#include "app/UserInfo.h"
#include "base/Json.h"
#include "room/Types.h"
#include "ui/Dialog.h"

namespace ui {
class ListView;
}

namespace room {

// Lists the players whom the server proposes for this table, and invites those that are ticked.
class InviteFriendToPlayPop : public ui::Dialog {
 public:
  InviteFriendToPlayPop();

 private:
  struct Candidate {
    base::Json uid;  // goes back as it came
    app::UserInfo user;
    bool selected = false;
    Ref<Sprite> box;  // while the row is in view
  };

  Sprite& addSelectAll();
  void onShowed() override;
  void showCandidates(const base::Json& rows);
  void addTile(Node& row, Vec2 at, Candidate& candidate);
  bool isSelectAll() const;
  void toggleAll();
  void drawTicks();
  void send();

  std::vector<Candidate> candidates_;
  Sprite& selectAllBox_;
  ui::ListView& list_;
  Label& noPeople_;
  bool sending_ = false;
};

}  // namespace room
