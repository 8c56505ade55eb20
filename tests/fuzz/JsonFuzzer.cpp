#include "base/Json.h"
#include "tests/fuzz/Fuzzer.h"

namespace fuzz {
namespace {

using base::Json;

void readInEveryWay(const Json& value) {
  if (const auto narrow = value.toInt()) require(value.toInt64() == *narrow, "an int reads the same as an int64");
  value.asDouble();
  value.asString();
  value.asBool();
  require(value[-1].isNull() && value[value.size()].isNull(), "there is nothing beyond a list's ends");
  for (const Json& item : value.items()) readInEveryWay(item);
  for (const auto& [key, member] : value.members()) {
    require(value.has(key), "a member is found by its key");
    readInEveryWay(member);
  }
}

}  // namespace

void tryInput(std::string_view input) {
  // A player's words go into JSON too, whatever their bytes.
  require(Json::decode(Json{{"text", input}}.encode())["text"].isString(), "any text can be written");

  const Json value = Json::decode(input);
  if (value.isNull()) return;
  require(value.isTable(), "a document is an object or a list");
  readInEveryWay(value);

  // An empty object comes back as a list, so it is the second copy that has to stay as it is.
  const Json copy = Json::decode(value.encode());
  require(copy.size() == value.size(), "what is written is read again");
  require(Json::decode(copy.encode()) == copy, "writing and reading change nothing");
  Json merged = copy;
  merged.merge(value);
}

}  // namespace fuzz
