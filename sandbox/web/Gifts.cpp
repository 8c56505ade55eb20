// The gift catalogue, which also gives the pictures of the gifts on the seats.
#include "base/Digest.h"
#include "base/Text.h"
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

// A gift that players wear at the tables. Its id is its place in the list, from 1.
struct Gift {
  std::string_view method;  // what it is paid with
  std::int64_t price;
  int days;
};

constexpr Gift kGifts[] = {{"money", 500, 1},    {"money", 800, 1},   {"money", 1'000, 1},  {"money", 2'000, 3},
                           {"money", 3'000, 3},  {"money", 5'000, 3}, {"money", 10'000, 7}, {"money", 20'000, 7},
                           {"money", 50'000, 7}, {"point", 100, 7},   {"point", 300, 15},   {"point", 600, 30}};

Json catalogue() {
  Json gifts;
  int id = 0;
  for (const Gift& gift : kGifts) {
    ++id;
    gifts.set(base::toText(id), {{"giftid", id},
                                 {"img", base::fill("gift/%s.png", id)},
                                 {"buyShow", 1},
                                 {"sort", std::ssize(kGifts) - id},
                                 {"method", gift.method},
                                 {"num", gift.price},
                                 {"expire", gift.days}});
  }
  return gifts;
}

}  // namespace

void addGifts(Sandbox& sandbox) {
  sandbox.web.on("Gift-config", [](const Call&) { return catalogue(); });
  sandbox.web.extend("Config-load", [](const Call&, Json& info) {
    info.merge({{"version", Json{{"gift", base::md5Hex(catalogue().encode())}}}});
  });
}

}  // namespace sandbox
