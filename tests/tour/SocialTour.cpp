/*
 * Takes pictures of the social popups in the hall, at a Texas table and in the dummy skin. Popups
 * are opened by taps or directly, and look() then takes the picture and clears them for the next
 * one.
 */
#include "app/Services.h"
#include "app/speaker/SpeakerManager.h"
#include "app/views/GetRewardPopup.h"
#include "engine/Scene.h"
#include "room/popups/FacePopup.h"
#include "room/popups/GameSharePopup.h"
#include "room/popups/InviteFriendToPlayPop.h"
#include "room/popups/OnlineBox.h"
#include "room/popups/RoomChatPopup.h"
#include "support/app/Tour.h"
#include "support/games/TexasSeat.h"

namespace room {
namespace {

class SocialTour : public support::Tour {
 protected:
  SocialTour() { player.signInAsGuest(); }

  // Removing the popups afterwards lets the next tap reach the screen beneath.
  void look(std::string_view shot) {
    player.wait(0.7s);
    shoot(shot);
    qv().popups.removeAllPopup();
  }

  // Tells the server's round listeners of a loss of 100 without playing a hand, so it also works
  // in a test that never sits down.
  void finishARound() {
    for (const auto& listener : server.tables.roundListeners) listener(account(), support::TexasSeat::kChips, -100);
  }

  const sandbox::Account& someone() { return *server.accounts.bots(account().market()).front(); }
};

TEST_P(SocialTour, Hall) {
  account().extra.set("props", {{"1000", 3}});
  player.tap("speaker.bar");
  player.type("speaker.input", chatPhrases("GAPLECHAT").front());
  player.tap("speaker.send");
  player.wait(4s);
  // Using at(8) needs at least nine phrases and throws if there are fewer.
  qv().speaker.showSpeakerInvite(server.profileOf(someone()).set("msg", chatPhrases("GAPLECHAT").at(8)));
  player.tap("speaker.bar");
  look("social_loudspeaker");
  // look() clears popups through the popup manager, while the invite is ended through the speaker
  // that showed it.
  qv().speaker.hideSpeakerInvite();

  app::celebrate({.money = 125'000, .points = 20, .gold = 250});
  player.wait(0.8s);
  look("social_celebration");
  ui::show<GameSharePopup>(1'250'000);
  look("social_share");
}

TEST_P(SocialTour, AtATable) {
  support::TexasSeat me(phone, player);
  me.join();
  const sandbox::Account& neighbour = me.bot(0).account;
  player.tap("room.chat");
  look("social_chat");
  player.tap("room.face");
  // The friend request arrives while the faces are open, so both have the 0.7s in look() to
  // appear.
  me.table().broadcast(protocol::AddFriend{neighbour.uid, account().uid});
  look("social_faces");
  finishARound();
  player.tap("room.box");
  qv().speaker.showSpeaker({neighbour.name + ":", chatPhrases("TEXASCHAT").front()});
  look("social_tasks");
  player.tap(me.viewOf(neighbour.uid).name() + ".tap");
  look("social_card");
  ui::show<InviteFriendToPlayPop>();
  player.wait(0.6s);
  player.tap("invite.all");
  look("social_invite");
}

TEST_P(SocialTour, DummySkins) {
  finishARound();
  // The box goes straight into the running scene with its skin named, so no dummy table is needed.
  qv().director.runningScene()->add<OnlineBox>({.at = {640, 560}, .z = 99}, RoomSkin::dummy);
  player.tap("room.box");
  ui::show<RoomChatPopup>(RoomSkin::dummy, chatPhrases("GAPLECHAT"));
  look("social_chat_dummy");
  ui::show<FacePopup>(RoomSkin::dummy);
  look("social_faces_dummy");
}

TOUR_EVERY_MARKET(SocialTour);

}  // namespace
}  // namespace room
