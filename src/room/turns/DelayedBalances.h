#pragma once

#include <cstdint>
#include <map>

#include "core/SchedulerPool.h"

namespace protocol {
class Packet;
}

namespace room {

class Seats;

// Balances that the seats show only when the chips have finished flying. One that newer news has overtaken is dropped.
class DelayedBalances {
 public:
  explicit DelayedBalances(Seats& seats) : seats_(seats) {}

  void showAfter(base::Seconds delay, int uid, std::int64_t amount);
  // To be told of every packet before it is handled.
  void dropThoseOvertakenBy(const protocol::Packet& packet);
  void drop(int uid) { waiting_.erase(uid); }
  void clear() { waiting_.clear(); }

 private:
  Seats& seats_;
  std::map<int, poker::SchedulerPool> waiting_;  // by uid
};

}  // namespace room
