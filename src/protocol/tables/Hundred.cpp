#include "protocol/messages/Hundred.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/tables/Layouts.h"

namespace protocol {
namespace {

constexpr auto kUidAlone = [](auto& io, auto& m) { io("uid", m.uid); };

constexpr auto kSelfStoodWithoutSeat = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE)("money", m.money)("reason", m.reason);
};

constexpr auto kTippedWithoutStack = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE)("uid", m.uid)("money", m.money)("tips", m.tips);
};

}  // namespace

const CommandTable& HUNDRED_SOCKET_PROTOCOL() {
  using namespace hundred;
  static const Formats client(
      {
          entry<banker::Grab>(CLI_HUNDRED_GRAB_BANKER),
          entry<banker::Quit>(CLI_HUNDRED_QUIT_BANKER, kUidAlone),
          entry<banker::GetQueue>(CLI_HUNDRED_BANKER_CANDIDATES),
          entry<Bet>(),
          entry<GetPotInfo>(),
          entry<GetPlayerList>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(),
          entry<SitReply>(SVR_HUNDRED_SITDOWN, kSitWithGold),
          entry<SatDown>(SVR_HUNDRED_BROADCAST_DOWN, kSatDownWithState),
          entry<SelfStood>(SVR_HUNDRED_STAND_UP, kSelfStoodWithoutSeat),
          entry<StoodUp>(SVR_HUNDRED_BROADCAST_UP, kStoodUpWithReason),
          entry<Tipped>(SVR_HUNDRED_DEALER_FEE, kTippedWithoutStack),
          entry<PropThrown>(SVR_HUNDRED_BROADCAST_PRO),
          entry<banker::GrabReply>(SVR_HUNDRED_GRAB_BANKER),
          entry<banker::QuitReply>(SVR_HUNDRED_QUIT_BANKER),
          entry<banker::Queue>(SVR_HUNDRED_BANKER_CANDIDATES),
          entry<banker::Changed>(SVR_HUNDRED_BROADCAST_BANKER),
          entry<LoginReply>(),
          entry<Start>(),
          entry<BetReply>(),
          entry<SeatedBet>(),
          entry<CrowdBet>(),
          entry<Outcome>(),
          entry<GameOver>(),
          entry<PotInfo>(),
          entry<PlayerList>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
