// Loudspeakers: a prop that buys one line to every player.
#include "base/Text.h"
#include "base/Utf8.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/Log.h"

namespace sandbox {
namespace {

using base::Json;

// Three web handlers share two stores: the props each account holds, in its extra under "props",
// and the broadcast log in the shared data under "broadcasts". Sending takes one loudspeaker from
// the first, tells the players through the game and adds the line to the second, which the log
// handler reads back.
constexpr const char* kLoudspeaker = "1000";
constexpr std::size_t kLongestText = 50, kLogLength = 20;
constexpr int kNoneLeft = 1, kBadText = 2;

constexpr Wording kSystem{"ระบบ", "Sistem", "System"};
constexpr Wording kWelcome{"ยินดีต้อนรับสู่ Parlor! ขอให้สนุกและสุภาพต่อกัน", "Selamat datang di Parlor! Bermainlah dengan sopan.",
                           "Welcome to Parlor! Have fun, and be kind to each other."};

Reply countProps(const Call& call) {
  Json counts = Json::object();
  for (const Json& id : call.param["propsId"].items()) {
    counts.set(id.asString(), call.account.extra["props"][id.asString()].asInt());
  }
  return counts;
}

// The newest line comes first.
Reply sendLog(const Call& call) {
  const Market market = call.account.market();
  // This is a copy, so the greeting pushed below closes the reader's list in the reader's language
  // and is not stored in the shared log.
  Json log = call.sandbox.accounts.shared["broadcasts"];
  return log.push({{"name", kSystem.in(market)}, {"text", kWelcome.in(market)}});
}

void record(Json& shared, Json line) {
  shared.set("broadcasts", withNewest(shared["broadcasts"], std::move(line), kLogLength));
}

Reply send(const Call& call) {
  Account& account = call.account;
  const std::string text = call.param["text"].asString();
  const int count = account.extra["props"][kLoudspeaker].asInt();
  if (count <= 0) return Reply::refusal(kNoneLeft);
  // Blankness is judged on the trimmed text but length on the text as sent, so 48 letters with
  // three spaces around them count 51 and are refused.
  if (base::trim(text).empty() || base::utf8::length(text) > kLongestText) return Reply::refusal(kBadText);
  // The prop is taken only after both checks, so a refusal costs nothing.
  account.extra.merge({{"props", Json{{kLoudspeaker, count - 1}}}});

  Json sender{{"uid", account.uid}, {"name", account.name}};
  call.sandbox.game.notifyAll(protocol::PhpType::broadcast, {{"playerSay", Json::array({text})}, {"ext", sender}});
  record(call.sandbox.accounts.shared, sender.set("text", text));
  return {};
}

}  // namespace

void addLoudspeaker(Sandbox& sandbox) {
  sandbox.web.on("User-propsNum", countProps);
  sandbox.web.on("Broadcast-sendLog", sendLog);
  sandbox.web.on("Broadcast-send", send);
}

}  // namespace sandbox
