#include "room/PacketPump.h"

#include <gtest/gtest.h>

#include <map>

#include "protocol/messages/Room.h"

namespace room {
namespace {

using namespace protocol;

// E ends a round, K is kept by the game, L is the login reply, and a small letter is a move of the round.
Packet packetOf(char letter) {
  const std::map<char, Packet> kSeatNews{
      {'S', Packet(SatDown{}, 'S')},    {'U', Packet(StoodUp{}, 'U')},          {'Q', Packet(PlayerLeft{}, 'Q')},
      {'R', Packet(SitReply{}, 'R')},   {'O', Packet(SelfStood{}, 'O')},        {'X', Packet(ExitReply{}, 'X')},
      {'P', Packet(ServerStop{}, 'P')}, {'T', Packet(ChangeTableReply{}, 'T')}, {'L', Packet(SVR_DICE_LOGIN_ROOM)}};
  return kSeatNews.contains(letter) ? kSeatNews.at(letter) : Packet(letter);
}

// One character for each tick: what it handled, or a dot.
std::string ticksOf(std::string_view queue, std::size_t ticks, bool keepsLastRoundEnd = false) {
  PacketPump pump('E', {'K'}, keepsLastRoundEnd);
  for (const char letter : queue) pump.push(packetOf(letter));
  std::string handled;
  while (handled.size() < ticks) {
    const auto packet = pump.tick();
    handled += !packet ? '.' : packet->cmd == SVR_DICE_LOGIN_ROOM ? 'L' : static_cast<char>(packet->cmd);
  }
  return handled;
}

TEST(PacketPump, PacesABacklogAndSkipsFinishedRoundsButNotWhoIsAtTheTable) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"a", "a.."},         {"abc", ".a.bc."},    {"aEb", ".a.Eb."},           {"aEbE", "...."},
      {"SEaUEb", ".S.Ub."}, {"aEbEcEde", ".de."}, {"aLQEbROEc", ".L.Q.R.Oc."}, {"TaEKXbPE", ".T.K.XP."},
  };
  for (const auto& [queue, expected] : kCases) EXPECT_EQ(ticksOf(queue, expected.size()), expected) << queue;
}

// The last round's end survives for a table that clears its cards only then.
TEST(PacketPump, KeepsTheLastRoundEndWhereTheTableAsks) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"aEbE", ".E"}, {"aEbEcEde", ".E.de."}, {"SEaUEb", ".S.U.Eb."}, {"aEb", ".a.Eb."}};
  for (const auto& [queue, expected] : kCases) EXPECT_EQ(ticksOf(queue, expected.size(), true), expected) << queue;
}

}  // namespace
}  // namespace room
