/*
 * Sends chips and gold to other players through the transfer popup. The path is the same
 * throughout: open the popup, choose a recipient, offer an amount, confirm it, then compare the
 * screen with the request and the balances on both sides. Chips are typed in thousands and gold in
 * whole pieces of 100 units, and the two go out under different commands, so a fault set on one
 * leaves the other alone.
 */
#include "MallsJourney.h"

namespace malls_test {
namespace {

using app::Currency;

class TransferJourney : public MallsJourney {
 protected:
  using MallsJourney::MallsJourney;

  // Refers to the server's own account, so a balance read through it after a transfer is the new
  // one. Index 0 is the recipient that the list preselects.
  sandbox::Account& bot(std::size_t index) { return *server.accounts.bots(account().market()).at(index); }

  void openChipTransfer() {
    tapAndSettle("hall.avatar");
    tapAndSettle("profile.transfer");
  }

  void chooseFirstRecipient() {
    tapAndSettle("transfer.choose");
    tapAndSettle("choose.ok");
  }

  void openWithRecipient(Currency currency) {
    player.closePopups();
    if (currency == Currency::chips) {
      openChipTransfer();
    } else {
      qv().routes.openTransfer(currency);  // the English market has no gold lobby
    }
    chooseFirstRecipient();
  }

  // Stops at the confirmation, if one appears; send goes on and accepts it.
  void offer(std::string_view typed) {
    player.type("transfer.amount", typed);
    tapAndSettle("transfer.ok");
  }

