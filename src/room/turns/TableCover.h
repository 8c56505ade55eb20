#pragma once

#include "app/Events.h"
#include "room/Types.h"
#include "ui/Panel.h"

namespace room {

// A popup that covers the table and offers one button. It stands for a state of the game, so only the event that ends
// that state closes it. Since the player must be able to leave, it also goes when the connection is lost, and when the
// server has long ignored its button.
class TableCover : public ui::Panel {
 protected:
  struct Options {
    std::string_view name, buttonName, buttonPicture, shade;
    Vec2 buttonAt;  // from the screen's centre
    std::function<void()> onTap;
    app::events::Lewat closedBy;
  };

  explicit TableCover(const Options& options);

 private:
  void onRemovePopup(std::function<void()> removeFunc) override { removeFunc(); }
};

}  // namespace room
