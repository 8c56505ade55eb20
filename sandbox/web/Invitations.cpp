// Invitations to a table. They reach the players who are online; bots are listed too, and never come.
#include "sandbox/Sandbox.h"
#include "sandbox/game/Table.h"

namespace sandbox {
namespace {

using base::Json;

constexpr std::size_t kMostCandidates = 11;
constexpr int kNotAtThatTable = 1;
constexpr Wording kMessage{"ชวนคุณมาเล่นที่โต๊ะด้วยกัน", "Mengajakmu main di mejanya", "Invites you to their table"};

Json cardOf(const Sandbox& sandbox, const Account& account) {
  return {{"uid", account.uid},
          {"name", account.name},
          {"icon", sandbox.iconOf(account)},
          {"lid", account.lid},
          {"gender", account.gender}};
}

Reply candidates(const Call& call) {
  Sandbox& sandbox = call.sandbox;
  Json list = Json::array();
  for (const auto& group : {sandbox.accounts.players(), sandbox.accounts.bots(call.account.market())}) {
    for (const Account* other : group) {
      const bool present = other->isBot() || sandbox.game.isOnline(other->uid);
      if (!present || other == &call.account || sandbox.tables.of(other->uid)) continue;
      if (list.size() == kMostCandidates) return list;
      list.push(cardOf(sandbox, *other).set("money", other->money).set("gold", other->gold));
    }
  }
  return list;
}

Reply invite(const Call& call) {
  Sandbox& sandbox = call.sandbox;
  const Table* table = sandbox.tables.of(call.account.uid);
  if (!table || table->tid() != call.param["tid"].asInt()) return Reply::refusal(kNotAtThatTable);
  Json invitation = cardOf(sandbox, call.account);
  invitation.merge({{"tid", table->tid()}, {"gameid", table->gameId()}, {"level", table->level().level}});
  for (const Json& uid : call.param["fids"].items()) {
    const Account* guest = sandbox.accounts.find(uid.asInt());
    if (!guest) continue;
    sandbox.game.notify(guest->uid, protocol::PhpType::invitation, invitation.set("msg", kMessage.in(guest->market())));
  }
  return {};
}

}  // namespace

void addInvitations(Sandbox& sandbox) {
  sandbox.web.on("Goldroom-getPushPeople", candidates);
  sandbox.web.on("Goldroom-push", invite);
}

}  // namespace sandbox
