#include "protocol/messages/King.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/messages/Gaple.h"
#include "protocol/tables/Layouts.h"

namespace protocol {
namespace {

constexpr auto kSelfStoodWithoutMoney = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE)("seatId", m.seatId)("reason", m.reason);
};

}  // namespace

const CommandTable& KING_SOCKET_PROTOCOL() {
  using namespace king;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<CancelAutoPlay>(),
          entry<gaple::Play>(),
          entry<GetCard>(),
          entry<OutCard>(),
          entry<Pk>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  static const Formats server(
      {
          entry<ExitReply>(),
          entry<SatDown>(),
          entry<ChangeTableReply>(gaple::SVR_GAPLE_CHANGE_TABLE, kChangeTableInFull),
          entry<Tipped>(gaple::SVR_TEXAS_DEALER_FEE, kTippedInFull),
          entry<ReadyTime>(),
          entry<AutoPlay>(),
          entry<SelfStood>(gaple::SVR_TEXAS_STAND_UP, kSelfStoodWithoutMoney),
          entry<LoginReply>(),
          entry<Start>(),
          entry<Turn>(),
          entry<GetCardReply>(),
          entry<Drew>(),
          entry<OutCardReply>(),
          entry<Discarded>(),
          entry<CallPaid>(),
          entry<PkReply>(),
          entry<Result>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
