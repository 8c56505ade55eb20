/*
 * Checks that a paid purchase is credited exactly once, whatever interrupts it. A purchase runs
 * from the shop through an order and the phone's store to a receipt; the app keeps an Android
 * receipt in its saved state, sends it to the server and consumes the purchase once the server has
 * settled it, while on iOS the transaction stays open until its receipt is booked. The tests bend
 * this path with web faults (delays, refusals, silence) and with restarts at chosen frames. They
 * then compare three things: chips gained, purchases still in the store and receipts still kept.
 */
#include "ShopJourney.h"
#include "app/pay/PurchaseManager.h"
#include "app/pay/ReceiptStore.h"
#include "base/Digest.h"

namespace shop {
namespace {

class BillingJourney : public ShopJourney {
 protected:
  explicit BillingJourney(const support::WorldOptions& options = {}) : ShopJourney(options) {}

  // Reads the receipts through a new ReceiptStore over the saved state, so it sees what is stored
  // there and not what a running purchase holds in memory. The products come in the order of the
  // store, and a product with two receipts would be listed twice.
  std::vector<std::string> storedProducts() {
    std::vector<std::string> products;
    for (const app::Receipt& receipt : app::ReceiptStore(qv().state).all()) products.push_back(receipt.sku);
    return products;
  }
};

class IndonesianBillingJourney : public BillingJourney {
 protected:
  IndonesianBillingJourney() : BillingJourney({.market = "id"}) {}
};

class IosJourney : public BillingJourney {
 protected:
  IosJourney() : BillingJourney({.device = DeviceKind::Ios}) {}
};

// Here the store shows a sheet that waits for a tap, where the other journeys let the phone's
// script answer the purchase.
class StoreSheetJourney : public BillingJourney {
 protected:
  StoreSheetJourney() : BillingJourney({.market = "th", .phoneSheets = true}) {}
};

// As on a real phone, one tap on a price charges nothing until the person has bought on the store's own sheet.
TEST_F(StoreSheetJourney, ThePhonesStoreAsksOnItsOwnSheetAndACancelThereChargesNothing) {
  openShop();
  // The cancel button and the shade around the sheet are two ways out, and both must end in the
  // same tip without a charge.
  for (const std::string_view cancel : {"store.cancel", "store.shade"}) {
    buy("chips_1");
    ASSERT_TRUE(player.sees("store.action"));
    EXPECT_EQ(player.reads("store.product"), "chips_1");
    EXPECT_EQ(player.reads("store.action"), "ซื้อ");
    // Long enough to show that the sheet does not settle the purchase by itself.
    player.wait(5s);
    EXPECT_EQ(timesPaid(), 0);
    expectTipAfter([&] { player.tap(cancel); }, "MALL", "PURCHASE_CANCELED_MSG");
    EXPECT_FALSE(player.sees("store.sheet"));
  }
  EXPECT_THAT(calls("Pay-checkOut"), IsEmpty());

  buy("chips_1");
  player.tap("store.action");
  player.waitForTip(poker::text("MALL", "PURCHASE_SUCCESS_MSG"));
  player.waitUntil([&] { return unconsumed().empty(); });
  EXPECT_EQ(timesPaid(), 1);
  expectGained(kSmallest);
}

TEST_F(IndonesianBillingJourney, AStorePurchaseIsOrderedCheckedAndConsumed) {
  const int gid = account().gid;
  // Holds the server's answer back, so that the order, the receipt and the saved keys can be
  // looked at while the purchase is still unconfirmed.
  server.web.faults["Pay-checkOut"].delay = 2s;
  openShop();
  buy("chips_1");
  EXPECT_EQ(calls("Pay-createOrder").at(0).encode(),
            base::fill(R"({"mode":1,"id":"chips_1","gid":%s,"fgid":%s,"type":2})", gid, gid + 1));
  const std::string uid = std::to_string(account().uid);
  EXPECT_EQ(phone.nativeCalls().callsOf("makePurchase").at(0).values(), Json::array({uid + "-1", "chips_1", uid, "1"}));

  // The signature is the base64 of a 32-character digest, so it ends in one "=". That sign is sent
  // as %3D, while the saved key keeps the signature unescaped.
  const std::string receipt = unconsumed().at(0).encode(), signature = base::toBase64(base::md5Hex(receipt));
  EXPECT_THAT(calls("Pay-checkOut"), ElementsAre(Json{{"purchase", base::toBase64(receipt)},
                                                      {"signature", base::replaceAll(signature, "=", "%3D")},
                                                      {"gid", gid},
                                                      {"fgid", gid + 1}}));
  // The receipt is saved before the server has answered; otherwise a kill during the wait would
  // leave nothing to send again.
  EXPECT_EQ(qv().state.getString("KEY_PURCHAS"), receipt);
  EXPECT_EQ(qv().state.getString("KEY_SIGNATURE"), signature);

  player.waitForTip(poker::text("MALL", "BUY_SUCCESS"));
  EXPECT_THAT(player.tips(), Contains(poker::text("MALL", "PURCHASE_SUCCESS_MSG")));
  expectGained(kSmallest);
  EXPECT_THAT(unconsumed(), IsEmpty());
  // Joined, the two texts are empty only if both are. The product's key is not cleared with them.
  EXPECT_EQ(qv().state.getString("KEY_PURCHAS") + qv().state.getString("KEY_SIGNATURE"), "");
  EXPECT_EQ(qv().state.getString("KEY_SKU"), "chips_1");
}

TEST_F(BillingJourney, ACancelledFailedOrUnsupportedPurchaseSaysSo) {
  const auto tryToBuy = [&] { buy("chips_1"); };
  openShop();
  phone.script().purchase = platform::Answer::Cancel;
  expectTipAfter(tryToBuy, "MALL", "PURCHASE_CANCELED_MSG");
  phone.script().purchase = platform::Answer::Fail;
  expectTipAfter(tryToBuy, "MALL", "PURCHASE_FAILED_MSG");

  // Assigning the whole script also puts the purchase's answer back to its default, so the failure
  // below comes from the missing billing and not from the Fail set above.
  phone.script() = {.billingSupported = false};
  restart();
  openShop();
  expectTipAfter(tryToBuy, "MALL", "PURCHASE_FAILED_MSG");
  EXPECT_THAT(phone.nativeCalls().callsOf("makePurchase"), IsEmpty());
  EXPECT_THAT(calls("Pay-checkOut"), IsEmpty());
}

TEST_F(BillingJourney, EachReceiptWaitsForItsOwnConfirmation) {
  openShop();
  // Holds back only the first check, that of chips_1. The refusal set after it meets chips_2,
  // whose receipt therefore stays when the late confirmation of chips_1 arrives.
  server.web.faults["Pay-checkOut"] = {.delay = 3s, .times = 1};
  buy("chips_1");
  refuse("Pay-checkOut", 1);
  buy("chips_2");
  EXPECT_THAT(storedProducts(), ElementsAre("chips_1", "chips_2"));

  player.wait(3s);
  EXPECT_THAT(phone.nativeCalls().textsOf("consume"), ElementsAre("chips_1"));
  EXPECT_THAT(storedProducts(), ElementsAre("chips_2"));

  server.web.faults.clear();
  // A new purchase also sends the receipt left from chips_2. The total is then two of chips_1 and
  // one of chips_2.
  buy("chips_1");
  expectGained(2 * kSmallest + kSecond);
  EXPECT_THAT(storedProducts(), IsEmpty());
  EXPECT_THAT(unconsumed(), IsEmpty());
}

TEST_F(BillingJourney, AReceiptUnderTheSingleKeysIsSentBeforeTheNextPurchase) {
  qv().state.putString("KEY_PURCHAS", "paid earlier");
  qv().state.putString("KEY_SIGNATURE", "a+b c");
  qv().state.putString("KEY_SKU", "chips_5");
  // Refusal 2 settles a receipt: both products are consumed although the server refused them.
  // Refusal 1, used in other tests, leaves the receipt and the purchase in place.
  refuse("Pay-checkOut", 2);
  openShop();
  buy("chips_1");
  // The signature is escaped for the request: "+" becomes %2B and the blank becomes "+". There is
  // no fgid in this market.
  EXPECT_EQ(calls("Pay-checkOut").at(0),
            (Json{{"purchase", "cGFpZCBlYXJsaWVy"}, {"signature", "a%2Bb+c"}, {"gid", account().gid}}));
  EXPECT_THAT(phone.nativeCalls().textsOf("consume"), ElementsAre("chips_5", "chips_1"));
}

TEST_F(BillingJourney, AnOldReceiptsConfirmationLeavesANewerPurchaseOfTheProductInTheStore) {
  // Consumed, but the app was killed before it heard so.
  app::ReceiptStore(qv().state).keep({"chips_1", "paid earlier", "signed"});
  // Applies once, to the old receipt, which is sent first. Its settling answer arrives three
  // seconds later, when the new purchase of the same product is already in the store.
  server.web.faults["Pay-checkOut"] = {.reply = sandbox::Reply::refusal(2), .delay = 3s, .times = 1};
  qv().purchases.makePurchase(app::PurchaseManager::CHECKOUT, "chips_1", "order");
  while (calls("Pay-checkOut").empty()) phone.step();
  // The old receipt's request is on its way by now, so this refusal falls to the new purchase and
  // keeps it unsettled.
  refuse("Pay-checkOut", 1);
  player.wait(4s);
  EXPECT_THAT(phone.nativeCalls().textsOf("consume"), IsEmpty());
  ASSERT_THAT(unconsumed(), SizeIs(1));
  // The old receipt is gone and the one left is that of the purchase still in the store, told
  // apart by its JSON since both name the same product.
  EXPECT_THAT(app::ReceiptStore(qv().state).all(),
              ElementsAre(testing::Field(&app::Receipt::originalJson, unconsumed()[0].encode())));
}

// Consumed, but the app was killed before it heard so: the next confirmation finds nothing in the store.
TEST_F(BillingJourney, AReceiptWhosePurchaseIsNoLongerInTheStoreIsForgotten) {
  app::ReceiptStore(qv().state).keep({"chips_5", "paid earlier", "signed"});
  refuse("Pay-checkOut", 2);
  openShop();
  buy("chips_1");
  EXPECT_THAT(phone.nativeCalls().textsOf("consume"), ElementsAre("chips_5", "chips_1"));
  EXPECT_THAT(storedProducts(), IsEmpty());
}

TEST_F(IosJourney, APurchaseIsFinishedOnlyOnceItsReceiptIsBooked) {
  // A refusal leaves the transaction open, so that it can be compared with the receipt that was
  // sent.
  refuse("Pay-iap", 1);
  openShop();
  buy("chips_1");
  const int gid = account().gid;
  EXPECT_THAT(calls("Pay-getMode"), ElementsAre(Json{{"type", 2}, {"pid", 2}}));
  EXPECT_THAT(calls("Pay-createOrder"), ElementsAre(Json{{"mode", 17}, {"id", "chips_1"}, {"gid", gid}, {"type", 2}}));
  ASSERT_THAT(unconsumed(), SizeIs(1));
  EXPECT_THAT(
      calls("Pay-iap"),
      ElementsAre(Json{{"receipt", base::toBase64(unconsumed()[0].encode())}, {"id", "chips_1"}, {"gid", gid}}));

  // The next shop has it offered again, although the shop that sold it has gone.
  server.web.faults.clear();
  player.tap("popup.close");
  openShop();
  expectGained(kSmallest);
  EXPECT_THAT(unconsumed(), IsEmpty());
}

TEST_F(IosJourney, ALateReplyDoesNotFinishANewerTransaction) {
  openShop();
  server.web.faults["Pay-iap"].delay = 3s;
  buy("chips_1");
  // The request for chips_1 is already waiting out its delay, so this refusal meets chips_2 alone.
  refuse("Pay-iap", 1);
  buy("chips_2");
  player.wait(3s);

  server.web.faults.clear();
  restart();
  openShop();
  // Reached only if the late reply for chips_1 left chips_2 open: a finished transaction would not
  // be offered again after the restart.
  expectGained(kSmallest + kSecond);
  EXPECT_THAT(unconsumed(), IsEmpty());
}

// The store turns to the newer transaction before it reports it, and the reply may fall in between.
TEST_F(IosJourney, AReplyDoesNotFinishATransactionThatIsNotReportedYet) {
  // Each round starts the second purchase one frame later than the round before, so that the
  // delayed reply for the first falls at different points of it.
  for (int frames = 0; frames < 10; ++frames) {
    SCOPED_TRACE(frames);
    server.web.faults["Pay-iap"] = {.delay = 0.1s};
    const std::size_t sent = calls("Pay-iap").size();
    qv().purchases.ios.buy("chips_1");
    while (calls("Pay-iap").size() == sent) phone.step();
    refuse("Pay-iap", 1);
    for (int frame = 0; frame < frames; ++frame) phone.step();
    qv().purchases.ios.buy("chips_2");
    player.wait(0.5s);
    // Each round leaves its refused chips_2 open, so there is one after the first round and ten
    // after the last. A smaller count means that a reply for chips_1 finished the wrong
    // transaction.
    EXPECT_EQ(std::ranges::count(unconsumed(), Json("chips_2"), [](const Json& each) { return each["productId"]; }),
              frames + 1);
  }
}

class InterruptedJourney : public ShopJourney, public testing::WithParamInterface<DeviceKind> {
 protected:
  InterruptedJourney() : ShopJourney({.device = GetParam()}) {}
};

// Each step of a purchase takes a frame, so a kill after every number of frames meets them all.
TEST_P(InterruptedJourney, APaidPurchaseArrivesOnceWhereverTheAppIsKilled) {
  constexpr int kFramesOfAPurchase = 6;
  const auto killWhileBuying = [&](int frames) {
    SCOPED_TRACE(frames);
    openShop();
    // The button is waited for and located before the press, so the frames counted below begin
    // with the tap itself.
    player.press(player.reach(player.waitFor("goods.chips_1.buy")).value());
    player.release();
    for (int frame = 0; frame < frames; ++frame) phone.step();
    // Cleared before the restart, so that the new start can deliver what the fault held up.
    server.web.faults.clear();
    restart();
    // Compared with the charges made so far: a kill before the store charged adds nothing to
    // either side, and a later one must add exactly one credit.
    expectGained(timesPaid() * kSmallest);
    EXPECT_THAT(unconsumed(), IsEmpty());
  };
  for (int frames = 0; frames <= kFramesOfAPurchase; ++frames) killWhileBuying(frames);
  // Seven kills, after 0 to 6 frames, must include at least five charged purchases; otherwise most
  // of them came too early to test anything.
  EXPECT_GE(timesPaid(), kFramesOfAPurchase - 1);

  // The receipt never reaches the server; the server's answer never reaches the phone.
  for (const sandbox::WebFault& fault : {sandbox::WebFault{.error = 7}, sandbox::WebFault{.silent = true}}) {
    // Set for both calls, because Android checks its receipts with one and iOS with the other.
    server.web.faults["Pay-checkOut"] = server.web.faults["Pay-iap"] = fault;
    killWhileBuying(kFramesOfAPurchase);
  }
}

// The store consumes by product, so an old receipt's confirmation during the next purchase could take the new
// purchase out of the store before the server has booked it, and a kill then would lose it.
TEST_F(BillingJourney, AnOldReceiptConfirmedDuringAPurchaseTakesNothingFromIt) {
  for (int frames = 0; frames <= 6; ++frames) {
    SCOPED_TRACE(frames);
    app::ReceiptStore(qv().state).keep({"chips_1", "paid earlier", "signed"});
    // Used up by one call, which lets the new purchase's own check be booked normally.
    server.web.faults["Pay-checkOut"] = {.reply = sandbox::Reply::refusal(2), .times = 1};
    openShop();
    player.press(player.reach(player.waitFor("goods.chips_1.buy")).value());
    player.release();
    for (int frame = 0; frame < frames; ++frame) phone.step();
    restart();
    expectGained(timesPaid() * kSmallest);
    EXPECT_THAT(unconsumed(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(, InterruptedJourney, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) { return info.param == DeviceKind::Ios ? "ios" : "android"; });

}  // namespace
}  // namespace shop
