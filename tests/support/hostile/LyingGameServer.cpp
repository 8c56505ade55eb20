#include "support/hostile/LyingGameServer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/GameCatalogue.h"
#include "app/MyApp.h"
#include "app/player/PlayerManager.h"

namespace hostile {
namespace {

using namespace protocol;

constexpr double kAltering[] = {0, 0.15, 0.5}, kInventing[] = {0.03, 0.3, 0.9}, kSharesOfFormats[] = {0.25, 0.5, 1};
// These end a stay, and what lies deep in a round takes a long stay to reach.
const std::type_info* const kFarewells[] = {&typeid(LandFall), &typeid(ServerLoginReply), &typeid(ExitReply),
                                            &typeid(ServerStop), &typeid(PlayerLeft)};
constexpr double kChanceOfFarewell = 0.05;

Frame frameOf(std::string_view bytes) { return FrameCutter().cut(bytes).value().at(0); }

}  // namespace

LyingGameServer::LyingGameServer(soak::WatchedPhone& phone, AddressWatch& addresses, std::uint64_t seed)
    : phone_(phone), random_(seed), forger_(phone.world.server.options.substitution, addresses, random_) {
  phone_.world.server.game.faults.tamper = [this](std::string& bytes, const Formats& formats) { pass(bytes, formats); };
}

LyingGameServer::~LyingGameServer() { phone_.world.server.game.faults.tamper = nullptr; }

void LyingGameServer::startLying() {
  temper_ = {random_.pick(kAltering), random_.pick(kInventing), random_.pick(kSharesOfFormats), random_.next()};
}

void LyingGameServer::onFrame() {
  if (!random_.chance(temper_.inventing)) return;
  const Formats& formats = qv().games.decodingTable(qv().app.name).SERVER_CONFIG;
  const Format& format = random_.pick(formats.entries());
  if (!forges(format)) return;
  const std::string bytes = forger_.invent(format);
  note("invented", bytes, formats);
  phone_.world.server.game.sendBytes(qv().player.getUid(), bytes);
}

void LyingGameServer::pass(std::string& bytes, const Formats& formats) {
  const Frame frame = frameOf(bytes);
  const auto format = std::ranges::find(formats.entries(), frame.cmd, &Format::cmd);
  if (format == formats.entries().end()) return;
  forger_.hear(*format, frame);
  if (!random_.chance(temper_.altering)) return;
  bytes = forger_.alter(*format, frame);
  note("altered", bytes, formats);
}

bool LyingGameServer::forges(const Format& format) {
  if (!base::Random(temper_.choiceOfFormats + format.cmd).chance(temper_.shareOfFormats)) return false;
  const bool isFarewell = std::ranges::any_of(kFarewells, [&](auto* type) { return *type == *format.type; });
  return !isFarewell || random_.chance(kChanceOfFarewell);
}

void LyingGameServer::note(std::string_view kind, const std::string& bytes, const Formats& formats) {
  // A forged packet that does not decode would prove nothing, and throws here.
  const Packet packet = formats.decode(frameOf(bytes), phone_.world.server.options.substitution).value();
  phone_.note(kind, fmt::format("{}/{:#06x}", qv().app.name, packet.cmd),
              phone_.onNote ? formats.describe(packet) : "");
}

}  // namespace hostile
