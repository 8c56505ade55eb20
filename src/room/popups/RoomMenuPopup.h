#pragma once

#include "room/RoomStyle.h"
#include "room/Types.h"
#include "ui/CornerPopup.h"

namespace room {

// The menu in a room's top left corner, in either skin. Its rows are named menu.back, .rules and .feedback, and its
// switch menu.music.
class RoomMenuPopup : public ui::CornerPopup {
 public:
  struct Handlers {
    std::function<void()> back, rules, feedback;
  };

  RoomMenuPopup(const base::Owner& scene, const MenuOptions& options, const Handlers& clickEvent);

 private:
  struct Look;
  static const Look& lookOf(RoomSkin skin);

  Vec2 addRow(int row);
  void addTextRow(int row, std::string_view name, std::string text, std::function<void()> handler);
  void addMusicSwitch(std::string_view music);
  void onRemovePopup(std::function<void()> removeFunc) override;

  const Look& look_;
  base::Owner scene_;
  std::function<void()> chosen_;
};

}  // namespace room
