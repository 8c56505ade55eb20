#pragma once

#include "core/Event.h"
#include "room/popups/CardOptions.h"
#include "ui/Panel.h"

namespace app {
class Avatar;
}
namespace ui {
class ProgressBar;
}

namespace room {

struct CardLook;

// A player card has closed in any way but by sliding away for auto play.
inline constexpr poker::Event<> EVT_PLAYER_CARD_CLOSED{"EVT_PLAYER_CARD_CLOSED"};

// The card of a player at the table: who they are and how they play, a friend button, and props to throw at them.
class RoomUserInfoPopup : public ui::Panel {
 public:
  explicit RoomUserInfoPopup(int uid, CardOptions options = {});

  int getUid() const { return fid_; }
  const CardOptions& options() const { return options_; }
  // Slides it away for auto play, for the room to open it again afterwards.
  void moveTop();

 private:
  Label& addLine(std::string_view name, std::string_view icon, Vec2 at);
  Label& addStatistic(std::string_view name, std::string_view captionKey, Vec2 at);
  void addRecord();
  void addProps();
  void onShowed() override;
  void onClearPopup() override;
  void fill(const base::Json& info);
  void fillRecord(const base::Json& info);
  void addFriendButton(const base::Json& info);
  void throwProp(int id);

  int fid_;
  CardOptions options_;
  const CardLook& look_;
  app::Avatar& avatar_;
  Sprite& gender_;
  Label& name_;
  Label& chips_;
  Label& level_;
  Ref<ui::ProgressBar> levelBar_;
  Ref<Label> mostWon_, games_;
  Ref<CardRecord> record_;
  Ref<Label> gold_;
  bool isMoveTop_ = false;
};

}  // namespace room
