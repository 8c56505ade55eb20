#include "base/Json.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Json, ReadsLooselyAndNeverThrows) {
  const Json json = Json::decode(R"({"a": "12", "b": 7.9, "c": [], "d": null, "e": "1e30", "f": 9007199254740993})");
  EXPECT_EQ(json["a"].toInt(), 12);
  EXPECT_EQ(json["b"].toInt(), 7);
  EXPECT_EQ(json["b"].asString(), "7.9");
  EXPECT_EQ(json["c"]["x"][3]["y"].asInt(-1), -1);
  EXPECT_FALSE(json.has("d"));
  EXPECT_EQ(json["e"].toInt64(), std::nullopt);
  EXPECT_EQ(json["f"].toInt64(), 9007199254740993);
  EXPECT_EQ(json["f"].toInt(), std::nullopt);
}

TEST(Json, DecodesAndEncodesTheServersDialect) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1,null,3]", "[1,3]"},
      {"{}", "[]"},
      {R"({"a":1,"b":2,"c":null,"a":{"":[{}]},"b":null})", R"({"a":{"":[[]]}})"},
      {"[1, /* two */ 2] // end", "[1,2]"},
      {R"(["\q\\q\/", "\ud83d\ude00"])", R"(["q\\q/","😀"])"},
      {R"({"b":1.5,"a":[true]})", R"({"b":1.5,"a":[true]})"},
      {"[9007199254740993]", "[9007199254740993]"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Json::decode(text).encode(), written);
  EXPECT_EQ(Json::array({"\xff"}).encode(), "[\"\uFFFD\"]");
}

TEST(Json, OneBadValueCostsOnlyItself) {
  using namespace std::string_literals;
  const std::pair<std::string, std::string> cases[] = {
      {"[\"Jos\xe9\",\"ok\"]", "[\"Jos\uFFFD\",\"ok\"]"},  // a Latin-1 name
      {"[\"\xed\xa0\x80\"]", "[\"\uFFFD\uFFFD\uFFFD\"]"},  // a surrogate written as UTF-8
      {"[1e400,2]", "[\"1e400\",2]"},                      // beyond a double
      {"[\"a\x01"
       "b\"]",
       "[\"a\\u0001b\"]"},                              // a raw control character
      {"[\"a\0b\"]"s, "[\"a\\u0000b\"]"},               // a NUL in a text
      {"[1]\0"s, "[1]"},                                // a terminating NUL
      {"[\"a\\q\", 1] // \"x\\q 1e400", "[\"aq\",1]"},  // escapes outside texts are left alone
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(Json::decode(text).encode(), written) << text;
  EXPECT_TRUE(Json::decode("[1]\0[2]"s).isNull()) << "what follows a NUL is read too";
  // A line comment ends where the parser ends it; a lone surrogate after it still costs only itself.
  for (const std::string& end : {"\n"s, "\r"s, "\0"s, "\r\n"s}) {
    EXPECT_EQ(Json::decode("[1, // a \"note\"" + end + "\"\\ud800\", 2]").encode(), "[1,\"\uFFFD\",2]") << end;
  }
}

TEST(Json, ALoneSurrogateIsAReplacementCharacterAndAMalformedEscapeRefusesTheDocument) {
  const std::pair<const char*, const char*> kept[] = {
      {R"(["\ud83d"])", "[\"\uFFFD\"]"},                        // a name cut in the middle of an emoji
      {R"(["a\udc00b",1])", "[\"a\uFFFDb\",1]"},                // the low half alone
      {R"(["\ud83d\u0041"])", "[\"\uFFFDA\"]"},                 // a high half before no low one
      {R"(["\ud83d\ud83d\ude00"])", "[\"\uFFFD\U0001F600\"]"},  // the second high half finds its low one
      {R"(["\uD83D\uDE00\u00e9"])", "[\"\U0001F600\u00e9\"]"},
  };
  for (const auto& [text, written] : kept) EXPECT_EQ(Json::decode(text).encode(), written) << text;
  for (const char* refused : {R"(["\u12"])", R"(["\u12g4"])", R"(["\ud83d\u12"])", R"(["\u"])"}) {
    EXPECT_TRUE(Json::decode(refused).isNull()) << refused;
  }
}

TEST(Json, WhatIsNoTableGivesNullAndAReason) {
  for (const std::string& text : {std::string(), std::string("5"), std::string("\"a\""), std::string("{\"a\":"),
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    std::string error;
    EXPECT_TRUE(Json::decode(text, &error).isNull());
    EXPECT_NE(error, "");
  }
}

TEST(Json, MergesObjectByObjectAndMayBeAssignedItsOwnMember) {
  Json json = Json::decode(R"({"a": {"x": 1, "y": 2}, "b": [1, 2]})");
  json.merge(Json::decode(R"({"a": {"y": 3}, "b": [9]})"));
  EXPECT_EQ(json, Json::decode(R"({"b": [9], "a": {"y": 3, "x": 1}})"));
  json = json["a"];
  EXPECT_EQ(json["y"].asInt(), 3);
}

// Work that grows with the square of the size would not end within the runner's patience.
TEST(Json, AVeryLargeTableIsReadAndWrittenBack) {
  std::string text = "{";
  for (int key = 0; key < 200'000; ++key) text += "\"" + std::to_string(key) + "\":{\"a\":1},";
  text.back() = '}';
  EXPECT_TRUE(Json::decode(text).encode() == text);
}

}  // namespace
}  // namespace base
