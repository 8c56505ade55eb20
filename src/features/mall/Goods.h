#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace mall {

// An item of a mall's catalogue, with its stock.
struct Goods {
  // Any other `cid` is an ordinary item, which is exchanged at once.
  enum Kind { kUnlimited = 1, kPhoneCard = 2, kDelivered = 3, kDisplayOnly = 6 };

  // The most items of a catalogue, and ids that its stock hides, that are read: a mall offers a dozen items, and those
  // listed beyond these are left unread, so that no reply, whatever it lists, makes the mall build more.
  static constexpr std::size_t kMostRows = 64;

  // A catalogue's first `kMostRows` items without those among the first `kMostRows` that the stock reply hides.
  static std::vector<Goods> onOffer(const base::Json& list, const base::Json& stockReply);

  bool showsCount() const { return cid != kUnlimited && remain > 0; }
  bool hasPrice() const { return cid != kDisplayOnly; }
  bool isSoldOut() const { return cid != kUnlimited && hasPrice() && remain <= 0; }

  int id = 0, cid = 0, way = 0;
  std::string name, icon;
  std::int64_t num = 0;  // the price
  std::int64_t remain = 0;
  base::Json telco;
};

}  // namespace mall
