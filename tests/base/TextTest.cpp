/*
 * Exercises the small helpers of base that take untrusted or awkward input: filling and parsing
 * texts, cutting UTF-8, digests, gzip, web addresses, paths, clamped arithmetic and versions. The
 * tests share no state and mostly run through lists of inputs, streaming the input into the
 * expectation so that a failure names its case. Accepted and refused inputs often sit just on
 * either side of a limit, so a moved boundary shows up at once.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/Digest.h"
#include "base/Gzip.h"
#include "base/Path.h"
#include "base/Saturating.h"
#include "base/Url.h"
#include "base/Utf8.h"
#include "base/Version.h"
#include "support/Cost.h"

namespace base {
namespace {

TEST(Text, FillingIsLiteralWhateverThePattern) {
  // An inserted value is not scanned again, so the argument "%s" stays as it is while %% becomes
  // one percent sign. In the next line unknown specifiers are copied, the second %s finds no value
  // and turns into nothing, and the last percent sign stays.
  EXPECT_EQ(fill("%s won %d%%", "%s", 12), "%s won 12%");
  EXPECT_EQ(fill("%n%999999x %s %s 5%", 1.5), "%n%999999x 1.5  5%");
}

// There is one piece more than there are separators, which lets a caller count separators by the
// number of pieces.
TEST(Text, SplittingKeepsEmptyPieces) { EXPECT_THAT(split(",a,", ","), testing::ElementsAre("", "a", "")); }

TEST(Text, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(parseInt(" +42 "), 42);
  // The last number is one more than the largest 64-bit integer, so overflow is refused and not
  // clamped.
  for (const char* bad : {"", "4x", "+-4", "1.5", "9223372036854775808"}) EXPECT_FALSE(parseInt(bad)) << bad;
  for (const char* bad : {"nan", "inf", "1e999"}) EXPECT_FALSE(parseDouble(bad)) << bad;
}

TEST(Utf8, CutsBetweenCharactersAndDropsBrokenBytes) {
  // Five bytes hold "a" (1) and the first Thai letter (3); the next character needs three more, so
  // the cut falls back to four bytes.
  EXPECT_EQ(utf8::firstBytes("aชิป", 5), "aช");
  EXPECT_EQ(utf8::firstCharacters("😀ab", 2), "😀a");
  // An overlong form, an encoded surrogate and a sequence cut short are dropped whole, with no
  // replacement character left behind.
  EXPECT_EQ(utf8::sanitized("a\xC0\x80z\xED\xA0\x80\xE0\xB8"), "az");
}

TEST(Utf8, ALineReadsNoFurtherThanWhatItKeeps) {
  // The explicit length carries the text past its NUL. The tab becomes a blank, the broken byte
  // and the NUL vanish without counting, and the four characters are full before the line break.
  EXPECT_EQ(utf8::oneLine(std::string_view("a\tb\xC0\0ช\nz", 10), 4), "a bช");
  const std::string huge(4 << 20, 'x');
  std::string line;
  // Copying or cleaning all 4 MiB before cutting would exceed the byte limit below, which is
  // checked only where allocations can be counted.
  const support::Cost cost = support::costOf([&] { line = utf8::oneLine(huge, 3); });
  EXPECT_EQ(line, "xxx");
  EXPECT_LT(cost.seconds, 0.05);
  if (support::countsAllocations()) {
    EXPECT_LT(cost.bytes, 1024);
  }
}

TEST(Digest, MatchesThePublishedVectors) {
  // The lengths matter: MD5 works in blocks of 64 bytes and appends at least nine, so 56 bytes
  // spill their padding into a second block, and 80 bytes fill more than one block by themselves.
  const std::string eighty = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
  for (const auto& [plain, digest] : {std::pair<std::string, std::string>{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                      {eighty.substr(0, 56), "49f193adce178490e34d1b3a4ec0064c"},
                                      {eighty, "57edf4a22be3c955ac49da2e2107b67a"}}) {
    EXPECT_EQ(md5Hex(plain), digest) << plain.size() << " bytes";
  }
  for (const auto& [plain, coded] : {std::pair<std::string, std::string>{"", ""},
                                     {"f", "Zg=="},
                                     {"fo", "Zm8="},
                                     {"foo", "Zm9v"},
                                     {"\xff\xfe", "//4="}}) {
    EXPECT_EQ(toBase64(plain), coded);
    EXPECT_EQ(fromBase64(coded), plain);
  }
  EXPECT_EQ(fromBase64(" Zm9v\r\n"), "foo");
  // Refused are a character outside the alphabet, missing padding, and padding with no data before
  // it.
  for (const char* bad : {"Z!==", "Zm9", "=="}) EXPECT_FALSE(fromBase64(bad)) << bad;
}

TEST(Gzip, RefusesCutAndOversizedStreams) {
  const std::string plain(100000, 'x'), packed = gzip(plain);
  EXPECT_EQ(gunzip(packed), plain);
  // The last four bytes of a gzip stream hold the plain size, so here all the data is present and
  // only the trailer is cut. The next line sets the limit one byte below the 100000 that come out.
  EXPECT_FALSE(gunzip(packed.substr(0, packed.size() - 4)));
  EXPECT_FALSE(gunzip(packed, 99999));
  EXPECT_FALSE(gunzip("plain"));
}

TEST(Url, OnlyWebAddressesPass) {
  for (const char* good : {"http://a", "HTTPS://a.b:8/c?d"}) EXPECT_TRUE(isWebUrl(good)) << good;
  // User names and backslashes are refused because programs differ on where the host begins or
  // ends in such addresses.
  for (const char* bad : {"", "http://", "http:///etc", "file://a", "-http://a", "http://a b", "http://a\n",
                          "https://a\\@host/", "http://user@host/", "http://a\\b/"}) {
    EXPECT_FALSE(isWebUrl(bad)) << bad;
  }
}

TEST(Url, APublicAddressNamesNoHostOfThisMachineOrItsNetworks) {
  for (const char* open :
       {"https://img.example.com/a.png", "http://8.8.8.8/a", "http://172.32.0.1/", "http://[2001:db9::1]/",
        "http://123.example/a?b=127.0.0.1", "http://cdn.example.com./a", "http://[::ffff:8.8.8.8]/",
        "http://[2002:808:808::1]/", "http://0x8.010.8.8/", "http://134744072/", "http://[2606:4700::1111]:443/"}) {
    EXPECT_TRUE(isPublicWebUrl(open)) << open;
  }
  // As the resolver reads them: each names this machine, a network of its own or one that is not the internet.
  for (const char* closed : {"http://127.0.0.1:8080/a",
                             "http://LOCALHOST/",
                             "http://a.localhost/",
                             "http://localhost./",
                             "http://localhost..:80/",
                             "http://localhost.localdomain/",
                             "http://ip6-localhost/",
                             "http://ip6-loopback/",
                             "http://printer.local/",
                             "http://printer.local./",
                             "http://10.1.2.3/",
                             "http://172.16.0.1/",
                             "http://192.168.1.1/",
                             "http://169.254.169.254/latest",
                             "http://100.64.0.1/",
                             "http://198.19.255.1/",
                             "http://0.0.0.0/",
                             "http://224.0.0.1/",
                             "http://0177.0.0.1/",
                             "http://0x7f.0.0.1/",
                             "http://0x7f.1/",
                             "http://127.1/",
                             "http://2130706433/",
                             "http://017700000001/",
                             "http://127.0.0.1./",
                             "http://08.0.0.1/",
                             "http://%31%32%37.0.0.1/",
                             "http://\xef\xbc\x91\xef\xbc\x92\xef\xbc\x97.0.0.1/",
                             "http://[::1]:80/",
                             "http://[::0:1]/",
                             "http://[0000::1]/",
                             "http://[::0001]/",
                             "http://[::]/",
                             "http://[::127.0.0.1]/",
                             "http://[::ffff:127.0.0.1]/",
                             "http://[::ffff:7f00:1]/",
                             "http://[::ffff:0:a00:1]/",
                             "http://[64:ff9b::a9fe:a9fe]/",
                             "http://[2002:7f00:1::]/",
                             "http://[fe80::1]/",
                             "http://[fe80::1%25lo]/",
                             "http://[fec0::1]/",
                             "http://[fd00::1]/",
                             "http://[fc00::1]/",
                             "http://[2001:2::1]/",
                             "http://[ff02::1]/",
                             "http://[::1/",
                             "http://[1::2::3]/",
                             "ftp://8.8.8.8/"}) {
    EXPECT_FALSE(isPublicWebUrl(closed)) << closed;
  }
  // The address of a socket, as it is written.
  EXPECT_TRUE(isPublicHost("8.8.8.8"));
  EXPECT_TRUE(isPublicHost("2606:4700::1111"));
  EXPECT_FALSE(isPublicHost("127.0.0.1"));
  EXPECT_FALSE(isPublicHost("::ffff:10.0.0.1"));
  EXPECT_FALSE(isPublicHost(""));
}

TEST(Url, EveryNetworkThatTheInternetDoesNotReachIsClosedInEverySpelling) {
  // The first and last addresses of the blocks.
  for (const char* closed : {"192.0.0.0",
                             "192.0.0.255",
                             "192.0.2.0",
                             "192.0.2.255",
                             "192.88.99.1",
                             "198.51.100.0",
                             "198.51.100.255",
                             "203.0.113.0",
                             "203.0.113.255",
                             "240.0.0.1",
                             "255.255.255.255",
                             "2001:db8::1",
                             "2001:db8:ffff::1",
                             "100::1",
                             "100:0:0:1::1",
                             "64:ff9b:1::7f00:1",
                             "64:ff9b:1:ffff::1",
                             "2001::1",
                             "2001:0:4136:e378:8000:63bf:3fff:fdd2",
                             "2001:1ff:ffff::1",
                             "3fff::1",
                             "3fff:fff::1",
                             "5f00::1",
                             "fe00::1",
                             "fe7f::1"}) {
    EXPECT_FALSE(isPublicHost(closed)) << closed;
  }
  // The next addresses outside them, and a block that is reachable.
  for (const char* open : {"192.0.1.255", "192.0.3.0", "192.88.100.1", "198.51.101.0", "203.0.114.0", "192.31.196.1",
                           "2001:db9::1", "100:0:0:2::1", "2001:200::1", "3fff:1000::1", "fbff::1"}) {
    EXPECT_TRUE(isPublicHost(open)) << open;
  }
  // This machine's own address on a network of that kind, as the resolver reads it.
  for (const char* closed :
       {"http://192.0.2.2:8080/a.png", "http://3221225986/", "http://0xc0000202/", "http://0xc0.0.2.2/",
        "http://0300.0.2.2/", "http://0300.0.02.002/", "http://192.0.514/", "http://192.514/",
        "http://[::ffff:192.0.2.2]/", "http://[::ffff:c000:202]/", "http://[0:0:0:0:0:ffff:192.0.2.2]/",
        "http://[::192.0.2.2]/", "http://[64:ff9b::192.0.2.2]/", "http://[2002:c000:202::1]/",
        "http://[2001:db8::2%25eth0]/", "http://[2001:DB8::2]/"}) {
    EXPECT_FALSE(isPublicWebUrl(closed)) << closed;
  }
}

TEST(Url, AJoinedPathCannotChangeTheHost) {
  EXPECT_EQ(joinUrl("http://img", "@evil/a.png"), "http://img/@evil/a.png");
  EXPECT_EQ(joinUrl("http://img/", "/a.png"), "http://img/a.png");
  EXPECT_EQ(originOf(joinUrl("http://img:81/x", "@evil:80/a")), "http://img:81");
  EXPECT_EQ(originOf("HTTPS://Img.Example:8/a?b"), "https://img.example:8");
  EXPECT_EQ(originOf("file:///etc"), "");
}

TEST(Url, EscapesAsTheServersExpect) {
  EXPECT_EQ(encodeURI("a b_c"), "a+b%5Fc");
  // Only complete escapes are decoded; %zz and the cut %4 pass through unchanged.
  EXPECT_EQ(decodeURI("a%2Bb+c%zz%4"), "a+b+c%zz%4");
  // The value holds the form's own separators and a literal %41, which must not come back as "A".
  const Form form{{"tz", "+7 a&b=%41"}, {"empty", ""}};
  EXPECT_EQ(decodeForm(encodeForm(form)), form);
}

TEST(Path, NothingLeavesItsFolder) {
  for (const char* good : {"", "a/b..c.png"}) EXPECT_TRUE(staysInside(good)) << good;
  // Backslashes and colons are refused everywhere, since Windows reads them as separators and
  // drives. Two dots are harmless inside a name, but not as a whole step.
  for (const char* bad : {"/etc", "..", "a/../../b", "a\\b", "c:x", "a\nb"}) EXPECT_FALSE(staysInside(bad)) << bad;
}

TEST(Saturating, ServerAmountsStopAtTheEndsOfTheRange) {
  constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t a, b, sum, difference, product;
  };
  // Being constexpr, the table cannot itself overflow: the compiler rejects signed overflow in a
  // constant expression.
  constexpr Case kCases[] = {
      {most, 1, most, most - 1, most},
      {least, -11'111'111'111, least, least + 11'111'111'111, most},
      {1'000'000, most - 1, most, 1'000'000 - most + 1, most},
      {least, 1, least + 1, least, least},
      {-1, least, least, most, most},
      {0, least, least, most, 0},
      {most, -most, 0, most, least},
      {-7, 3, -4, -10, -21},
  };
  for (const Case& each : kCases) {
    EXPECT_EQ(saturatingAdd(each.a, each.b), each.sum) << each.a << " + " << each.b;
    // -1 - least is exactly most and needs no clamping, while 0 - least is one more and is clamped
    // to most.
    EXPECT_EQ(saturatingSub(each.a, each.b), each.difference) << each.a << " - " << each.b;
    EXPECT_EQ(saturatingMul(each.a, each.b), each.product) << each.a << " * " << each.b;
  }
}

TEST(Version, ComparesByNumbers) {
  // Compared as texts, "2.0.10" would come before "2.0.6". Below, missing parts count as zero.
  EXPECT_GT(Version("2.0.10"), Version("2.0.6"));
  EXPECT_EQ(Version("2.0"), Version("2.0.0"));
}

}  // namespace
}  // namespace base
