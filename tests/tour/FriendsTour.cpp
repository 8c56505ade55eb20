/*
 * Walks through the hall's social and account popups and shoots each tab. Within a test the shots
 * build on one another: a friend added on one tab is in the list shot next, and a gift bought in
 * the shop appears under the own gifts. The second player has no client of its own; its requests
 * go straight to the sandbox's web server.
 */
#include "app/Const.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "base/Digest.h"
#include "base/Text.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

// The hall's friends, messages, ranks, feedback, settings and gift shop, with something in each.
class FriendsTour : public support::Tour {
 protected:
  FriendsTour() { player.signInAsGuest(); }

  void tapAndLook(std::string_view button, std::string_view shot) {
    player.tap(button);
    player.wait(1.5s);
    shoot(shot);
  }

  // A second player who asks the first for friendship and later gives chips.
  int askingPlayer() {
    const int own = account().uid;
    // The signature is the MD5 of this exact text, its trailing "&" included, followed by the
    // server's suffix. The fields must therefore be sent in the same order and spelling as they
    // are hashed.
    const std::string form = "gid=710&imei=tour-friend&lid=2&";
    const auto login = sandbox::Request::to("http://host/login.php",
                                            form + "sig=" + base::md5Hex(form + server.options.signingSuffix));
    const Json reply = Json::decode(server.web.handle(login).body)["info"];
    // Acts as the second player, by the token from its own login; the session on the phone is not
    // touched.
    const auto call = [&](const std::string& cmd, const Json& param) {
      server.web.handle({"/api.php", {{"token", reply["token"].asString()}, {"cmd", cmd}, {"param", param.encode()}}});
    };
    const int uid = reply["user"]["uid"].asInt();
    server.accounts.at(uid).name = "Sari";
    call("Friend-updateFriendStatus", {{"fid", own}, {"status", 0}});
    return uid;
  }
};

TEST_P(FriendsTour, Friends) {
  askingPlayer();
  tapAndLook("hall.friends", "friends_list");
  tapAndLook("friends.addTab", "friends_add");
  player.tap("finder.add");
  player.wait(0.5s);
  tapAndLook("friends.listTab", "friends_list_one");
  tapAndLook("friends.inboxTab", "friends_inbox");
  tapAndLook("friends.avatar", "friends_card");
}

TEST_P(FriendsTour, MessagesAndRanks) {
  tapAndLook("hall.messages", "messages_notices");
  tapAndLook("messages.mailTab", "messages_mail");
  player.closePopups();
  tapAndLook("hall.ranks", "ranks_chips");
  tapAndLook("ranks.winTab", "ranks_wins");
  tapAndLook("ranks.coinTab", "ranks_chips_again");
  // The avatars' names end in something that varies, so they are found by prefix. front() needs at
  // least one row in the list.
  player.tap(*player.all([](const engine::Node& node) { return node.name().starts_with("rank.avatar."); }).front());
  player.wait(1.5s);
  shoot("ranks_card");
  tapAndLook("card.enlarge", "ranks_picture");
}

TEST_P(FriendsTour, FeedbackSettingsAndGifts) {
  tapAndLook("hall.feedback", "feedback_empty");
  player.type("feedback.input", "The table froze after my last bet. Could you check it, please?");
  // Back leaves the text input but not the popup, whose submit button is tapped next.
  player.pressBack();
  player.tap("feedback.submit");
  player.wait(2s);
  shoot("feedback_thread");
  player.closePopups();
  tapAndLook("hall.settings", "settings");
  player.closePopups();
  tapAndLook("hall.avatar", "profile");
  tapAndLook("profile.gift", "gifts_shop");
  tapAndLook("gifts.myTab", "gifts_mine_empty");
  tapAndLook("gifts.shopTab", "gifts_shop_again");
  player.tap("gifts.buy");
  player.wait(2s);
  // The purchase has led back to the profile, so the shop is opened from there a second time.
  tapAndLook("profile.gift", "gifts_shop_after");
  tapAndLook("gifts.myTab", "gifts_mine");
  player.closePopups();
  qv().routes.openGiftShop({.clickUid = account().uid, .getUids = [] { return std::vector<int>{}; }});
  player.wait(1.5s);
  shoot("gifts_room");
}

TOUR_EVERY_MARKET(FriendsTour);

}  // namespace
