#pragma once

#include "protocol/messages/Room.h"

// Layouts of the messages in Room.h that several games use in place of the usual ones.
namespace protocol {

// The betting tables: hold'em, QiuQiu and Sangong.
inline constexpr auto kExitWithStack = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("money", m.money)("curry", m.curry)("gold", m.gold);
};

inline constexpr auto kSitWithStack = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("seatId", m.seatId)("money", m.money)("curry", m.curry);
};

inline constexpr auto kSatDownWithStack = [](auto& io, auto& m) {
  io("uid", m.uid)("seatId", m.seatId)
      .whole("userinfo", m.userinfo, kMostUserInfoBytes)("state", m.state)("money", m.money)("curry", m.curry)("gold",
                                                                                                               m.gold);
};

inline constexpr auto kStandReplyWithStack = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("money", m.money)("curry", m.curry);
};

inline constexpr auto kPropWithStack = [](auto& io, auto& m) {
  io("uid", m.uid)("tuid", m.tuid)("curry", m.curry)("money", m.money)("id", m.id);
};

inline constexpr auto kSitWithGold = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("seatId", m.seatId)("money", m.money)("gold", m.gold);
};

inline constexpr auto kSatDownWithState = [](auto& io, auto& m) {
  m.fields(io);
  io("state", m.state);
};

inline constexpr auto kStoodUpWithReason = [](auto& io, auto& m) {
  io("uid", m.uid)("seatId", m.seatId)("reason", m.reason)("money", m.money);
};

inline constexpr auto kSelfStoodOnSuccess = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE);
  if (m.ret == 0) io("seatId", m.seatId)("reason", m.reason)("money", m.money);
};

// These two carry every field whatever `ret` is.
inline constexpr auto kTippedInFull = [](auto& io, auto& m) {
  io("ret", m.ret, BYTE)("uid", m.uid)("curry", m.curry)("money", m.money)("tips", m.tips);
};

inline constexpr auto kChangeTableInFull = [](auto& io, auto& m) { io("ret", m.ret, BYTE)("tid", m.tid); };

}  // namespace protocol
