#include "support/hostile/Forger.h"

#include <algorithm>

#include "protocol/BodyReader.h"
#include "support/hostile/OddValues.h"

namespace hostile {
namespace {

using namespace protocol;

constexpr double kSharesOdd[] = {0, 0.1, 0.25, 0.6}, kSharesAltered[] = {0.05, 0.15, 0.4};
// Amounts decide no branch, so they can be odd more often without the packet being thrown away.
constexpr double kExtraOddAmounts = 0.25;
constexpr int kLongestPlausibleList = 7;
constexpr int kOddLengths[] = {0, 8, 10, 29, 60, 127};
// Keeps lists of lists small.
constexpr int kMostFieldsBeforeLongList = 200;
constexpr double kChanceOfPlantedIcon = 0.3;

// Too large a value stays at that limit of the type.
std::int64_t fitted(std::int64_t value, PACKET_DATA_TYPE type) {
  const int bits = 8 * widthOf(type);
  if (bits == 64) return value;
  const std::int64_t span = std::int64_t{1} << bits, least = isSigned(type) ? -span / 2 : 0;
  return std::clamp(value, least, least + span - 1);
}

}  // namespace

void Forger::hear(const Format& format, const Frame& frame) {
  BodyReader reader(frame.body, substitution_);
  format.rewrite(reader, vocabulary_);
}

std::string Forger::invent(const Format& format) { return forge(format, {}, 1, random_.pick(kSharesOdd)); }

std::string Forger::alter(const Format& format, const Frame& frame) {
  return forge(format, frame.body, random_.pick(kSharesAltered), 0.6);
}

std::string Forger::forge(const Format& format, std::string_view body, double shareChanged, double shareOdd) {
  shareChanged_ = shareChanged;
  shareOdd_ = shareOdd;
  fields_ = 0;
  BodyReader reader(body, substitution_);
  return buildFrame(format.cmd, format.rewrite(reader, *this), substitution_);
}

void Forger::editNumber(Name name, std::int64_t& value, PACKET_DATA_TYPE type) {
  ++fields_;
  if (!random_.chance(shareChanged_)) return;
  const bool odd = random_.chance(shareOdd_ + (widthOf(type) == 8 ? kExtraOddAmounts : 0));
  if (odd && name == "ret") {
    // Refusals have small numbers.
    constexpr int kLastRefusal = 20;
    value = random_.between(0, kLastRefusal);
  } else {
    value = fitted(odd ? oddNumber(random_) : vocabulary_.number(name, random_), type);
  }
}

void Forger::editText(Name name, std::string& value) {
  if (!random_.chance(shareChanged_)) return;
  if (value.empty()) value = vocabulary_.text(name, random_);
  auto document = base::Json::decode(value);
  // A user info whose picture is somewhere that no client may go.
  if (document.has("icon") && random_.chance(kChanceOfPlantedIcon)) {
    value = document.set("icon", addresses_.plant(random_)).encode();
    return;
  }
  if (random_.chance(0.4)) return;
  value = document.isNull() || random_.chance(0.3) ? oddString(random_) : distort(document, random_).encode();
}

void Forger::editLength(Name, std::size_t& length) {
  if (!random_.chance(shareChanged_)) return;
  const bool odd = fields_ < kMostFieldsBeforeLongList && random_.chance(shareOdd_);
  length = odd ? random_.pick(kOddLengths) : random_.between(0, kLongestPlausibleList);
}

}  // namespace hostile
