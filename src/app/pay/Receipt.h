#pragma once

#include <string>

#include "base/Json.h"

namespace app {

// The phone store's proof of one purchase.
struct Receipt {
  static Receipt from(const base::Json& record) {
    return {record["sku"].asString(), record["originalJson"].asString(), record["signature"].asString()};
  }
  base::Json toRecord() const { return {{"sku", sku}, {"originalJson", originalJson}, {"signature", signature}}; }
  bool operator==(const Receipt&) const = default;

  std::string sku, originalJson, signature;
};

// Whether the server has booked a receipt, with this request (0) or with an earlier one (2).
inline bool isSettled(const base::Json& reply) {
  const int ret = reply["ret"].asInt(-1);
  return ret == 0 || ret == 2;
}

}  // namespace app
