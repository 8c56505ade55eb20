/*
 * Builds the command table of the Dummy room from its own formats and those of SOCKET_PROTOCOL,
 * which serve as the base for both directions. Shared message types are kept and adapted by giving
 * an entry another command number, another layout or both, so that code handling them need not
 * know the game.
 */
#include "protocol/messages/Dummy.h"
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/messages/SmallSlot.h"
#include "protocol/tables/Layouts.h"

namespace protocol {
namespace {

// Runs the shared layout first and then adds the state, which therefore has to be the last field
// of the message.
constexpr auto kSatDownWithUserState = [](auto& io, auto& m) {
  m.fields(io);
  io("uState", m.state);
};

// Fills the same `time` as ReadyTime's own layout, under the name `countTime`.
constexpr auto kCountDown = [](auto& io, auto& m) { io("countTime", m.time, BYTE); };

constexpr auto kRelayedChat = [](auto& io, auto& m) {
  io("uid", m.uid).cut("message", m.message, dummy::kMostChatBytes);
};

}  // namespace

// The using directive makes names from `dummy` visible beside those of `protocol`. A name used
// here must not exist in both, or it becomes ambiguous.
const CommandTable& DUMMY_SOCKET_PROTOCOL() {
  using namespace dummy;
  static const Formats client(
      {
          entry<ChangeTable>(),
          entry<CancelAutoPlay>(CLI_DUMMY_CANCEL_AUTO),
          entry<smallslot::GetConfig>(),
          entry<Ready>(),
          entry<GetCard>(),
          entry<BuildCard>(),
          entry<SuitCard>(),
          entry<SaveCard>(),
          entry<FoldCard>(),
          entry<Knock>(),
          entry<OnceKnock>(),
      },
      SOCKET_PROTOCOL().CONFIG);
  // ExitReply and Chat are listed here under numbers that the base also has: ExitReply with its
  // full layout including `gold`, Chat with Dummy's own length limit.
  static const Formats server(
      {
          entry<ExitReply>(),
          entry<Chat>(Chat::kCommand, kRelayedChat),
          entry<ChangeTableReply>(),
          entry<SatDown>(SVR_DUMMY_BROADCAST_DOWN, kSatDownWithUserState),
          entry<SelfStood>(SVR_DUMMY_SELF_STAND, kSelfStoodOnSuccess),
          entry<ReadyTime>(SVR_DUMMY_COUNT_DOWN, kCountDown),
          entry<AutoPlay>(SVR_DUMMY_AUTO),
          entry<smallslot::BuyReply>(),
          entry<smallslot::Config>(),
          entry<LoginReply>(),
          entry<ReadyReply>(),
          entry<PlayerReady>(),
          entry<GameStart>(),
          entry<Turn>(),
          entry<Drew>(),
          entry<BuildCardReply>(),
          entry<Built>(),
          entry<SuitCardReply>(),
          entry<Melded>(),
          entry<LaidOff>(),
          entry<FoldCardReply>(),
          entry<Discarded>(),
          entry<OnceKnockReply>(),
          entry<Knocked>(),
          entry<FlowerCard>(),
          entry<WinTimes>(),
          entry<GameOver>(),
      },
      SOCKET_PROTOCOL().SERVER_CONFIG);
  static const CommandTable table{client, server};
  return table;
}

}  // namespace protocol
