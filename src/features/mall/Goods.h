#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Json.h"

namespace mall {

// An item of a mall's catalogue, with its stock.
struct Goods {
  // Any other `cid` is an ordinary item, which is exchanged at once.
  enum Kind { kUnlimited = 1, kPhoneCard = 2, kDelivered = 3, kDisplayOnly = 6 };

  // The most items of a catalogue that are offered: a mall offers a dozen items, and those listed beyond these are
  // left unread, so that no reply, whatever it lists, makes the mall build more.
  static constexpr std::size_t kMostRows = 64;

  // What a stock reply tells of the items, read once when it comes.
  struct Stock {
    static Stock from(const base::Json& info);
    bool hides(int id) const;

    base::Json counts;  // by id as text
    std::unordered_set<int> hidden;
  };

  // A catalogue's items without those that the stock hides, up to `kMostRows` of them.
  static std::vector<Goods> onOffer(const base::Json& list, const Stock& stock);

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
