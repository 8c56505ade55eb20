#include "protocol/messages/PokDeng.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/tables/Layouts.h"

namespace protocol {

const CommandTable& POKDENG_SOCKET_PROTOCOL() {
  using namespace pokdeng;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<StandUp>(CLI_POKDENG_REQ_STAND),
          entry<banker::Grab>(),
          entry<banker::Quit>(),
          entry<banker::GetQueue>(),
          entry<Bet>(),
          entry<Oper>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(),
          entry<ChangeTableReply>(),
          entry<SitReply>(SVR_POKDENG_SEAT_RESPONSE, kSitWithGold),
          entry<SatDown>(),
          entry<SelfStood>(SVR_POKDENG_SELF_STAND, kSelfStoodOnSuccess),
          entry<banker::GrabReply>(),
          entry<banker::QuitReply>(),
          entry<banker::Queue>(),
          entry<banker::Changed>(),
          entry<LoginReply>(),
          entry<Start>(),
          entry<BetReply>(),
          entry<OtherBet>(),
          entry<HandCard>(),
          entry<Turn>(),
          entry<OperReply>(),
          entry<OtherOper>(),
          entry<ShowCards>(),
          entry<GameOver>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
