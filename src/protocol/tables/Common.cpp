/*
 * Builds the command tables that the dice rooms and the hall use to match command numbers with
 * message formats. Each table pairs the formats a client sends with those a server sends. An entry
 * normally uses the message's own number and `fields`; the lambdas here replace `fields` where the
 * dice layout differs or where relayed text needs a limit. The hall reuses the client formats of
 * the dice table but has its own, shorter list of server formats.
 */
#include "protocol/Format.h"
#include "protocol/Tables.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Dice.h"
#include "protocol/messages/Slot.h"
#include "protocol/messages/SmallSlot.h"

namespace protocol {
namespace {

// ExitReply's own `fields` would go on to `gold`, which is not part of this layout. `gold` and
// `curry` stay 0.
constexpr auto kDiceExit = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("money", m.money);
};

// The same order as SatDown's `fields`, but without `gold` between `money` and `userinfo`.
constexpr auto kDiceSatDown = [](auto& io, auto& m) {
  io("uid", m.uid)("seatId", m.seatId)("money", m.money)
      .whole("userinfo", m.userinfo, kMostUserInfoBytes)("gameinfo", m.gameinfo);
};

// As the server relays them, what another player wrote, of which the client reads only so much.
constexpr auto kRelayedFace = [](auto& io, auto& m) { io("uid", m.uid).cut("info", m.info, Face::kMostInfoBytes); };
// Uses `whole` where the face uses `cut`, because `msg` is JSON and a shortened text would no
// longer parse. The limit is 16384 bytes.
constexpr auto kRelayedBroadcast = [](auto& io, auto& m) {
  io("uid", m.uid).whole("msg", m.msg, CommonBroadcast::kMostMsgBytes);
};

}  // namespace

// The lists are local statics: they are built once, on the first call, and the returned reference
// stays valid afterwards.
const CommandTable& SOCKET_PROTOCOL() {
  static const Formats client({
      entry<HeartBeat>(),       entry<ServerLogin>(),    entry<GetTable>(),
      entry<Follow>(),          entry<slot::Buy>(),      entry<slot::PickMe>(),
      entry<slot::GetConfig>(), entry<smallslot::Buy>(), entry<CommonBroadcast>(),
      entry<UpdateUserInfo>(),  entry<LoginRoom>(),      entry<ExitRoom>(),
      entry<SendChat>(),        entry<Face>(),           entry<AddFriend>(),
      entry<SitDown>(),         entry<StandUp>(),        entry<Tip>(),
      entry<SendProp>(),        entry<dice::Bet>(),      entry<dice::Rebet>(),
  });
  // CommonBroadcast, Face and AddFriend occur in both directions. The first two have limits only
  // here, where the text comes from another player.
  static const Formats server({
      entry<ServerLoginReply>(),
      entry<LandFall>(),
      entry<TableReply>(),
      entry<FollowReply>(),
      entry<HeartBeatReply>(),
      entry<ServerMessage>(),
      entry<RefreshMoney>(),
      entry<RefreshMoneyUid>(),
      entry<CommonBroadcast>(CommonBroadcast::kCommand, kRelayedBroadcast),
      entry<ExitReply>(SVR_DICE_EXIT_ROOM, kDiceExit),
      entry<Chat>(),
      entry<Face>(Face::kCommand, kRelayedFace),
      entry<AddFriend>(),
      entry<PlayerLeft>(),
      entry<ServerStop>(),
      entry<SitReply>(),
      entry<SelfStood>(),
      entry<Tipped>(),
      entry<SendPropReply>(),
      entry<SatDown>(SVR_DICE_BROADCAST_DOWN, kDiceSatDown),
      entry<StoodUp>(),
      entry<PropThrown>(),
      entry<dice::LoginReply>(),
      entry<dice::BetReply>(),
      entry<dice::RebetReply>(),
      entry<dice::Start>(),
      entry<dice::OtherBet>(),
      entry<dice::GameEnd>(),
      entry<dice::StartBet>(),
  });
  static const CommandTable table{client, server};
  return table;
}

const CommandTable& HALL_SOCKET_PROTOCOL() {
  // Calling SOCKET_PROTOCOL() here makes sure that its table exists before the hall's is built,
  // whichever function is called first.
  static const Formats client = SOCKET_PROTOCOL().CONFIG;
  static const Formats server({
      entry<ServerLoginReply>(),
      entry<LandFall>(),
      entry<TableReply>(),
      entry<FollowReply>(),
      entry<HeartBeatReply>(),
      entry<ServerMessage>(),
      entry<RefreshMoney>(),
      entry<slot::BuyReply>(),
      entry<slot::Config>(),
      entry<slot::PickMeReply>(),
      entry<smallslot::BuyReply>(),
  });
  static const CommandTable table{client, server};
  return table;
}

// Fish-prawn-crab has no format of its own.
const CommandTable& YXX_SOCKET_PROTOCOL() { return SOCKET_PROTOCOL(); }

}  // namespace protocol
