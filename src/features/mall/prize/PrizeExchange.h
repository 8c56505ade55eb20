#pragma once

#include "app/Routes.h"
#include "app/net/WebApi.h"

// The one request that turns a price or a won prize into goods.
namespace mall {

// With its spinner and the tips of every failure. What a success does is the caller's to add.
app::WebCall requestExchange(int goodsId, const base::Json& fields, std::string_view method);

// These open the prize's form and, once it is confirmed, send one exchange. They change no balance.
void orderPhoneCard(const app::PhoneCardPrize& prize);
void orderDelivery(const app::AddressPrize& prize);

}  // namespace mall
