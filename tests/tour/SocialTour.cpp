#include "app/Services.h"
#include "app/speaker/SpeakerManager.h"
#include "app/views/GetRewardPopup.h"
#include "room/popups/AddFriendPopup.h"
#include "room/popups/FacePopup.h"
#include "room/popups/GameSharePopup.h"
#include "room/popups/InviteFriendToPlayPop.h"
#include "room/popups/OnlineBox.h"
#include "room/popups/RoomChatPopup.h"
#include "room/popups/RoomUserInfoPopup.h"
#include "engine/Scene.h"
#include "support/app/Tour.h"

namespace room {
namespace {

class SocialTour : public support::Tour {
 protected:
  SocialTour() { player.signInAsGuest(); }

  void look(std::string_view shot) {
    player.wait(0.7s);
    shoot(shot);
    qv().popups.removeAllPopup();
  }

  const sandbox::Account& someone() { return *server.accounts.bots(account().market()).front(); }
};

TEST_P(SocialTour, Hall) {
  account().extra.set("props", {{"1000", 3}});
  player.tap("speaker.bar");
  player.type("speaker.input", chatPhrases("GAPLECHAT").front());
  player.tap("speaker.send");
  player.wait(4s);
  qv().speaker.showSpeakerInvite(server.profileOf(someone()).set("msg", chatPhrases("GAPLECHAT").at(8)));
  player.tap("speaker.bar");
  look("social_loudspeaker");
  qv().speaker.hideSpeakerInvite();

  app::celebrate({.money = 125'000, .points = 20, .gold = 250});
  player.wait(0.8s);
  look("social_celebration");
  ui::show<GameSharePopup>(1'250'000);
  look("social_share");
}

TEST_P(SocialTour, Room) {
  for (const auto& listener : server.tables.roundListeners) listener(account(), 700, -100);
  for (const auto skin : {RoomSkin::common, RoomSkin::dummy}) {
    const std::string n = skin == RoomSkin::dummy ? "_dummy" : "";
    qv().director.runningScene()->add<OnlineBox>({.at = {640, 560}, .z = 99}, skin);
    player.wait(1.5s);
    player.tap("room.box");
    ui::show<RoomChatPopup>(skin, chatPhrases("GAPLECHAT"));
    look("social_chat" + n);
    ui::show<FacePopup>(skin);
    ui::show<AddFriendPopup>(someone().name, 1);
    look("social_faces" + n);
  }
  ui::show<RoomUserInfoPopup>(someone().uid);
  look("social_card");
  ui::show<InviteFriendToPlayPop>();
  player.tap("invite.player." + std::to_string(someone().uid));
  look("social_invite");
}

TOUR_EVERY_MARKET(SocialTour);

}  // namespace
}  // namespace room
