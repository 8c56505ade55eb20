#pragma once

#include <set>
#include <string>

#include "base/Random.h"

namespace support {
class FakeHttp;
}

namespace hostile {

// Hands out picture addresses for other players, most of them hostile, and fails when the client fetches one that
// it should have refused, or a public one without having the transport refuse a socket to a private address.
class AddressWatch {
 public:
  explicit AddressWatch(const support::FakeHttp& http) : http_(http) {}

  // Names this machine or a private network in one of the resolver's spellings, hides a host in a user part, leaves
  // the image host from a bare icon, or is an ordinary public address.
  std::string plant(base::Random& random);
  // Looks at what has been asked for since; throws a Finding.
  void look();

 private:
  const support::FakeHttp& http_;
  std::set<std::string> refused_, bare_, ordinary_;  // of those planted
  std::size_t seen_ = 0;
};

}  // namespace hostile
