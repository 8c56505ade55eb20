/*
 * Goes through the transfer popup, the agent desk, the points and gold malls and the prize forms,
 * with pictures on the way. The helpers tap, let the view settle and shoot. Some views are opened
 * from the hall as a player would, others through the app's routes. The account is changed on the
 * server directly where a form needs stored data.
 */
#include "app/Routes.h"
#include "app/Services.h"
#include "support/app/Tour.h"

namespace {

class MallTour : public support::Tour {
 protected:
  MallTour() { player.signInAsGuest(); }

  void look(std::string_view name) {
    player.wait(0.8s);
    shoot(name);
  }

  void tapAndLook(std::string_view button, std::string_view name) {
    player.tap(button);
    look(name);
  }

  // Goes back with the phone's key instead of closing all popups, so the mall underneath stays
  // open for the next tap.
  void goBack() {
    player.pressBack();
    player.wait(0.4s);
  }
};

TEST_P(MallTour, Transfer) {
  player.tap("hall.avatar");
  tapAndLook("profile.transfer", "transfer_empty");
  tapAndLook("transfer.choose", "transfer_chooser");
  // Searches for the last bot of the player's own market, so the id belongs to an account that
  // exists. The list of bots must not be empty.
  player.type("choose.id", std::to_string(server.accounts.bots(account().market()).back()->uid));
  tapAndLook("choose.find", "transfer_search");
  player.tap("choose.ok");
  player.type("transfer.amount", "7.5");
  tapAndLook("transfer.ok", "transfer_confirmation");
  player.tap("confirm.ok");
  // Gives the transfer time to finish, so that it can appear among the records.
  player.wait(4s);
  tapAndLook("transfer.records", "transfer_records");
  player.closePopups();

  qv().routes.openTransfer(app::Currency::gold);
  player.tap("transfer.choose");
  // This time the receiver comes from the chooser's list instead of a search by id, and the
  // transfer is only filled in, not sent.
  player.tap("choose.player.2");
  player.tap("choose.ok");
  player.type("transfer.amount", "10");
  look("transfer_gold");
}

TEST_P(MallTour, AgentDesk) {
  tapAndLook("hall.agent", "agent_card");
  tapAndLook("agent.speakerTab", "agent_loudspeaker");
}

TEST_P(MallTour, PointsMall) {
  tapAndLook("hall.pointsMall", "mall_points");
  tapAndLook("mall.help", "mall_rules");
  goBack();
  tapAndLook("mall.buy.102", "mall_phone_form");
  if (player.sees("phone.operator.1")) player.tap("phone.operator.1");  // only the Thai market names operators
  player.type("phone.number", "0812345678");
  player.type("phone.repeated", "0812345678");
  look("mall_phone_form_filled");
  tapAndLook("phone.ok", "mall_phone_confirmation");
  player.tap("topUp.ok");
  player.wait(4s);
  tapAndLook("mall.myRecords", "mall_own_records");
  goBack();
  tapAndLook("mall.buy.103", "mall_confirmation");
  tapAndLook("popup.ok", "mall_address");
  // The address form is left without sending it, so the second order stays open.
  goBack();
  player.drag({640, 100}, {640, 480});
  look("mall_points_scrolled");
  tapAndLook("mall.rankTab", "mall_rank");
  tapAndLook("mall.recordsTab", "mall_records");
}

TEST_P(MallTour, GoldMallAndWonPrizes) {
  qv().routes.openGoldMall();
  look("mall_gold");
  player.closePopups();

  qv().routes.openPhoneCardPrize({.name = "Top-up", .operators = base::Json::array({2}), .way = 2});
  look("prize_number_only");
  player.closePopups();

  // Stored before the popup opens, so that the form can come up filled in. The long address mixes
  // Thai and Latin text to strain the line breaks.
  account().extra.set("address",
                      {{"name", "Sari Dewi"},
                       {"msisdn", "0812345678"},
                       {"zipcode", "10110"},
                       {"address", "88/12 ถนนสุขุมวิท แขวงคลองเตย, Apartment 14B, Bangkok, behind the market"}});
  qv().routes.openAddressPrize({});
  look("prize_stored_address");
}

TOUR_EVERY_MARKET(MallTour);

}  // namespace
