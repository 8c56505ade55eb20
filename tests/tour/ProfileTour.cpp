/*
 * Photographs the profile popup for a new guest, for a veteran with records in several games, and
 * for a player whose records include game 1300. The tests write the figures into the sandbox
 * account and set the game list on the phone before they open the popup.
 */
#include "app/player/PlayerManager.h"
#include "support/app/Tour.h"

namespace {

class ProfileTour : public support::Tour {
 protected:
  void tapAndLook(std::string_view button, std::string_view name) {
    player.tap(button);
    player.wait(1.5s);
    shoot(name);
  }
};

TEST_P(ProfileTour, Guest) {
  player.signInAsGuest();
  tapAndLook("hall.avatar", "profile_new");
  tapAndLook("profile.camera", "profile_photo");
}

TEST_P(ProfileTour, Veteran) {
  player.tap("login.social");
  player.waitFor("hall.avatar");
  player.signInAsGuest();
  sandbox::Account& own = account();
  own.money = 1'284'560'900, own.gold = 1'234'550, own.point = 86'420, own.vip = 5, own.gift = 4;
  own.poker = {{400, {812, 1'204, 96'400'000}}, {600, {31, 45, 8'200}}, {700, {233, 190, 1'250'000}}};
  qv().player.setExp(90'000);
  // The order differs from that of the records above, so the picture tells which of the two the
  // rows follow.
  qv().player.setGameList(base::Json::decode(R"([{"gameid": 700}, {"gameid": 400}, {"gameid": 600}])"));
  // The sums above changed on the server only; the phone learns of them through this request, and
  // the wait leaves time for the answer.
  qv().player.requestUserInfo();
  player.wait(1s);
  tapAndLook("hall.avatar", "profile_veteran");
}

// Hundred keeps no row, but its rounds are a record all the same.
TEST_P(ProfileTour, HundredOnly) {
  player.signInAsGuest();
  account().poker = {{1300, {2, 1, 700}}};
  qv().player.setGameList(base::Json::decode(R"([{"gameid": 1300}, {"gameid": 700}])"));
  tapAndLook("hall.avatar", "profile_hundred");
}

TOUR_EVERY_MARKET(ProfileTour);

}  // namespace
