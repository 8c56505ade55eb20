#include "support/hostile/LyingWebHost.h"

#include "support/hostile/OddValues.h"

namespace hostile {
namespace {

using base::Json;

constexpr double kShares[] = {0.2, 0.5, 0.9};
// A seldom made call is too good a chance to miss.
constexpr int kSureLies = 2;
// Most lies keep `ret` as it is, since the screens read no further after a refusal.
constexpr double kChanceOfNoJson = 0.03, kChanceOfOddEnvelope = 0.1;

}  // namespace

LyingWebHost::LyingWebHost(soak::WatchedPhone& phone, std::uint64_t seed) : phone_(phone), random_(seed) {
  phone_.world.server.web.tamper = [this](const std::string& name, std::string& body) { pass(name, body); };
}

LyingWebHost::~LyingWebHost() { phone_.world.server.web.tamper = nullptr; }

void LyingWebHost::startLying() { share_ = random_.pick(kShares); }

void LyingWebHost::pass(const std::string& name, std::string& body) {
  if (share_ == 0 || (lies_[name] >= kSureLies && !random_.chance(share_))) return;
  ++lies_[name];
  Json reply = Json::decode(body);
  if (random_.chance(kChanceOfNoJson)) {
    body = oddString(random_);
  } else if (random_.chance(kChanceOfOddEnvelope)) {
    body = distort(reply, random_).encode();
  } else {
    body = reply.set("info", distort(reply["info"], random_)).encode();
  }
  phone_.note("distorted", name, body);
}

}  // namespace hostile