  void send(std::string_view typed) {
    offer(typed);
    tapAndSettle("confirm.ok");
  }
};

TEST_F(TransferJourney, ADoubleTapSendsOnceAndTheFeeKeepsTheTotal) {
  // Read before the transfer, because the recipient's gain is the difference.
  const std::int64_t recipientHad = bot(0).money;
  openWithRecipient(Currency::chips);
  EXPECT_EQ(player.reads("transfer.fee"), "Fee: 5%");
  offer("5");
  EXPECT_EQ(player.reads("confirm.name"), bot(0).name);
  EXPECT_FALSE(player.sees("transfer.amount"));

  player.doubleTap("confirm.ok");
  expectTip("SENDTOOTHERS", "SUCCESS");

  EXPECT_THAT(server.web.calls("Agency-transfer"),
              ElementsAre(Json{{"fid", bot(0).uid}, {"num", 5000}, {"type", "money"}}));
  EXPECT_EQ(qv().player.getMoney(), 45'000);
  // The recipient gets 5,000 less the fee of 5%, which is 4,750, and the server books the other
  // 250. Together they make up what the sender lost.
  EXPECT_EQ(bot(0).money - recipientHad, 4'750);
  EXPECT_EQ(server.accounts.shared["transferFees"]["money"].asInt(), 250);
  EXPECT_EQ(player.reads("transfer.balance"), "45k");
  EXPECT_EQ(player.reads("transfer.amount"), "");

  tapAndSettle("transfer.records");
  EXPECT_THAT(player.reads("records.row"), testing::StartsWith(base::fill("1 %s 5000 20", bot(0).uid)));
  player.pressBack();
  EXPECT_TRUE(player.sees("transfer.amount"));
}

TEST_F(TransferJourney, ASlowTransferCannotBeRepeatedAndStillCountsAfterClosing) {
  server.web.faults["Agency-transfer"].delay = 5s;
  openWithRecipient(Currency::chips);
  send("5");
  // The first transfer is still under way, so a second offer must not reach the confirmation.
  tapAndSettle("transfer.ok");
  EXPECT_FALSE(player.sees("confirm.ok"));

  player.tap("popup.close");
  player.waitForTip(poker::text("SENDTOOTHERS", "SUCCESS"));
  EXPECT_EQ(qv().player.getMoney(), 45'000);
}

TEST_F(TransferJourney, TheConfirmationShowsWhatIsSent) {
  struct Case {
    Currency currency;
    const char *typed, *amount, *fee, *num;
  };
  // Chips are multiplied by 1,000 with a fee of 5%, gold by 100 with a fee of 2%. The shown amount
  // may be shortened, as 12.3k is, while the request keeps 12345. For 0.07 gold, plain
  // floating-point multiplication gives slightly more than 7, yet exactly 7 must be sent.
  const Case cases[] = {
      {Currency::chips, " 1.5 ", "1500", "75", "1500"},
      {Currency::chips, "12.345", "12.3k", "617.25", "12345"},
      {Currency::chips, "-2", "-2000", "-100", "-2000"},
      {Currency::chips, "0.0005", "0.5", "0.025", "0.5"},
      {Currency::chips, "9223372036854775", "9,223,372.0368548t", "461,168.60184274t", "9223372036854775000"},
      {Currency::gold, "10", "10", "0.2", "1000"},
      {Currency::gold, "0.07", "0.07", "0.0014", "7"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.typed);
    openWithRecipient(each.currency);
    offer(each.typed);
    EXPECT_EQ(player.reads("confirm.amount"), std::string("Amount: ") + each.amount);
    EXPECT_EQ(player.reads("confirm.fee"), std::string("Fee: ") + each.fee);
    tapAndSettle("confirm.ok");
    const auto calls = server.web.calls(each.currency == Currency::chips ? "Agency-transfer" : "User-newTransfer");
    // Compares the encoded text, so a rounded digit or a stray fraction in the number shows up.
    EXPECT_EQ(calls.back()["num"].encode(), each.num);
  }
}

TEST_F(TransferJourney, NothingIsConfirmedWithoutARecipientAndANumber) {
  openChipTransfer();
  // With both missing, the recipient is asked for first.
  offer("");
  expectTip("SENDTOOTHERS", "TIPS");
  chooseFirstRecipient();
  offer("  ");
  expectTip("SAFEBOX", "PLS_INPUT_NUM");
  // 1e306 is still a finite double, but a thousand times that is not. 9223372036854776 is one
  // above the largest amount confirmed in the test before: in chips it passes the 64-bit maximum,
  // as -1e16 passes the minimum.
  for (const char* typed : {"abc", "nan", "inf", "1e999", "1e306", "9223372036854776", "-1e16"}) {
    offer(typed);
    ASSERT_FALSE(player.sees("confirm.ok")) << typed;
  }
}

TEST_F(TransferJourney, EachRefusalHasItsTipAndChangesNothing) {
  const auto text = [](const char* key, const char* value = "") {
    return base::fill(poker::text("SENDTOOTHERS", key), value);
  };
  // A limit in the reply selects the tip that names it, and without one the plain tip for that
  // code appears. The limit may be a string, as with code 9. Code 42 falls back to the general
  // failure, and its balance of 1 is ignored.
  const std::pair<Reply, std::string> cases[] = {{refusal(1, {{"vipLevelLimit", 3}}), text("LIMITVIPTIPS", "3")},
                                                 {refusal(1), text("VIPCANSEND")},
                                                 {refusal(3), text("NOMONEYTIPS")},
                                                 {refusal(6, {{"addUpPayLimit", 20'000}}), text("FAILEDTIPS", "20k")},
                                                 {refusal(6), text("FAILED")},
                                                 {refusal(9, {{"vipLevelLimit", "2"}}), text("LIMITVIPTIPS", "2")},
                                                 {refusal(42, {{"money", 1}}), text("FAILED")}};
  openWithRecipient(Currency::chips);
  for (const auto& [reply, tip] : cases) {
    server.web.faults["Agency-transfer"].reply = reply;
    send("5");
    expectTip(tip);
  }
  server.web.faults["Agency-transfer"] = {.error = 28};
  send("5");
  expectTip("HTTP", "TIMEOUT");
  EXPECT_EQ(player.reads("transfer.amount"), "5");
  EXPECT_EQ(qv().player.getMoney(), 50'000);

  openWithRecipient(Currency::gold);
  // One more than the 50 gold that the account has.
  send("51");
  expectTip(text("FAILED"));
}

TEST_F(TransferJourney, ASuccessWithoutABalanceLeavesItAlone) {
  // The balance is not a number, so the old one stays, and the typed amount stays too, whereas a
  // complete reply clears it.
  server.web.faults["Agency-transfer"].reply = Reply(Json{{"money", "soon"}});
  openWithRecipient(Currency::chips);
  send("5");
  expectTip("SENDTOOTHERS", "SUCCESS");
  EXPECT_EQ(player.reads("transfer.balance"), "50k");
  EXPECT_EQ(player.reads("transfer.amount"), "5");
}

TEST_F(TransferJourney, TheRecipientComesFromTheListOrFromASearch) {
  server.web.faults["Agency-transferList"].info = {{"serviceFeePercent", 0.1}};
  openChipTransfer();
  tapAndSettle("transfer.choose");
  player.tap("choose.player.5");
  player.tap("choose.find");
  expectTip("FRIEND", "NO_MID_ERROR");
  // It would wrap round to a real player's id.
  player.type("choose.id", std::to_string(bot(0).uid + (1LL << 32)));
  player.tap("choose.find");
  expectTip("SENDTOOTHERS", "NO_PLAYER");

  player.type("choose.id", base::fill("00%s", bot(12).uid));
  tapAndSettle("choose.find");
  EXPECT_EQ(player.reads("choose.found"), base::fill("%s %s", bot(12).name, bot(12).uid));
  // With the id emptied, the earlier pick from the list counts again and not the player just
  // found. Rows are numbered from 1, so row 5 is bot 4.
  player.type("choose.id", "");
  tapAndSettle("choose.ok");
  EXPECT_EQ(player.reads("transfer.recipient"), base::fill("ID:%s", bot(4).uid));

  // The list fails to load, and confirming the chooser must then keep the recipient chosen before.
  server.web.faults["Agency-transferList"] = {.error = 6};
  chooseFirstRecipient();
  EXPECT_EQ(player.reads("transfer.recipient"), base::fill("ID:%s", bot(4).uid));

  tapAndSettle("transfer.choose");
  player.type("choose.id", std::to_string(bot(12).uid));
  tapAndSettle("choose.find");
  tapAndSettle("choose.ok");
  offer("1");
  EXPECT_EQ(player.reads("confirm.name"), bot(12).name);
  // 1 is 1,000 chips, and 50 is still the 5% from the opening; the 0.1 from the list would make it
  // 100.
  EXPECT_EQ(player.reads("confirm.fee"), "Fee: 50") << "a newer fee counts from the next opening";
}

TEST_F(TransferJourney, TheGoldRecordsShowWhatWasConfirmed) {
  openWithRecipient(Currency::gold);
  send("10.5");
  tapAndSettle("transfer.records");
  EXPECT_THAT(server.web.calls("Agency-getMyTransferLog"), ElementsAre(Json{{"type", "gold"}}));
  // Shown as typed, not as the 1050 units that were sent.
  EXPECT_THAT(player.reads("records.row"), testing::StartsWith(base::fill("1 %s 10.5 ", bot(0).uid)));
}

struct IndonesianTransferJourney : TransferJourney {
  IndonesianTransferJourney() : TransferJourney({.market = "id"}) {}
};

TEST_F(IndonesianTransferJourney, GoldIsConfirmedInTheUnitsOfTheBalance) {
  player.tap("tile.gold");
  tapAndSettle("gold.transfer");
  // This market shows gold in units, so 50 gold reads 5,000. Typing 10 still means 1,000 units,
  // with a fee of 20, and leaves 4,000.
  EXPECT_EQ(player.reads("transfer.balance"), "5,000");
  chooseFirstRecipient();
  offer("10");
  EXPECT_THAT(player.reads("confirm.amount"), testing::EndsWith(" 1000"));
  EXPECT_THAT(player.reads("confirm.fee"), testing::EndsWith(" 20"));
  tapAndSettle("confirm.ok");

  EXPECT_THAT(server.web.calls("User-newTransfer"),
              ElementsAre(Json{{"fid", bot(0).uid}, {"num", 1000}, {"type", "gold"}}));
  EXPECT_EQ(player.reads("transfer.balance"), "4,000");
  EXPECT_EQ(player.reads("gold.balance"), "4000");
}

}  // namespace
}  // namespace malls_test
