#include "protocol/messages/Texas.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/messages/SmallSlot.h"
#include "protocol/tables/Layouts.h"

namespace protocol {
namespace {

constexpr auto kTippedWithStack = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("uid", m.uid)("curry", m.curry)("money", m.money)("tips", m.tips);
};

}  // namespace

const CommandTable& TEXAS_SOCKET_PROTOCOL() {
  using namespace texas;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<StandUp>(CLI_TEXAS_REQ_STAND),
          entry<Tip>(CLI_TEXAS_DEALER_FEE),
          entry<SendProp>(CLI_TEXAS_SEND_PRO),
          entry<FreshMoney>(),
          entry<smallslot::GetConfig>(),
          entry<betting::Action>(CLI_TEXAS_ACTION),
          entry<Buy>(),
          entry<EndShowCard>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(SVR_TEXAS_EXIT_ROOM, kExitWithStack),
          entry<ChangeTableReply>(),
          entry<SitReply>(SVR_TEXAS_SITDOWN, kSitWithStack),
          entry<SatDown>(SVR_TEXAS_BROADCAST_SIT_DOWN, kSatDownWithStack),
          entry<SelfStood>(SVR_TEXAS_STAND_UP_SELF, kStandReplyWithStack),
          entry<StoodUp>(SVR_TEXAS_STAND_UP, kStoodUpWithReason),
          entry<Tipped>(SVR_TEXAS_DEALER_FEE, kTippedWithStack),
          entry<SendPropReply>(SVR_TEXAS_SEND_PRO),
          entry<PropThrown>(SVR_TEXAS_PROP, kPropWithStack),
          entry<FreshMoneyReply>(),
          entry<smallslot::BuyReply>(),
          entry<smallslot::Config>(),
          entry<betting::Turn>(SVR_TEXAS_BROADCAST_BET),
          entry<betting::ActionReply>(SVR_TEXAS_ACTION),
          entry<betting::Acted>(SVR_TEXAS_BROADCAST_ACTION),
          entry<betting::RoundEnd>(SVR_TEXAS_BROADCAST_ROUND_END),
          entry<betting::PotsPaid>(SVR_TEXAS_RESULT),
          entry<LoginReply>(),
          entry<GameStart>(),
          entry<HoleCards>(),
          entry<Flop>(),
          entry<TurnCard>(),
          entry<RiverCard>(),
          entry<Showdown>(),
          entry<End>(),
          entry<BuyReply>(),
          entry<AutoBought>(),
          entry<EndShowCardReply>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
