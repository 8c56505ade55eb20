#include "protocol/messages/QiuQiu.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/tables/Layouts.h"

namespace protocol {
namespace {

constexpr auto kWithPlayingCards = [](auto& io, auto& m) { m.layout(io, qiuqiu::Deck::playingCards); };

}  // namespace

const CommandTable& QIUQIU_SOCKET_PROTOCOL() {
  using namespace qiuqiu;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<StandUp>(CLI_QIUQIU_REQ_STAND),
          entry<betting::Action>(CLI_QIUQIU_ACTION),
          entry<SwitchCard>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(SVR_QIUQIU_EXIT_ROOM, kExitWithStack),
          entry<ChangeTableReply>(),
          entry<SitReply>(SVR_QIUQIU_REQUEST_SEAT, kSitWithStack),
          entry<SatDown>(SVR_QIUQIU_BROADCAST_DOWN, kSatDownWithStack),
          entry<SelfStood>(SVR_QIUQIU_REQ_STAND, kStandReplyWithStack),
          entry<StoodUp>(SVR_QIUQIU_STAND_UP, kStoodUpWithReason),
          entry<Tipped>(SVR_QIUQIU_DEALER_FEE, kTippedInFull),
          entry<PropThrown>(SVR_QIUQIU_PROP, kPropWithStack),
          entry<betting::Turn>(SVR_QIUQIU_BROADCAST_BET),
          entry<betting::ActionReply>(SVR_QIUQIU_ACTION),
          entry<betting::Acted>(SVR_QIUQIU_BROADCAST_ACTION),
          entry<betting::RoundEnd>(SVR_QIUQIU_BROADCAST_ROUND_END),
          entry<betting::PotsPaid>(SVR_QIUQIU_DIVIDE_POOL),
          entry<LoginReply>(),
          entry<GameStart>(),
          entry<DealCard>(),
          entry<LastCard>(),
          entry<SwitchStart>(),
          entry<SwitchCardReply>(),
          entry<Switched>(),
          entry<Showdown>(),
          entry<End>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

const CommandTable& SANGONG_SOCKET_PROTOCOL() {
  using namespace qiuqiu;
  static const Formats client = QIUQIU_SOCKET_PROTOCOL().CONFIG;
  static const Formats server(
      {
          entry<LoginReply>(SVR_SANGONG_LOGIN_ROOM, kWithPlayingCards),
          entry<DealCard>(SVR_SANGONG_DEAL_CARD, kWithPlayingCards),
          entry<LastCard>(SVR_SANGONG_THIRD_CARD, kWithPlayingCards),
          entry<Showdown>(SVR_SANGONG_GAME_END_SHOW_CARD, kWithPlayingCards),
      },
      QIUQIU_SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
