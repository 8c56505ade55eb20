#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Commands.h"

// What a message's `fields(auto& io)` is written with. The same function reads, writes and prints the message:
//
//   io("uid", uid)                      int, long, string, record or std::array, by the member's type
//   io("ret", ret, BYTE)                a number of another width
//   io.list("users", users, INT)        a count of the given type, then the elements
//   io.list("cards", cards, INT, BYTE)  the same, with the elements' width
//   io.secret("token", token)           a string that no dump shows
//   io.cut("message", message, kMost)   a string that other players write, of which a reader keeps kMost bytes
//   io.whole("msg", msg, kMost)         the same for one that is of no use in part, such as JSON: a reader skips
//                                       one of more than kMost bytes, which reads as empty
//   io.trailing("extra", extra)         a std::optional that is absent when the body has ended
namespace protocol {

enum class PACKET_DATA_TYPE { UBYTE, BYTE, SHORT, USHORT, INT, UINT, LONG, ULONG };
using enum PACKET_DATA_TYPE;

}  // namespace protocol
