/*
 * Takes a guest from the login into the hall and its lobbies, and shoots the hall as different
 * server settings make it look. The games, switches and notices are set on the server before the
 * login, because the client fetches them from there on. That is also why the sign-in is left to
 * the tests and not done in a constructor.
 */
#include "app/Services.h"
#include "app/speaker/SpeakerManager.h"
#include "support/app/AllGames.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class HallTour : public support::Tour {
 protected:
  void settleAndShoot(std::string_view name) {
    player.wait(1.2s);
    shoot(name);
  }
};

TEST_P(HallTour, NewPlayer) {
  support::offerAllGames(phone);
  server.tables.listedGames = {400, 700, 10000, 10400};
  // The login is tapped by hand, since the gift bag and the guide that follow it are themselves to
  // be shot.
  player.tap("login.guest");
  player.waitFor("giftbag.open");
  settleAndShoot("hall_giftbag");
  player.tap("giftbag.open");
  // Half a second catches the bag while it opens; the settled shot after it shows it open.
  player.wait(0.5s);
  shoot("hall_giftbag_opening");
  settleAndShoot("hall_giftbag_open");
  player.tap("giftbag.ok");
  settleAndShoot("hall_guide");
  player.tap("guide.rooms");
  settleAndShoot("lobby_gaple");
  player.tap("lobby.back");
  settleAndShoot("hall");
}

TEST_P(HallTour, EveryGameAndFeature) {
  support::offerAllGames(phone);
  server.web.faults["Config-switchs"].info = {{"lottery", 1},  {"pointshop", 1}, {"activityIcon", 1},
                                              {"grade", 1},    {"firstPay", 1},  {"chipTree", 1},
                                              {"goldTree", 1}, {"slot", 1},      {"activityRedPoint", 1}};
  server.web.faults["Config-load"].info = {{"redPoint", Json{{"message", 1}, {"shop", 1}, {"lottery", 1}}}};
  player.signInAsGuest();
  settleAndShoot("hall_full");
  player.tap("tile.more");
  settleAndShoot("hall_more_games");
  player.pressBack();

  for (const std::string game : {"texas", "dice", "yxx"}) {
    // Asked anew for each game, as some have a tile in the hall and others only behind the one for
    // more games.
    if (!player.sees("rooms." + game)) player.tap("tile.more");
    player.tap("rooms." + game);
    settleAndShoot("lobby_" + game);
    player.tap("lobby.back");
  }
}

TEST_P(HallTour, LoginNoticeAndInvitation) {
  player.waitFor("login.guest");
  // One of the market's own texts serves as notice, speaker line and invitation, so the shots are
  // in that market's language.
  const std::string words = poker::text("SPEAKER", "EDITTIPS");
  const Json notice{{"name", "notice"}, {"param", Json{{"content", words}}}};
  server.web.faults["Config-load"].info = {{"pop", Json::array({notice})}};
  player.tap("login.guest");
  player.waitFor("popup.ok");
  settleAndShoot("hall_notice");
  player.tap("popup.ok");
  player.tap("guide.rooms");
  const sandbox::Account& someone = *server.accounts.bots(account().market()).front();
  qv().speaker.showSpeaker({someone.name + ":", words});
  qv().speaker.showSpeakerInvite(server.profileOf(someone).set("msg", words));
  settleAndShoot("lobby_invitation");
}

TEST_P(HallTour, GoldLobby) {
  support::offerAllGames(phone);
  player.signInAsGuest();
  // Where there is no gold tile, the test passes without a shot.
  if (!player.sees("tile.gold")) return;  // the English market has none
  player.tap("tile.gold");
  settleAndShoot("gold_lobby");
  player.tap("gold.tab.4");
  settleAndShoot("gold_lobby_last_tab");
  player.tap("gold.rules");
  settleAndShoot("gold_rules");
}

TOUR_EVERY_MARKET(HallTour);

}  // namespace
