#pragma once

#include <string>

namespace sandbox {
class Sandbox;
struct Request;
}  // namespace sandbox

namespace sandbox::shop {

inline constexpr const char* kPaymentPath = "/pay";

// Stands in for a payment provider's page: it shows the `order`, and delivers it when the form comes back with `pay`.
std::string paymentPage(Sandbox& sandbox, const Request& request);

}  // namespace sandbox::shop
