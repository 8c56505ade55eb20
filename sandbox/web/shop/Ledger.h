#pragma once

#include <optional>
#include <string>

#include "sandbox/web/shop/Products.h"

namespace sandbox {
class Sandbox;
}

// Orders, and the payments that are booked for them. Both are saved with the accounts.
namespace sandbox::shop {

struct Order {
  Account& buyer;
  const Product& product;
};

std::string placeOrder(Sandbox& sandbox, const Order& order);
std::optional<Order> findOrder(Sandbox& sandbox, const std::string& orderId);

bool isBooked(const Sandbox& sandbox, const std::string& paymentId);
// Delivers and tells the buyer. False, and nothing happens, for a payment that is booked already.
bool book(Sandbox& sandbox, const std::string& paymentId, const Order& order);

// How many payments have been booked for the account.
int paymentsOf(const Sandbox& sandbox, const Account& account);
// Newest first.
base::Json purchasesOf(const Account& account, int type);
// Whether the first-purchase package has been delivered to the account, which ends its offer: the client hears of it
// by that delivery's origin alone, so another pack leaves the offer as it was.
bool hasBoughtFirstPurchase(const Account& account);

}  // namespace sandbox::shop
