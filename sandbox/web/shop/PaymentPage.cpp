/*
 * Builds the payment page and books the order when its form comes back. Showing and paying take
 * the same path: the order is looked up, booked if `pay` is filled, and then worded by whether it
 * is booked by now.
 */
#include "sandbox/web/shop/PaymentPage.h"

#include "base/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/shop/Ledger.h"

namespace sandbox::shop {
namespace {

constexpr std::string_view kPage = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Parlor sandbox payment</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #0d0722; color: #e6defa;
         font: 18px sans-serif; text-align: center }
  main { max-width: 26em; padding: 1em 2.5em; border: 3px solid #ffd152; border-radius: 20px; background: #2c1c5c }
  h1 { color: #ffd152 }
  button { padding: .6em 2em; border: 2px solid #ffd152; border-radius: 2em; background: #1c8f2a; color: white;
           font: bold 22px sans-serif; cursor: pointer }
</style>
<main>%s<p><small>This page is a stand-in for a payment service. No real money is involved.</small></p></main>
)";
constexpr std::string_view kUnknown = "<h1>Unknown order</h1>";
// The form names no action, so the browser posts it to the page's own address. The `order` in the
// query thus comes back together with `pay`.
constexpr std::string_view kOpen =
    R"(<h1>%s</h1><form method="post"><button name="pay" value="1">Pay %s</button></form>)";
// Uses only the first of the two values that contentOf() passes, the product's name.
constexpr std::string_view kPaid = "<h1>%s</h1><p>Paid and delivered. You can go back to the game.</p>";

// Nothing of the request is written into the page.
std::string contentOf(Sandbox& sandbox, const Request& request) {
  const std::string orderId = request.field("order");
  const auto order = findOrder(sandbox, orderId);
  if (!order) return std::string(kUnknown);
  // The order's id doubles as the payment's id, so sending the form again delivers nothing more
  // and shows the paid text.
  if (!request.field("pay").empty()) book(sandbox, orderId, *order);
  const Market market = order->buyer.market();
  return base::fill(isBooked(sandbox, orderId) ? kPaid : kOpen, nameOf(market, order->product),
                    priceText(market, order->product.dollars));
}

}  // namespace

std::string paymentPage(Sandbox& sandbox, const Request& request) {
  return base::fill(kPage, contentOf(sandbox, request));
}

}  // namespace sandbox::shop
