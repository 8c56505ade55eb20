/*
 * Alternates calm with spells of trouble, by the phone's virtual clock. When a change is due,
 * update either ends the running spell or picks one at random, whose start method sets faults on
 * the servers or the phone, or sends something at once. Faults are cleared in calmFor alone, and a
 * calm follows each spell, so two spells never mix. The commands and web calls seen so far decide
 * what some spells can hit. News for the next launch is drawn apart from the spells.
 */
#include "support/soak/Weather.h"

#include "app/Const.h"
#include "sandbox/web/Patches.h"
#include "support/app/World.h"
#include "support/soak/OddText.h"

namespace soak {
namespace {

using Connect = sandbox::GameFaults::Connect;
using platform::Answer;

constexpr base::Seconds kShortestSpell = 3s, kLongestSpell = 45s, kLongestCalm = 200s;
constexpr base::Seconds kLongestPacketDelay = 3s, kLongestWebDelay = 15s;
// What was delayed in a spell still arrives after it.
constexpr base::Seconds kAftermath = kLongestWebDelay;
constexpr int kLargestPiece = 40;
constexpr double kShareOfCommands = 0.25, kChanceOfNews = 0.2;
constexpr int kCannotConnect = 7, kServerError = 500;
constexpr Answer kAnswers[] = {Answer::Accept, Answer::Cancel, Answer::Fail};

}  // namespace

// Whatever holds packets up may cost heartbeats, and so the connection.
const Weather::Spell Weather::kSpells[] = {
    {"delayed-packets", true, &Weather::delayPackets},
    {"split-packets", true, &Weather::splitPackets},
    {"joined-packets", true, &Weather::joinPackets},
    {"repeated-packets", false, &Weather::repeatPackets},
    {"lost-packets", true, &Weather::losePackets},
    {"silent-game-server", true, &Weather::silenceGameServer},
    {"dropped-connection", true, &Weather::dropConnection},
    {"delayed-web", true, &Weather::delayWeb},
    {"broken-web", true, &Weather::breakWeb},
    {"offline", true, &Weather::goOffline},
    {"server-messages", false, &Weather::sendMessages},
    {"sign-in-elsewhere", true, &Weather::signInElsewhere},
    {"unwilling-phone", false, &Weather::upsetPhone},
};

Weather::Weather(support::World& world, std::uint64_t seed) : world_(world), random_(seed) {
  // No spell is running yet, so this only sets the time of the first one, at most 200 s away.
  calmFor(kLongestCalm * random_.uniform());
}

std::string_view Weather::update() {
  const base::Seconds now = world_.ports.clock.now();
  if (now < nextChange_) return {};
  if (spell_) {
    // The end of a spell gives no name, so the caller hears only of beginnings.
    calmFor(kLongestCalm * random_.uniform());
    return {};
  }
  spell_ = &random_.pick(kSpells);
  (this->*spell_->start)();
  // A draw of 0.5 makes a spell of 3 + 42 * 0.5 = 24 s. A spell that acts only at its start still
  // takes up its time.
  nextChange_ = now + kShortestSpell + (kLongestSpell - kShortestSpell) * random_.uniform();
  return spell_->name;
}

void Weather::calmFor(base::Seconds span) {
  const base::Seconds now = world_.ports.clock.now();
  // This replaces the time that was set before, so it can shorten a calm as well as lengthen it.
  nextChange_ = now + span;
  const Spell* ended = std::exchange(spell_, nullptr);
  if (!ended) return;
  // If such a spell ends at 100 s, losesNews stays true until 115 s, as a web reply may be that
  // late.
  if (ended->losesNews) lossesEnd_ = now + kAftermath;
  world_.server.game.faults = {};
  world_.server.web.faults.clear();
  // A fresh script undoes both goOffline and upsetPhone.
  world_.script() = {};
}

bool Weather::losesNews() const { return (spell_ && spell_->losesNews) || world_.ports.clock.now() < lossesEnd_; }

void Weather::delayPackets() { world_.server.game.faults.delay = kLongestPacketDelay * random_.uniform(); }

void Weather::splitPackets() { world_.server.game.faults.split = random_.between(1, kLargestPiece); }

void Weather::joinPackets() { world_.server.game.faults.held = true; }

// Half the time every command heard so far is repeated, and otherwise about a quarter of them.
// Before the first packet is heard there is nothing to repeat or lose.
void Weather::repeatPackets() { world_.server.game.faults.repeated = random_.chance(0.5) ? commands_ : someCommands(); }

void Weather::losePackets() { world_.server.game.faults.lost = someCommands(); }

void Weather::silenceGameServer() { world_.server.game.faults.silent = true; }

void Weather::dropConnection() {
  constexpr Connect kThen[] = {Connect::accept, Connect::refuse, Connect::ignore};
  // The answer to new connections is set before the old ones drop, so that the first attempt to
  // reconnect already meets it.
  world_.server.game.faults.connect = random_.pick(kThen);
  world_.server.game.dropAll();
}

void Weather::delayWeb() {
  for (const std::string& name : webCalls()) {
    // Two factors favour short delays: the mean is near 15 / 4 = 3.75 s, while the limit stays 15
    // s.
    world_.server.web.faults[name].delay = kLongestWebDelay * random_.uniform() * random_.uniform();
  }
}

void Weather::breakWeb() {
  // The empty first kind is no fault, so about one call in five still works in this spell.
  const sandbox::WebFault kinds[] = {
      {}, {.silent = true}, {.status = kServerError}, {.body = "<html>"}, {.reply = sandbox::Reply::refusal(-1)}};
  for (const std::string& name : webCalls()) world_.server.web.faults[name] = random_.pick(kinds);
}

void Weather::goOffline() {
  world_.script().online = false;
  for (const std::string& name : webCalls()) world_.server.web.faults[name].error = kCannotConnect;
  world_.server.game.faults.connect = Connect::refuse;
  // Refusing new connections leaves the open ones alone, so they are cut here.
  world_.server.game.dropAll();
}

void Weather::upsetPhone() {
  platform::PhoneScript& script = world_.script();
  for (Answer* answer : {&script.socialLogin, &script.sharing, &script.picking, &script.video, &script.purchase}) {
    *answer = random_.pick(kAnswers);
  }
  script.billingSupported = random_.chance(0.5);
  if (random_.chance(0.5)) script.storagePermission = platform::Permission::Refused;
}

void Weather::sendMessages() {
  using enum protocol::PhpType;
  for (const auto type : {taskNews, purchaseDelivered, hallNews, chipsFromFriend, purchaseRefused, feedbackAnswered}) {
    // Each type has its own draw, so a spell may send all of them or none.
    if (random_.chance(0.5)) world_.server.game.notifyAll(type, base::Json::object());
  }
}

void Weather::signInElsewhere() {
  for (const sandbox::Account* account : world_.server.accounts.players()) {
    world_.server.game.send(account->uid, protocol::LandFall{});
  }
  // The drop comes last, since the message needs the connection to travel on.
  world_.server.game.dropAll();
}

void Weather::prepareLaunch() {
  // Starting from an empty object keeps the news of an earlier launch from coming again.
  base::Json& news = world_.server.options.bootstrap = base::Json::object();
  if (random_.chance(kChanceOfNews)) news.set("ad", oddText(random_));
  if (random_.chance(kChanceOfNews)) news.merge({{"version", "99.0.0"}, {"must", 0}, {"tips", oddText(random_)}});
  if (!random_.chance(kChanceOfNews)) return;
  const std::string version = app::Const().version, number = std::to_string(++patches_);
  sandbox::publishPatch(world_.server.web, version, version + "." + number, {{"res/", "patch.txt", number}});
}

std::set<int> Weather::someCommands() {
  std::set<int> some;
  for (const int command : commands_) {
    if (random_.chance(kShareOfCommands)) some.insert(command);
  }
  return some;
}

// Reads only the log entries added since the last call, so the log must never shrink. A call that
// the app has not yet made is unknown here and gets no fault. The set keeps each name once and in
// order, so the same seed deals the same faults to the same calls.
const std::set<std::string>& Weather::webCalls() {
  const auto& log = world_.server.web.log();
  for (; webCallsRead_ < log.size(); ++webCallsRead_) webCalls_.insert(log[webCallsRead_].name);
  return webCalls_;
}

}  // namespace soak
