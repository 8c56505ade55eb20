/*
 * Checks the way of a message to the wire and back. Formats encode a message as a frame of a
 * 4-byte length, the magic 4c57, a 4-byte command, a check byte and a body put through a
 * Substitution. PacketParser gathers incoming bytes, splits them into frames and decodes the
 * bodies with the Formats it is given, and describe() turns a packet into text that the tests can
 * compare. A Substitution written as {} leaves the bytes as they are, so those tests can spell out
 * plain bodies.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Random.h"
#include "protocol/Bytes.h"
#include "protocol/Format.h"
#include "protocol/PacketParser.h"
#include "protocol/Tables.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Dice.h"

namespace protocol {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Formats& client() { return SOCKET_PROTOCOL().CONFIG; }
const Formats& server() { return SOCKET_PROTOCOL().SERVER_CONFIG; }

// Sends each byte as its value plus one, which is easy to follow by hand and is not its own inverse.
base::Json plusOneList() {
  base::Json list = base::Json::array();
  // 255 wraps to 0, so each of the 256 values occurs once, as a Substitution requires.
  for (int plain = 0; plain < 256; ++plain) list.push((plain + 1) % 256);
  return list;
}
// from() gives nothing for a list that is no permutation, so this may only be dereferenced because
// the list above is one.
Substitution plusOne() { return *Substitution::from(plusOneList()); }

TEST(Frame, CarriesLengthMagicCommandCheckByteAndASubstitutedBody) {
  // The plain body 00000007 00000004 61626300 adds up to 0x131, so the check byte is 0x100 - 0x31.
  EXPECT_EQ(client().encode(SendChat{7, "abc"}, plusOne()),
            hex("00000017 4c57 00002003 cf | 01010108 01010105 62636401"));
  // 0x80 + 0x80 is 0x100, whose low byte is 0, so the check byte is 00.
  EXPECT_EQ(client().encode(ExitRoom{0x8080}, plusOne()), hex("0000000f 4c57 00002002 00 | 01018181"));
  // The -1 is eight bytes ff, each of which wraps to 00. The plain sum is 1 + 8 * 0xff = 0x7f9,
  // and 0x100 - 0xf9 gives the 07.
  EXPECT_EQ(client().encode(Tip{1, -1}, plusOne()), hex("00000017 4c57 00002013 07 | 01010102 0000000000000000"));
  // Without a body the length is 11, the size of the header alone.
  EXPECT_EQ(server().encode(LandFall{}, plusOne()), hex("0000000b 4c57 0000010f 00"));
}

TEST(Frame, IsReadThroughTheInverseWhateverItsCheckByteAndSurplus) {
  // The check byte is 55 where the encoder writes cf, and the length 0x19 takes in two bytes eeee
  // after the text. Neither stops the packet from being read.
  const auto read =
      PacketParser(plusOne()).read(hex("00000019 4c57 00002003 55 | 01010108 01010105 62636401 eeee"), server());
  ASSERT_EQ(read.packets.size(), 1u);
  EXPECT_EQ(server().describe(read.packets[0]), R"(0x2003 uid=7 message="abc")");
}

TEST(Substitution, MustBeAPermutation) {
  // Each takes the place of the final 0: 5 is in the list already, 256 and -1 do not fit a byte,
  // and "x" is no number.
  for (const base::Json& last : {base::Json(5), base::Json(256), base::Json(-1), base::Json("x")}) {
    auto values = plusOneList().items();
    values.back() = last;
    EXPECT_FALSE(Substitution::from(values));
  }
  EXPECT_FALSE(Substitution::from(base::Json::array({0, 1})));
}

// A made-up message with fields of the different widths, a fixed array, a counted list and an
// optional last field.
struct Sampler {
  static constexpr int kCommand = 1;
  int ubyte = 0, byte = 0, ushort = 0, small = 0;
  std::int64_t uint = 0, ulong = 0;
  std::array<int, 2> fixed{};
  std::vector<std::string> texts;
  std::optional<int> last;

  // The order of these calls is the order on the wire. The trailing field has to come last, as it
  // is read only when bytes are left over.
  void fields(auto& io) {
    io("ubyte", ubyte, UBYTE)("byte", byte, BYTE)("ushort", ushort, USHORT)("short", small, SHORT);
    io("uint", uint, UINT)("ulong", ulong, ULONG)("fixed", fixed, BYTE).list("texts", texts, LONG);
    io.trailing("last", last, BYTE);
  }
};

TEST(Fields, ReadEveryWidthAndSignAndTextsWithOrWithoutTheirZero) {
  const Formats formats{entry<Sampler>()};
  // Equal bits stand next to each other under both signs: ff is 255 and -1, fffe is 65534 and -2.
  // The three texts have 3 bytes without a closing zero, no bytes, and just the zero, so the last
  // two both read as empty.
  const std::string body =
      hex("ff ff fffe fffe fffffffd 8000000000000000 0102 0000000000000003 00000003616263 00000000 0000000100");
  const std::string shown =
      "0x0001 ubyte=255 byte=-1 ushort=65534 short=-2 uint=4294967293 ulong=-9223372036854775808 "
      R"(fixed=1 fixed=2 texts=["abc" "" ""])";
  EXPECT_EQ(formats.describe(formats.decode({1, body}, {}).value()), shown);
  EXPECT_EQ(formats.describe(formats.decode({1, body + '\x09'}, {}).value()), shown + " last=9");
}

// Sends the message through a whole frame and a new parser, so limits set on reading show in the
// result. at(0) throws if no packet came out.
template <Message T>
T readBack(const T& message) {
  const std::string bytes = server().encode(message, plusOne());
  const Packet packet = PacketParser(plusOne()).read(bytes, server()).packets.at(0);
  return *packet.as<T>();
}

// What other players write comes as the server got it; the client keeps no more than any client sends, between
// characters, and a JSON text only whole.
TEST(Fields, WhatOtherPlayersWriteIsKeptWithinTheMostThatAClientSends) {
  // The Thai letter takes 3 bytes, so the text is 2 bytes over the limit and a plain cut would
  // keep the letter's first byte. The whole letter goes instead.
  const std::string a(Chat::kMostMessageBytes - 1, 'a');
  EXPECT_EQ(readBack(Chat{7, a + "ก"}).message, a);
  EXPECT_EQ(readBack(Chat{7, "สวัสดี\n"}).message, "สวัสดี\n");
  EXPECT_EQ(readBack(Face{7, std::string(40, '9')}).info, std::string(Face::kMostInfoBytes, '9'));

  // Blanks after {} keep the JSON valid at any length. A text cut short would still parse, so only
  // an empty result shows that it was dropped whole.
  const auto blanks = [](std::size_t most, std::size_t more) { return "{}" + std::string(most - 2 + more, ' '); };
  for (const std::size_t more : {0, 1}) {
    const std::string kept = more == 0 ? blanks(kMostUserInfoBytes, 0) : "";
    const SatDown sat = readBack(SatDown{.uid = 7, .userinfo = blanks(kMostUserInfoBytes, more), .gameinfo = "g"});
    // gameinfo comes after the dropped text and must still be read from its own place.
    EXPECT_EQ(std::tuple(sat.userinfo, sat.gameinfo), std::tuple(kept, "g")) << more;
    const auto users = readBack(dice::LoginReply{.users = {{.userinfo = blanks(kMostUserInfoBytes, more)}}}).users;
    EXPECT_EQ(users.at(0).userinfo, kept) << more;

    const std::string msg = blanks(CommonBroadcast::kMostMsgBytes, more);
    EXPECT_EQ(readBack(CommonBroadcast{7, msg}).msg, more == 0 ? msg : "") << more;
    const ServerMessage news = readBack(ServerMessage{blanks(ServerMessage::kMostMsgBytes, more), 7});
    EXPECT_EQ(std::tuple(news.msg.size(), news.phpType), std::tuple(more == 0 ? ServerMessage::kMostMsgBytes : 0, 7));
  }
}

TEST(Fields, AListTooLongForItsCountIsCutSoThatTheRestStaysInPlace) {
  // 200 players are more than the count can say; 127 of them arrive. Were the others written too,
  // time would be read out of the next player's bytes.
  const std::string bytes = server().encode(dice::LoginReply{.users = std::vector<dice::Player>(200), .time = 9}, {});
  const Packet packet = PacketParser({}).read(bytes, server()).packets.at(0);
  EXPECT_EQ(packet.as<dice::LoginReply>()->users.size(), 127u);
  EXPECT_EQ(packet.as<dice::LoginReply>()->time, 9);
}

TEST(Fields, ANegativeCountIsAnEmptyList) {
  // The count ffffffff is -1.
  const auto packet = server().decode({SVR_DICE_GAME_END, hex("010203 ffffffff")}, {});
  EXPECT_THAT(packet.value().as<dice::GameEnd>()->user, IsEmpty());
}

TEST(Packet, ABareHeaderIsDeliveredButIsNoSuccessfulReply) {
  // TableReply needs a body, so as() gives null for the first. LandFall has no fields and is
  // complete. 0x9999 has no format, and is still delivered because its body is empty.
  const auto read = PacketParser({}).read(
      hex("0000000b 4c57 00000110 00 | 0000000b 4c57 0000010f 00 | 0000000b 4c57 00009999 00"), server());
  ASSERT_EQ(read.packets.size(), 3u);
  EXPECT_EQ(read.packets[0].cmd, SVR_DICE_GET_TABLE);
  EXPECT_EQ(read.packets[0].as<TableReply>(), nullptr);
  EXPECT_TRUE(read.packets[1].is<LandFall>());
  EXPECT_EQ(read.packets[2].cmd, 0x9999);
}

TEST(Packet, ReachesOnlyTheHandlerOfItsMessageWhichMayDestroyIt) {
  struct Room {
    // 40 characters are too long for the usual short-string buffers, so the text lies on the heap
    // and a read after its release can be noticed.
    std::vector<Packet> queue{Packet(Chat{7, std::string(40, 'x')})};
    std::string heard;
    void onFace(const Face&) { heard = "face"; }
    void onChat(const Chat& chat) {
      // Destroys the packet being dispatched, while chat is still used on the next line.
      // dispatchTo must therefore keep the message alive until the handler returns.
      queue.clear();
      heard = chat.message;
    }
  } room;
  EXPECT_FALSE(room.queue[0].dispatch([](const Face&) { ADD_FAILURE(); }));
  EXPECT_TRUE(room.queue[0].dispatchTo(room, &Room::onFace, &Room::onChat));
  EXPECT_EQ(room.heard, std::string(40, 'x'));
}

TEST(Packet, ADumpMasksTheToken) {
  EXPECT_EQ(client().describe(ServerLogin{7, "hush", "2.0.6", "710206", 2}),
            R"(0x0201 uid=7 token=*** version="2.0.6" channel="710206" deviceId=2)");
}

// Frames of 21, 11 and 15 bytes, 47 in all: one with a number and a text, one bare, one with a
// number.
std::string threePackets() {
  return hex(
      "00000015 4c57 00002003 00 | 00000007 00000002 6100"
      "0000000b 4c57 00004001 00"
      "0000000f 4c57 00004005 00 | 0000000c");
}

TEST(Stream, GivesTheSamePacketsWhereverItIsCut) {
  const std::string stream = threePackets();
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    // Two cuts make three chunks, some of them empty. Over 47 bytes that is 48 * 49 / 2 = 1176
    // ways, with cuts inside lengths, magics and bodies.
    for (std::size_t second = first; second <= stream.size(); ++second) {
      // New for each way, as the parser keeps an unfinished frame from one read to the next.
      PacketParser parser({});
      std::vector<std::string> seen;
      for (const auto& chunk : {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}) {
        for (const Packet& packet : parser.read(chunk, server()).packets) seen.push_back(server().describe(packet));
      }
      ASSERT_THAT(seen, ElementsAre(R"(0x2003 uid=7 message="a")", "0x4001", "0x4005 time=12"))
          << first << ' ' << second;
    }
  }
}

TEST(Stream, LosesOnlyThePacketThatIsShortOrUnknown) {
  const std::pair<int, const char*> cases[] = {
      {SVR_DICE_SEND_CHAT, "000000"},                     // ends inside a number
      {SVR_DICE_SEND_CHAT, "00000007 ffffffff 61"},       // a text of 4 GB
      {SVR_DICE_SEND_CHAT, "00000007 00000003 6162"},     // a text one byte short
      {SVR_DICE_GAME_END, "010203 7fffffff 00"},          // two thousand million players
      {SVR_DICE_GAME_END, "010203 00000002 0000000700"},  // a count that passes, then too few bytes
      {0x9999, "00"},
  };
  for (const auto& [cmd, body] : cases) {
    // Three good frames before and three after make the 6. The later ones are found only if the
    // parser goes on at the end given by the bad frame's length, not where decoding stopped.
    const auto read = PacketParser({}).read(threePackets() + buildFrame(cmd, hex(body), {}) + threePackets(), server());
    EXPECT_EQ(read.packets.size(), 6u) << body;
    EXPECT_THAT(read.dropped, ElementsAre(cmd)) << body;
  }
}

TEST(Stream, StaysBrokenAfterABadHeaderUntilReset) {
  // A wrong magic, a length shorter than the header, a negative one, and one past the largest frame.
  for (const char* header : {"0000000b 4c58 00004001 00", "0000000a 4c57 00004001 00", "80000000 4c57 00004001 00",
                             "00400001 4c57 00004001 00"}) {
    PacketParser parser({});
    const auto read = parser.read(threePackets() + hex(header), server());
    EXPECT_FALSE(read.ok);
    // The good frames ahead of the bad header are not delivered either.
    EXPECT_THAT(read.packets, IsEmpty());
    EXPECT_FALSE(parser.read(threePackets(), server()).ok);
    parser.reset();
    EXPECT_EQ(parser.read(threePackets(), server()).packets.size(), 3u);
  }
}

TEST(Stream, WaitsForTheRestOfAFrameOfTheLargestSize) {
  PacketParser parser({});
  // 0x00400000 is the largest length taken, one less than the last header refused above. Only the
  // header has come, so the parser reports no error and waits.
  const auto read = parser.read(threePackets() + hex("00400000 4c57 00004001 00"), server());
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.packets.size(), 3u);
}

// The sanitizers judge the reads; the count shows that each format was read to its end at least once.
TEST(Stream, RandomBodiesHarmNoFormat) {
  // A fixed seed gives the same bodies in each run.
  base::Random random(1);
  for (const auto table : {SOCKET_PROTOCOL, HALL_SOCKET_PROTOCOL, GAPLE_SOCKET_PROTOCOL, KING_SOCKET_PROTOCOL,
                           TEXAS_SOCKET_PROTOCOL, QIUQIU_SOCKET_PROTOCOL, SANGONG_SOCKET_PROTOCOL,
                           POKDENG_SOCKET_PROTOCOL, DUMMY_SOCKET_PROTOCOL, HUNDRED_SOCKET_PROTOCOL}) {
    for (const Formats* formats : {&table().CONFIG, &table().SERVER_CONFIG}) {
      for (const Format& format : formats->entries()) {
        int decoded = 0;
        for (int round = 0; round < 40; ++round) {
          std::string body(random.between(1, 400), '\0');
          // Mostly zeros, so that counts and lengths stay small enough for some bodies to be read
          // to their end; the rest are small values and, from the negatives, bytes such as ff.
          for (char& byte : body) byte = random.chance(0.93) ? 0 : random.between(-2, 3);
          const auto packet = formats->decode({format.cmd, body}, {});
          decoded += packet && packet->type() == *format.type && !formats->describe(*packet).empty();
        }
        EXPECT_GT(decoded, 0) << format.type->name();
      }
    }
  }
}

}  // namespace
}  // namespace protocol
