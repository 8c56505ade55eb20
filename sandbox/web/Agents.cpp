// Top-up agents' own cards. Every player may be one: whoever saves a card that is online heads the shop's list of
// agents (web/Shop.cpp).
#include "sandbox/Sandbox.h"

namespace sandbox {
namespace {

using base::Json;

constexpr int kOnline = 0, kOffline = 1;  // `online`
constexpr int kNoContact = 1;

Reply ownCard(const Call& call) {
  return call.account.extra.has("agent") ? call.account.extra["agent"] : Json{{"online", kOffline}};
}

Reply updateCard(const Call& call) {
  const Json& field = call.param["field"];
  if (field["wa"].asString().empty()) return Reply::refusal(kNoContact);
  call.account.extra.set("agent", {{"wa", field["wa"].asString()},
                                   {"bbm", field["bbm"].asString()},
                                   {"online", field["online"].asInt() == kOffline ? kOffline : kOnline}});
  return {};
}

}  // namespace

void addAgents(Sandbox& sandbox) {
  WebHost& web = sandbox.web;
  web.on("Agency-getMySelf", ownCard);
  web.on("Agency-update", updateCard);
  web.extend("Config-switchs", [](const Call&, Json& info) { info.set("agency", 1); });
}

}  // namespace sandbox
