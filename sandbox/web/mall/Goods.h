#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sandbox/Account.h"

// What the points mall and the gold mall have on their shelves.
namespace sandbox::mall {

enum Kind { kOrdinary = 0, kChips = 1, kPhoneCard = 2, kDelivered = 3, kDisplayOnly = 6 };  // `cid`
enum Way { kPlain = 0, kSentToPhone = 1, kNumberOnly = 2 };

struct Goods {
  // The operators known in the market, one digit for each code: only the Thai ones are, so a top-up elsewhere names
  // none and is sent to the number alone.
  std::string_view operatorsIn(Market market) const;
  Way wayIn(Market market) const;
  // Whether a top-up may go through that operator; 0 where the market knows none.
  bool takes(int telco, Market market) const;
  // Chips name their amount as the client writes it.
  std::string nameIn(Market market) const;

  int id;
  Kind cid;
  Wording name;
  const char* picture;
  std::int64_t price;
  int stock = 0;
  std::int64_t chips = 0;
  int loudspeakers = 0;
  Way way = kPlain;
  const char* operators = "";  // the Thai operators, one digit for each code
};

// `method` is "point" or "gold"; any other has no goods.
std::span<const Goods> goodsOf(std::string_view method);
base::Json catalogue(std::string_view method, Market market);

}  // namespace sandbox::mall
