/*
 * Opens the chip and gold money trees and takes pictures of them, and follows the chip tree on to
 * a friend, an invitation and the share sheet.
 */
#include "app/Routes.h"
#include "app/Services.h"
#include "main/PhoneSheets.h"
#include "support/app/Tour.h"

namespace {

using base::Json;

class TreeTour : public support::Tour {
 protected:
  TreeTour() {
    // Set before signing in, so that the empty "pop" list is already in place for a Config-load
    // made during sign-in.
    server.web.faults["Config-load"].info = {{"pop", Json::array()}};
    player.signInAsGuest();
  }

  void openTree(app::Currency currency) {
    qv().routes.openMoneyTree(currency);
    player.waitFor("tree.shown");
    // ChipTree taps the front row, so at least one must exist.
    player.waitUntil([this] { return !player.all("tree.friend.row").empty(); });
  }
};

TEST_P(TreeTour, ChipTree) {
  openTree(app::Currency::chips);
  player.wait(2s);
  shoot("tree_chips");
  player.tap(*player.all("tree.friend.row").front());
  player.waitFor("tree.vs.cards");
  player.wait(1.5s);
  shoot("tree_friend");
  player.tap("tree.invite");
  player.waitFor("invite.code");
  player.wait(1s);
  shoot("tree_invite");
  platform::Handset& handset = phone.handset().handset();
  // Must be set before the share button is tapped. The market is copied into the closure, so the
  // closure does not refer back to the test.
  handset.share = [market = GetParam().market](const platform::ShareSheet& sheet) {
    parlor::showShareSheet(market, sheet, [] {});
  };
  player.tap("invite.share");
  player.wait(0.5s);
  shoot("tree_share_sheet");
}

TEST_P(TreeTour, GoldTree) {
  openTree(app::Currency::gold);
  player.wait(2s);
  shoot("tree_gold");
}

TOUR_EVERY_MARKET(TreeTour);

}  // namespace
