#include "protocol/messages/Gaple.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/messages/SmallSlot.h"
#include "protocol/tables/Layouts.h"

namespace protocol {

const CommandTable& GAPLE_SOCKET_PROTOCOL() {
  using namespace gaple;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<CancelAutoPlay>(),
          entry<FreshMoney>(),
          entry<smallslot::GetConfig>(),
          entry<Play>(),
          entry<Pass>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(),
          entry<SatDown>(),
          entry<ChangeTableReply>(SVR_GAPLE_CHANGE_TABLE, kChangeTableInFull),
          entry<Tipped>(SVR_TEXAS_DEALER_FEE, kTippedInFull),
          entry<ReadyTime>(),
          entry<AutoPlay>(),
          entry<smallslot::BuyReply>(),
          entry<smallslot::Config>(),
          entry<FreshMoneyReply>(),
          entry<LoginReply>(),
          entry<Start>(),
          entry<DealerTurn>(),
          entry<Turn>(),
          entry<PlayReply>(),
          entry<Played>(),
          entry<PassReply>(),
          entry<PassPaid>(),
          entry<ShowCards>(),
          entry<Result>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
