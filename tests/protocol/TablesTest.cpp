/*
 * Pins the wire layout of the command tables by comparing them with bodies written out field by
 * field. expectSent encodes a message through a table's CONFIG and compares whole frames;
 * expectRead decodes a body through SERVER_CONFIG, matches the end of the message's description
 * and encodes it again to the same frame. Both take the expected body from body(), so it never
 * comes from the layouts under test. The tests run from shared messages, whose number and layout
 * change with the game, through the long login replies to the rules for building a table.
 */
#include "protocol/Tables.h"

#include <gmock/gmock.h>

#include "protocol/Bytes.h"
#include "protocol/Format.h"
#include "protocol/messages/Banker.h"
#include "protocol/messages/Connection.h"
#include "protocol/messages/Dice.h"
#include "protocol/messages/Dummy.h"
#include "protocol/messages/Gaple.h"
#include "protocol/messages/Hundred.h"
#include "protocol/messages/King.h"
#include "protocol/messages/PokDeng.h"
#include "protocol/messages/QiuQiu.h"
#include "protocol/messages/Slot.h"
#include "protocol/messages/SmallSlot.h"
#include "protocol/messages/Texas.h"

namespace protocol {
namespace {

using Table = const CommandTable& (*)();
// These hold functions, not tables: a function's address is a constant expression, so the list can
// be constexpr, and a table is only asked for when a running test calls it.
constexpr Table kCommon = SOCKET_PROTOCOL, kHall = HALL_SOCKET_PROTOCOL, kGaple = GAPLE_SOCKET_PROTOCOL,
                kKing = KING_SOCKET_PROTOCOL, kTexas = TEXAS_SOCKET_PROTOCOL, kQiuQiu = QIUQIU_SOCKET_PROTOCOL,
                kSangong = SANGONG_SOCKET_PROTOCOL, kPokDeng = POKDENG_SOCKET_PROTOCOL, kDummy = DUMMY_SOCKET_PROTOCOL,
                kHundred = HUNDRED_SOCKET_PROTOCOL;

// Bodies are written by hand, a word for each field: b, i or l and the number for a byte, an int or a long; s and the
// letters for a string.
std::string body(std::string_view words) {
  // Takes the bytes from the highest down. The width drops before the shift is worked out, so an
  // int shifts by 24, 16, 8 and 0, and i700 gives 00 00 02 BC. The cast keeps the low eight bits,
  // which makes i-1 four FF bytes and b-1 one.
  const auto bigEndian = [](std::int64_t value, int width) {
    std::string bytes;
    while (width-- > 0) bytes += static_cast<char>(value >> 8 * width);
    return bytes;
  };
  std::string bytes;
  std::istringstream stream{std::string(words)};
  // Words part at white space, so a string with a space in it can't be written this way. A bare s
  // is still a word and stands for the empty string.
  for (std::string word; stream >> word;) {
    const std::string value = word.substr(1);
    // A string's length counts its closing NUL: shi becomes 00 00 00 03, h, i, 00. The NUL is
    // added as a char, because a string literal holding just a NUL would append nothing. A first
    // letter other than s, b or i is taken as a long.
    bytes += word[0] == 's' ? bigEndian(value.size() + 1, 4) + value + '\0'
                            : bigEndian(std::stoll(value), word[0] == 'b'   ? 1
                                                           : word[0] == 'i' ? 4
                                                                            : 8);
  }
  return bytes;
}

// Comparing the whole frame checks the command number, the order of the fields and their widths at
// once.
void expectSent(Table table, MessageRef message, int cmd, std::string_view words) {
  EXPECT_EQ(table().CONFIG.encode(message, {}), buildFrame(cmd, body(words), {})) << words;
}

// The body is read to its last byte, and the fields come out as `shown` says.
template <Message T>
void expectRead(Table table, int cmd, std::string_view words, std::string_view shown) {
  // Names the body in a failure below, since one test calls this helper many times, often with the
  // same message type.
  SCOPED_TRACE(words);
  const Formats& formats = table().SERVER_CONFIG;
  const auto packet = formats.decode({cmd, body(words)}, {});
  // Leaves the helper, not the test, when nothing was decoded or another type came out, as the
  // lines below dereference the packet. The caller's later checks still run.
  ASSERT_TRUE(packet && packet->is<T>());
  // Just the end of the description is compared, so `shown` should hold the last fields, which a
  // wrong width earlier in the body would shift.
  EXPECT_THAT(formats.describe(*packet), testing::EndsWith(std::string(shown)));
  // Bytes left unread would be missing from this second frame. Two fields with swapped names would
  // come back in the same order, though, and show only in the description, so neighbouring fields
  // need different numbers.
  EXPECT_EQ(formats.encode(*packet->as<T>(), {}), buildFrame(cmd, body(words), {}));
}

TEST(Tables, BuildTheRequests) {
  expectSent(kHall, ServerLogin{7, "tok", "2.0.6", "710206", 2}, 0x0201, "i7 stok s2.0.6 s710206 i2");
  // A list goes out as its count and then its items, and the width of the count belongs to the
  // message: a byte here and in SwitchCard, an int in OutCard.
  expectSent(kTexas, HeartBeat{{5, 6}}, 0x0200, "b2 i5 i6");
  expectSent(kHall, GetTable{7, 700, 2}, 0x0110, "i7 i700 i2");
  // The i1 between gid and num is not set in this initializer, so leaving it out of the expected
  // body would shift num and money.
  expectSent(kHall, slot::Buy{.uid = 7, .gid = 710, .num = 9, .money = 50}, 0x0203, "i7 i710 i1 i9 l50");
  expectSent(kGaple, LoginRoom{7, 700, 12, "{}"}, 0x2001, "i7 i700 i12 s{}");
  expectSent(kGaple, gaple::Play{7, 52, 1}, 0x2015, "i7 i52 i1");
  expectSent(kKing, king::OutCard{7, {46, 14}}, 0x2017, "i7 i2 b46 b14");
  expectSent(kSangong, qiuqiu::SwitchCard{7, {66, 0}}, 0x2016, "i7 b2 b66 b0");
  // Two lists in a row, each behind its own byte count: 2 and 3 after a count of two, then 4 after
  // a count of one.
  expectSent(kDummy, dummy::BuildCard{7, {2, 3}, {4}}, 0x2022, "i7 b2 b2 b3 b1 b4");
  expectSent(kHundred, hundred::Bet{7, 4, 500}, 0x2015, "i7 i4 l500");
}

TEST(Tables, GiveASharedRequestTheNumberAndLayoutOfTheirGame) {
  expectSent(kGaple, SendProp{7, 8, 2, 40}, 0x2014, "i7 i8 i2 l40");
  expectSent(kTexas, SendProp{7, 8, 2, 40}, 0x2017, "i7 i8 i2 l40");
  expectSent(kTexas, Tip{7, 50}, 0x2016, "i7 l50");
  // 0x2014 is SendProp at Gaple and StandUp here, so a number has a meaning only together with its
  // table.
  expectSent(kTexas, StandUp{7}, 0x2014, "i7");
  expectSent(kPokDeng, StandUp{7}, 0x2011, "i7");
  // The message is built alike for both games, but PokDeng's layout ends with an int 0 that
  // Hundred's lacks.
  expectSent(kPokDeng, banker::Quit{7}, 0x2019, "i7 i0");
  expectSent(kHundred, banker::Quit{7}, 0x201B, "i7");
}

// Without an entry in the table a message keeps its own number but loses its fields: FreshMoney
// sends the uid at Gaple and nothing after the header at Dummy.
TEST(Tables, SendARequestThatTheyLackAsABareHeader) {
  expectSent(kGaple, FreshMoney{7}, 0x0300, "i7");
  expectSent(kDummy, FreshMoney{7}, 0x0300, "");
  expectSent(kHall, smallslot::GetConfig{7}, 0x2301, "");
}

TEST(Tables, ReadTheHall) {
  expectRead<ServerLoginReply>(kHall, 0x0101, "b2", "0x0101 ret=2");
  expectRead<TableReply>(kHall, 0x0110, "b0 i12 i700 i2 sh i81", R"(tid=12 gameId=700 level=2 ip="h" port=81)");
  // The common start of both replies. The byte after it is isFreeEnd: at 0 the row and column
  // follow at once, at 1 a long freeMoney, here 99, is read before them.
  const std::string spin = "b0 l1 l2 l3 l4 i5 l6 l7 l8 l9 i10 i11 b1 b0 ";
  expectRead<slot::BuyReply>(kHall, 0x0203, spin + "b0 b3 b5 i1 b7", "isFreeEnd=0 row=3 col=5 ids=[7]");
  expectRead<slot::BuyReply>(kHall, 0x0203, spin + "b1 l99 b3 b5 i0", "freeMoney=99 row=3 col=5 ids=[]");

  // The level takes two bytes, a width body() has no letter for, so it is appended as hex. The
  // code in front decides how much follows: 2 ends the body above, while 1 brings the table, the
  // address and the level.
  const auto seated = kHall().SERVER_CONFIG.decode({0x0101, body("b1 i12 i700 sh i81") + hex("0003")}, {});
  EXPECT_EQ(seated.value().as<ServerLoginReply>()->level, 3);
  // A number that a table doesn't list gives no packet at all. The hall reads 0x0203 above, yet
  // the common table refuses it.
  EXPECT_FALSE(kHall().SERVER_CONFIG.decode({0x2200, body("i7 s{}")}, {}));
  EXPECT_FALSE(kCommon().SERVER_CONFIG.decode({0x0203, body("b1")}, {}));
}

TEST(Tables, ReadASharedMessageInTheLayoutOfTheirGame) {
  expectRead<ExitReply>(kCommon, 0x2002, "b0 l1", "money=1");
  expectRead<ExitReply>(kKing, 0x2002, "b0 l1 l2", "money=1 gold=2");
  expectRead<ExitReply>(kSangong, 0x2002, "b0 l1 l2 l3", "money=1 curry=2 gold=3");
  expectRead<SatDown>(kCommon, 0x4002, "i7 i1 l5 su sg", R"(money=5 userinfo="u" gameinfo="g")");
  expectRead<SatDown>(kGaple, 0x4002, "i7 i1 l5 l6 su sg", R"(gold=6 userinfo="u" gameinfo="g")");
  expectRead<SatDown>(kHundred, 0x3002, "i7 i1 l5 l6 su sg i2", "state=2");
  // Texas has one string instead of two and puts it before the sums. Read with the common layout,
  // the string's length would become part of the money.
  expectRead<SatDown>(kTexas, 0x3002, "i7 i1 su i2 l3 l4 l5", "state=2 money=3 curry=4 gold=5");
  expectRead<SitReply>(kPokDeng, 0x2010, "b0 i1 l2 l3", "money=2 gold=3");
  expectRead<SelfStood>(kGaple, 0x2011, "b1 i2 i3 l4", "seatId=2 reason=3 money=4");
  expectRead<SelfStood>(kKing, 0x2011, "b0 i2 i3", "seatId=2 reason=3");
  expectRead<SelfStood>(kDummy, 0x2011, "b1", "ret=1");
  // Hundred sends the money before the reason, the reverse of Gaple, and Texas sends two sums and
  // no reason.
  expectRead<SelfStood>(kHundred, 0x2011, "b0 l4 i3", "money=4 reason=3");
  expectRead<SelfStood>(kTexas, 0x2014, "b0 l4 l5", "money=4 curry=5");
  expectRead<Tipped>(kTexas, 0x2016, "b1", "ret=1");
  expectRead<Tipped>(kQiuQiu, 0x2013, "b1 i7 l1 l2 l3", "curry=1 money=2 tips=3");
  expectRead<PropThrown>(kTexas, 0x3023, "i7 i8 l1 l2 i3", "curry=1 money=2 id=3");
  expectRead<PropThrown>(kHundred, 0x3004, "i7 i8 l2 i3", "money=2 id=3");
  expectRead<ChangeTableReply>(kGaple, 0x2006, "b3 i0", "ret=3 tid=0");
  expectRead<ChangeTableReply>(kTexas, 0x2006, "b3", "ret=3");
  // The two refresh messages carry a uid and three longs each, but 0x0300 has the safebox before
  // the gold and 0x2101 the gold before the safebox. The values 2 and 3 make a mix-up visible.
  expectRead<FreshMoneyReply>(kTexas, 0x0300, "i7 l1 l2 l3", "safebox=2 gold=3");
  expectRead<RefreshMoneyUid>(kTexas, 0x2101, "i7 l1 l2 l3", "gold=2 safebox=3");
}

TEST(Tables, ReadTheDiceGames) {
  const std::string table = " b1 i7 i0 l1 l2 su sg i1 i3 i4 l50 i9 i1 b1 b2 b3";
  expectRead<dice::LoginReply>(kCommon, 0x2001, "b0 i12 i1 i2" + table,
                               "money=50}]}] time=9 points=[{p1=1 p2=2 p3=3}]");
  // The fourth field decides whether a sum follows the table: with 2 the body ends at the points,
  // with 3 a long lastwinmoney comes after them, here -5.
  expectRead<dice::LoginReply>(kCommon, 0x2001, "b0 i12 i1 i3" + table + " l-5", "lastwinmoney=-5");
  expectRead<dice::GameEnd>(kCommon, 0x4004, "b1 b2 b3 i1 i7 i0 i1 i2 i3 i4 l5 l6 i1 i1 i2 i3 l50 l-50",
                            "chip=50 win=-50}]}]");
}

TEST(Tables, ReadGapleAndKing) {
  // Both login bodies share this part, which ends with the one seated player, whose cardNum is 7.
  // The int put in front of it is 0 when the body stops there and 1 when the cards on the table
  // follow.
  const std::string own = " i0 l1 l2 l3 sg i1 i2 i100 b2 b52 b0 b1 i8 i1 l1 l2 l3 su sg i1 b7";
  expectRead<gaple::LoginReply>(kGaple, 0x2001, "b0 i12 i1 i0" + own, "state=1 cardNum=7}]");
  // The byte is read as signed, so centerCard is -1 and not 255. After it come leftCard and
  // rightCard, both 0, then two lists with byte counts: an empty one and one holding 33.
  expectRead<gaple::LoginReply>(kGaple, 0x2001, "b0 i12 i1 i1" + own + " i9 i1 b-1 b0 b0 b0 b1 b33",
                                "centerCard=-1 leftCard=0 rightCard=0 leftCards=[] rightCards=[33]");
  expectRead<gaple::Start>(kGaple, 0x4001, "i7 i9 l1 l2 b1 b66 i1 i7 l3 l4",
                           "cards=[66] users=[{uid=7 money=3 baseMoney=4}]");
  expectRead<gaple::Played>(kGaple, 0x4003, "i7 b52 b1 b0 b5 b3 b6", "leftpoint=5 rightpoint=3 leaveNum=6");
  expectRead<gaple::ShowCards>(kGaple, 0x400C, "b1 i1 i7 b1 b11 i2", "users=[{uid=7 cards=[11]}] rate=2");
  expectRead<gaple::PassPaid>(kGaple, 0x400A, "i7 l1 l2 i8 l3 l4", "losemoney=2 touid=8 tomoney=3 winmoney=4");
  // Number and body are the same as for Gaple's PassPaid, but the sums change roles: the second
  // long is a win here and the last one a loss. Decoding with the wrong table would turn them
  // round without an error.
  expectRead<king::CallPaid>(kKing, 0x400A, "i7 l1 l2 i8 l3 l4", "winmoney=2 touid=8 tomoney=3 losemoney=4");
  expectRead<king::LoginReply>(kKing, 0x2001,
                               "b0 i12 i1 i1 i100 i0 b1 i7 i0 l1 l2 su sg i1 b1 b14 i0 i9 i20 b1 b0 b1 i7 i0 b5 b1 b2",
                               "cardNum=20 actiontype=1 canOut=0 playerUsers=[{uid=7 seatId=0 cardsnum=5 cards=[2]}]");
  expectRead<king::Result>(kKing, 0x4004, "i5 i1 i7 i1 i2 i3 i4 l5 l6 l7 l8 b1 b14 i3 i8",
                           "cards=[14] cardtype=3}] calluid=8");
}

// Each of King's remaining server formats, read to its last byte in the King room.
TEST(Tables, ReadTheRestOfKing) {
  expectRead<Chat>(kKing, 0x2003, "i7 shi", R"(message="hi")");
  expectRead<Face>(kKing, 0x2004, "i7 s3", R"(info="3")");
  expectRead<ChangeTableReply>(kKing, 0x2006, "b3 i0", "ret=3 tid=0");
  expectRead<AddFriend>(kKing, 0x2007, "i7 i8", "toUid=8");
  expectRead<PlayerLeft>(kKing, 0x200E, "i7 i2", "seatId=2");
  expectRead<ServerStop>(kKing, 0x200F, "i1", "ret=1");
  expectRead<SitReply>(kKing, 0x2010, "b0 i2 l5", "seatId=2 money=5");
  // A code other than 0 ends this reply after one byte. The GetCardReply and the login reply below
  // follow the same rule.
  expectRead<SitReply>(kKing, 0x2010, "b4", "ret=4");
  expectRead<Tipped>(kKing, 0x2013, "b0 i7 l1 l2 l3", "curry=1 money=2 tips=3");
  expectRead<SendPropReply>(kKing, 0x2014, "b1", "ret=1");
  expectRead<RefreshMoney>(kKing, 0x2100, "l1 l2 l3", "money=1 gold=2 safebox=3");
  expectRead<RefreshMoneyUid>(kKing, 0x2101, "i7 l1 l2 l3", "money=1 gold=2 safebox=3");
  expectRead<king::Start>(kKing, 0x4001, "i7 i2 i100 i0 i0 b1 b14", "cards=[14]");
  expectRead<SatDown>(kKing, 0x4002, "i7 i1 l5 l6 su sg", R"(gold=6 userinfo="u" gameinfo="g")");
  expectRead<king::Turn>(kKing, 0x4003, "i7 i15 b1 b1", "time=15 type=1 cancall=1");
  // cardsnum is a value of its own, 3, and not the length of the list behind it, which has its own
  // count of 2 for the cards 5 and 21.
  expectRead<king::Discarded>(kKing, 0x4005, "i7 b1 b3 b2 b5 b21", "iscall=1 cardsnum=3 cards=[5 21]");
  expectRead<StoodUp>(kKing, 0x4006, "i7 i2", "seatId=2");
  expectRead<PropThrown>(kKing, 0x4007, "i7 i8 l2 i3", "money=2 id=3");
  expectRead<king::Drew>(kKing, 0x4008, "i7 b30 b6 i15", "cards=30 userCards=6 time=15");
  expectRead<ReadyTime>(kKing, 0x4009, "b5", "time=5");
  expectRead<AutoPlay>(kKing, 0x4011, "b1", "isAuto=1");
  expectRead<king::GetCardReply>(kKing, 0x2016, "b0 b2 b21 b30 b6 i15",
                                 "nexttype=2 card=21 pokernum=30 handcardnum=6 time=15");
  expectRead<king::GetCardReply>(kKing, 0x2016, "b1", "ret=1");
  expectRead<king::OutCardReply>(kKing, 0x2017, "b0", "ret=0");
  expectRead<king::PkReply>(kKing, 0x2018, "b2", "ret=2");
  expectRead<king::LoginReply>(kKing, 0x2001, "b14", "ret=14");
  // With 0 in the fourth field the body stops after the users, so the turn and playerUsers of the
  // longer reply don't appear. An empty list is still sent as its count.
  expectRead<king::LoginReply>(kKing, 0x2001, "b0 i12 i1 i0 i100 i-1 b0", "dealerId=-1 users=[]");
}

// King's requests that it shares with every room.
TEST(Tables, BuildKingsSharedRequests) {
  expectSent(kKing, LoginRoom{7, 900, 12, "{}"}, 0x2001, "i7 i900 i12 s{}");
  expectSent(kKing, ExitRoom{7}, 0x2002, "i7");
  expectSent(kKing, ChangeTable{7}, 0x2006, "i7");
  expectSent(kKing, AddFriend{7, 8}, 0x2007, "i7 i8");
  // A seat of -1 is passed on as it is, in four FF bytes.
  expectSent(kKing, SitDown{7, -1}, 0x2010, "i7 i-1");
  expectSent(kKing, Tip{7, 50}, 0x2013, "i7 l50");
  expectSent(kKing, SendProp{7, 8, 2, 40}, 0x2014, "i7 i8 i2 l40");
  expectSent(kKing, king::GetCard{7}, 0x2016, "i7");
  expectSent(kKing, king::Pk{7}, 0x2018, "i7");
  expectSent(kKing, CancelAutoPlay{7}, 0x2019, "i7");
}

// The phase after the pots decides how many public cards follow: none for 1, three for 2, four for
// 3, five for 4. Next comes the seat to act: -1 ends the body, while seat 2 is followed by an int
// and five longs, the last being actionPotsMoney. Phase 5 ends the body at once.
TEST(Tables, ReadHoldemByItsPhase) {
  const std::string own = "b0 i0 i9 i1 i15 l1 l2 l3 b0 b0 l4 sm ";
  const std::string table = " i1 i8 i1 b0 b1 su sg l1 l2 l3 l4 i1 i0 i1 l50 i2 l100 i1 i0 l300 ";
  const std::string turn = " i2 i9 l1 l2 l3 l4 l5";
  expectRead<texas::LoginReply>(kTexas, 0x2001, own + "i0" + table + "i5", "pots=[{id=0 money=300}] rootstate=5");
  // The int after `own` is 1 here instead of 0 and brings two more bytes before the table part.
  expectRead<texas::LoginReply>(kTexas, 0x2001, own + "i1 b2 b3" + table + "i1 i-1", "rootstate=1 actionSeatId=-1");
  expectRead<texas::LoginReply>(kTexas, 0x2001, own + "i0" + table + "i2 b2 b3 b4" + turn, "actionPotsMoney=5");
  expectRead<texas::LoginReply>(kTexas, 0x2001, own + "i0" + table + "i3 b2 b3 b4 b5 i-1",
                                "publicCard4=5 actionSeatId=-1");
  expectRead<texas::LoginReply>(kTexas, 0x2001, own + "i0" + table + "i4 b2 b3 b4 b5 b6 i-1",
                                "publicCard5=6 actionSeatId=-1");
  expectRead<betting::RoundEnd>(kTexas, 0x3016, "i2 l5 l6", "pots=[5 6]");
  // Lists nest here: one pot, and in it one user, each behind a byte count.
  expectRead<betting::PotsPaid>(kTexas, 0x3019, "b1 b0 l9 b0 b1 i7 l5", "users=[{uid=7 money=5}]}]");
}

TEST(Tables, ReadSangongAsQiuQiuWithoutPairValues) {
  const std::string own = "b0 i12 i1 i0 i7 i15 l1 l2 l3 b0 b0 l4 sg i1 i0 l100 b1 b46 i0 ";
  const std::string table = " i1 i8 i1 b0 b0 su sg l1 l2 l3 l4 i1 b3 i0 ";
  // QiuQiu has two ints, 9 and 8, after `own` that Sangong leaves out. A matching pair, the second
  // being lastPoints, is also absent from Sangong's DealCard and Showdown.
  expectRead<qiuqiu::LoginReply>(kQiuQiu, 0x2001, own + "i9 i8" + table + "i2 i1 i9 l1 l2 l3 l4 l5",
                                 "actionPotsMoney=5");
  expectRead<qiuqiu::LoginReply>(kSangong, 0x2001, own + table + "i1 i-1", "pots=[] roomstate=1 nextSeatId=-1");
  expectRead<qiuqiu::DealCard>(kQiuQiu, 0x4008, "b1 b2 b3 i9 i8 i0", "lastPoints=8 cardType=0");
  // Sangong's deal has two card bytes where QiuQiu has three, so card2 is the last of them in this
  // body.
  expectRead<qiuqiu::DealCard>(kSangong, 0x4008, "b2 b3 i0", "card2=3 cardType=0");
  expectRead<qiuqiu::LastCard>(kSangong, 0x400A, "i1 b2 i5 b4", "cards=[2] cardType=5 card=4");
  expectRead<qiuqiu::Showdown>(kQiuQiu, 0x400C, "i1 i7 i0 b1 b2 i9 i8 i0 b1 l5",
                               "lastPoints=8 cardType=0 isShow=1 win=5}]");
  expectRead<qiuqiu::Showdown>(kSangong, 0x400C, "i1 i7 i0 b1 b2 i3 b1 l5", "cards=[2] cardType=3 isShow=1 win=5}]");
}

TEST(Tables, ReadPokDengDummyAndHundred) {
  expectRead<pokdeng::LoginReply>(
      kPokDeng, 0x2001,
      "b0 i12 i1 i2 i3 l1 l2 l3 sg b0 i1 b0 b1 b1 b2 i0 i1 i0 i3 i9 b1 i0 i0 l1 l2 l3 su sg b1 i1 b1 b1 b9 i10 i2 i50",
      "cards=[9] cardType=10 multiple=2}] leastBet=50");
  // The int after the code is the operation. Operation 1 adds two longs, usermoney and bet, and
  // operation 2 adds nothing; OtherOper keeps to the same rule.
  expectRead<pokdeng::OperReply>(kPokDeng, 0x2017, "b0 i2 b9 i0 i1", "multiple=1");
  expectRead<pokdeng::OperReply>(kPokDeng, 0x2017, "b0 i1 b9 i0 i1 l5 l6", "usermoney=5 bet=6");
  expectRead<dummy::LoginReply>(kDummy, 0x2001, "b0 i2 i100 b0 b1 i7 i0 l1 l2 su sg i1 i9", "uState=1}] remainTime=9");
  // The end of this body reads as player 7 with a score of 15, one set holding one card, 4, with
  // ownerId 8, and then mCards with the single card 6. Sets, cards and mCards are each counted by
  // a byte.
  expectRead<dummy::LoginReply>(kDummy, 0x2001, "b0 i1 i100 b0 b0 i2 i1 i9 b2 b20 b1 b3 b1 i7 b5 i15 b1 b1 b4 i8 b1 b6",
                                "score=15 cardSets=[{cardSet=[{card=4 ownerId=8}]}]}] mCards=[6]");
  // An int counts mCards here, while the login reply counts them by a byte, so the two can't share
  // one list layout.
  expectRead<dummy::GameStart>(kDummy, 0x4001, "b2 b20 i1 b3", "mCards=[3]");
  expectRead<dummy::LaidOff>(kDummy, 0x4025, "i7 i0 b2 i8 i1 i0 i5 i6 i9", "score=5 cardNum=6 time=9");
  expectRead<SatDown>(kDummy, 0x4002, "i7 i3 l5 l6 su sg i1", "gameinfo=\"g\" uState=1");
  expectRead<ReadyTime>(kDummy, 0x402A, "b9", "countTime=9");
  // A refused login still carries isQueue after the code, unlike King's and PokDeng's, which stop
  // at the code.
  expectRead<hundred::LoginReply>(kHundred, 0x2001, "b14 b0", "ret=14 isQueue=0");
  expectRead<hundred::LoginReply>(kHundred, 0x2001,
                                  "b0 i12 i1 i-1 l1 l2 sg i0 b1 b1 i0 i0 l1 l2 su sg i0 i1 i9 i0 i0 l5 i1 i1 l1 l2 i0 "
                                  "i0 i1 b2 i1 b1 b0 b0 b1 i4 l-1 l7",
                                  "diamond=1}] otherPlayerCount=4 totalLimit=-1 selfLimit=7");
  expectRead<hundred::GameOver>(kHundred, 0x3015, "l5 i0 i1 i0 i1 i2 l3 l4 i5 b1 b0 i1 b2 b0 b0",
                                "isNoSeatPlayer=0 isPotPrize=0");
  // Two flags each open an optional part. isNoSeatPlayer 1 brings an entry that ends in deltaMoney
  // 10, and isPotPrize 1 brings myPotPrize, maxWinner and maxWinnerPrize. In the body above both
  // are 0 and add nothing.
  expectRead<hundred::GameOver>(kHundred, 0x3015, "l5 i0 i0 b1 i7 l1 i1 i2 i3 i4 l10 b1 l6 i8 l9",
                                "deltaMoney=10} isPotPrize=1 myPotPrize=6 maxWinner=8 maxWinnerPrize=9");
}

TEST(Tables, PokDengsOwnCommandsAndTheSharedOnesUnderItsNumbers) {
  expectSent(kPokDeng, LoginRoom{7, 300, 12, "{}"}, 0x2001, "i7 i300 i12 s{}");
  expectSent(kPokDeng, pokdeng::Bet{7, 500}, 0x2015, "i7 l500");
  // Pins the constants as well as the layout: kStay goes out as 3, and kJoin below as 1.
  expectSent(kPokDeng, pokdeng::Oper{7, pokdeng::kStay}, 0x2017, "i7 i3");
  expectSent(kPokDeng, banker::Grab{7, banker::Grab::kJoin}, 0x2018, "i7 i1");
  expectSent(kPokDeng, banker::GetQueue{7}, 0x201A, "i7");
  expectSent(kPokDeng, SitDown{7, -1}, 0x2010, "i7 i-1");
  expectSent(kPokDeng, SendChat{7, "hi"}, 0x2003, "i7 shi");
  expectSent(kPokDeng, Face{7, "3"}, 0x2004, "i7 s3");
  expectSent(kPokDeng, Tip{7, 100}, 0x2013, "i7 l100");
  expectSent(kPokDeng, ChangeTable{7}, 0x2006, "i7");

  expectRead<pokdeng::LoginReply>(kPokDeng, 0x2001, "b6", "ret=6");
  expectRead<pokdeng::LoginReply>(
      kPokDeng, 0x2001, "b0 i12 i1 i0 i-1 l1 l2 l0 sg b0 i-1 b0 b0 b0 i0 i0 i3 i-1 i0 b0 i50", "users=[] leastBet=50");
  expectRead<pokdeng::OtherOper>(kPokDeng, 0x400A, "i7 i2", "operType=2");
  expectRead<pokdeng::OtherOper>(kPokDeng, 0x400A, "i7 i1 l5 l6", "usermoney=5 bet=6");
  expectRead<pokdeng::ShowCards>(kPokDeng, 0x400B, "i1 i7 i2 i4 i3 b3 b18 b19 b20", "cards=[18 19 20]}]");
  expectRead<pokdeng::GameOver>(kPokDeng, 0x4004, "i1 i0 i3 i0 i0 i0 i0 l0 l0 l-500", "chgmoney=-500}]");
  expectRead<banker::Changed>(kPokDeng, 0x400C, "i-1 i0", "uid=-1 seatId=0");
  expectRead<banker::GrabReply>(kPokDeng, 0x2018, "b3", "ret=3");
  // The empty name still takes five bytes, a length of 1 and the NUL, so the long after it keeps
  // its place.
  expectRead<banker::Queue>(kPokDeng, 0x201A, "i1 i0 s l0", "money=0}]");
  expectRead<SelfStood>(kPokDeng, 0x2011, "b0 i3 i1 l500", "money=500");
  expectRead<Tipped>(kPokDeng, 0x2013, "b0 i7 l5 l100", "tips=100");
  expectRead<PlayerLeft>(kPokDeng, 0x200E, "i7 i3", "seatId=3");
  expectRead<StoodUp>(kPokDeng, 0x4006, "i7 i3", "seatId=3");
  expectRead<SatDown>(kPokDeng, 0x4002, "i7 i3 l5 l6 su sg", "gameinfo=\"g\"");
  expectRead<PropThrown>(kPokDeng, 0x4007, "i7 i8 l60 i2", "id=2");
  expectRead<ChangeTableReply>(kPokDeng, 0x2006, "b0 i1001", "tid=1001");
}

TEST(Tables, HundredsOwnCommandsAndTheSharedOnesUnderItsNumbers) {
  expectSent(kHundred, LoginRoom{7, 1300, 12, "{}"}, 0x2001, "i7 i1300 i12 s{}");
  expectSent(kHundred, ExitRoom{7}, 0x2002, "i7");
  expectSent(kHundred, SitDown{7, 3}, 0x2010, "i7 i3");
  expectSent(kHundred, Tip{7, 100}, 0x2013, "i7 l100");
  expectSent(kHundred, hundred::GetPotInfo{7}, 0x2016, "i7");
  expectSent(kHundred, banker::Grab{7, banker::Grab::kJoin}, 0x201A, "i7 i1");
  expectSent(kHundred, banker::GetQueue{7}, 0x201C, "i7");
  expectSent(kHundred, hundred::GetPlayerList{7}, 0x201D, "i7");
  expectSent(kHundred, SendChat{7, "hi"}, 0x2003, "i7 shi");
  expectSent(kHundred, Face{7, "3"}, 0x2004, "i7 s3");
  expectSent(kHundred, CommonBroadcast{7, "{}"}, 0x2200, "i7 s{}");

  expectRead<SitReply>(kHundred, 0x2010, "b0 i3 l5 l6", "seatId=3 money=5 gold=6");
  expectRead<SitReply>(kHundred, 0x2010, "b14", "ret=14");
  expectRead<ExitReply>(kHundred, 0x2002, "b0 l1 l2", "money=1 gold=2");
  expectRead<hundred::BetReply>(kHundred, 0x2015, "b0 l5 i2 i100 l300",
                                "money=5 regionId=2 betAmount=100 regionTotalBet=300");
  expectRead<hundred::BetReply>(kHundred, 0x2015, "b13", "ret=13");
  expectRead<hundred::SeatedBet>(kHundred, 0x3013, "i7 l5 i2 i100 l300", "regionTotalBet=300");
  // betAmount is a long here but an int in BetReply and SeatedBet. The description prints 100 for
  // both, so a wrong width shows in regionTotalBet and in the second frame.
  expectRead<hundred::CrowdBet>(kHundred, 0x3019, "i2 l100 l300", "regionId=2 betAmount=100 regionTotalBet=300");
  expectRead<hundred::Start>(kHundred, 0x3009, "i2 i0 i0 i15 l9 l-1 l700", "totalLimit=-1 selfLimit=700");
  expectRead<hundred::Outcome>(kHundred, 0x3016, "i7 l5 i1 i-2 i3 i0 l2", "deltaMoney=2");
  expectRead<hundred::PotInfo>(kHundred, 0x2016, "l90 i7 l30", "potPrize=90 lastBestWinUid=7 lastBestWinPrize=30");
  expectRead<hundred::PlayerList>(kHundred, 0x201D, "i2 i7 i8", "playerList=[7 8]");
  expectRead<banker::GrabReply>(kHundred, 0x201A, "b0 i2", "queueNum=2");
  expectRead<banker::GrabReply>(kHundred, 0x201A, "b4", "ret=4");
  expectRead<banker::QuitReply>(kHundred, 0x201B, "b2", "ret=2");
  expectRead<banker::Queue>(kHundred, 0x201C, "i1 i0 s l0", "money=0}]");
  expectRead<banker::Changed>(kHundred, 0x3017, "i7 i0", "uid=7 seatId=0");
  expectRead<Tipped>(kHundred, 0x2013, "b0 i7 l5 l100", "tips=100");
  expectRead<PlayerLeft>(kHundred, 0x200E, "i7 i3", "seatId=3");
  // Hundred adds an int and the money to the two ints that King and PokDeng send.
  expectRead<StoodUp>(kHundred, 0x3001, "i7 i3 i1 l5", "money=5");
  expectRead<RefreshMoneyUid>(kHundred, 0x2101, "i7 l1 l2 l3", "gold=2 safebox=3");
}

TEST(Tables, NoGameShadowsWhatEveryRoomMustHear) {
  // This list is kept by hand, so the table of a new game is checked only once it is added here.
  for (const Table game : {kGaple, kKing, kTexas, kQiuQiu, kSangong, kPokDeng, kDummy, kHundred}) {
    // The fold stops at the first message a table lacks and yields a bare false, so a failure
    // names neither the game nor the message.
    const auto allHeard = [&](const auto&... messages) { return (game().SERVER_CONFIG.has(messages) && ...); };
    EXPECT_TRUE(allHeard(ServerLoginReply{}, LandFall{}, TableReply{}, FollowReply{}, HeartBeatReply{}, ServerMessage{},
                         RefreshMoney{}, RefreshMoneyUid{}, ServerStop{}, Chat{}, Face{}, AddFriend{},
                         CommonBroadcast{}, PlayerLeft{}, StoodUp{}, SitReply{}, SendPropReply{}, PropThrown{}));
  }
}

TEST(Tables, RefuseTwoEntriesOfOneNumberAndASharedMessageWithoutItsGamesNumber) {
  // Formats checks its entries as it is built, so a clash throws there and not when a packet comes
  // in. Face is given Chat's number to cause one.
  EXPECT_THROW(Formats({entry<Chat>(), entry<Face>(SVR_DICE_SEND_CHAT)}), std::logic_error);
  EXPECT_THROW(Formats({entry<betting::Turn>()}), std::logic_error);
}

// The betting messages are numbered by each game's table; a table without them sends a move as a bare header.
TEST(Tables, NumberTheBettingMessagesByGame) {
  const betting::Action raise{7, betting::kRaise, 50};
  expectSent(kTexas, raise, 0x2015, "i7 i4 l50");
  expectSent(kQiuQiu, raise, 0x2015, "i7 i4 l50");
  // With no entry to supply a number, the placeholder kNumberedByTable itself ends up in the
  // header.
  expectSent(kGaple, raise, kNumberedByTable, "");
  const std::string turn = "i7 i2 i15 l0 l1 l2 l3 l4";
  expectRead<betting::Turn>(kTexas, 0x3014, turn, "potMoney=4");
  expectRead<betting::Turn>(kQiuQiu, 0x4009, turn, "potMoney=4");
  expectRead<betting::Turn>(kSangong, 0x4009, turn, "potMoney=4");
  EXPECT_FALSE(kGaple().SERVER_CONFIG.has(betting::Turn{}));
}

}  // namespace
}  // namespace protocol
