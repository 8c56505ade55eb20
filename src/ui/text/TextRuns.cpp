#include "ui/text/TextRuns.h"

#include <charconv>
#include <optional>

#include "base/Json.h"
#include "base/Text.h"

namespace ui {
namespace {

using Runs = std::vector<TextRun>;

constexpr auto npos = std::string_view::npos;
// While the markup is read, a value's place is held by this noncharacter and a letter that numbers the value.
constexpr std::string_view kValueMark = "\uFDD0";

int hexDigit(char digit) {
  int value = 0;
  std::from_chars(&digit, &digit + 1, value, 16);
  return value;
}

engine::Color tagColor(std::string_view value) {
  if (value.size() == 6) return colorFromHex(value);
  return value.size() == 1 ? engine::Color{0, 0, 0} : TextRun{}.color;
}

struct Tag {
  std::string closing;
  engine::Color color = TextRun{}.color;
};

std::optional<Tag> parseTag(std::string_view inside) {
  Tag tag;
  for (const auto& attribute : base::split(inside, " ")) {
    const auto equals = attribute.find('=');
    if (equals == npos) return std::nullopt;
    const auto name = attribute.substr(0, equals);
    if (tag.closing.empty()) tag.closing = "[/" + name + "]";
    if (name == "color") tag.color = tagColor(attribute.substr(equals + 1));
  }
  return tag;
}

// Nothing for a text without tags or with broken ones.
std::optional<Runs> parseTagged(std::string_view text) {
  Runs runs;
  for (auto open = text.find('['); open != npos; open = text.find('[')) {
    const auto close = text.find(']', open);
    if (close == npos) return std::nullopt;
    const auto tag = parseTag(text.substr(open + 1, close - open - 1));
    const auto end = tag ? text.find(tag->closing, close) : npos;
    if (end == npos) return std::nullopt;
    if (open > 0) runs.push_back({std::string(text.substr(0, open))});
    runs.push_back({std::string(text.substr(close + 1, end - close - 1)), tag->color});
    text.remove_prefix(end + tag->closing.size());
  }
  if (runs.empty()) return std::nullopt;
  return runs;
}

Runs parse(std::string_view text) {
  const auto list = text.find("[color") == npos ? base::Json::decode(text) : base::Json();
  if (!list.isArray()) return parseTagged(text).value_or(Runs{{std::string(text)}});
  Runs runs;
  for (const auto& item : list.items()) runs.push_back({item["text"].asString(), tagColor(item["color"].asString())});
  return runs;
}

std::string withValues(std::string_view text, std::span<const std::string> values) {
  const auto pieces = base::split(text, kValueMark);
  std::string filled = pieces.front();
  for (const auto& piece : std::span(pieces).subspan(1)) {
    const std::size_t index = piece.empty() ? values.size() : piece.front() - 'A';
    if (index < values.size()) filled += values[index] + piece.substr(1);
  }
  return filled;
}

}  // namespace

std::vector<TextRun> parseRuns(std::string_view markup, std::span<const std::string> values) {
  if (values.empty()) return parse(markup);
  std::vector<std::string> marks;
  while (marks.size() < values.size()) marks.push_back(std::string(kValueMark) + static_cast<char>('A' + marks.size()));
  auto runs = parse(base::fillAll(markup, marks));
  for (auto& run : runs) run.text = withValues(run.text, values);
  return runs;
}

engine::Color colorFromHex(std::string_view sixDigits) {
  const auto component = [&](std::size_t at) {
    return static_cast<std::uint8_t>(hexDigit(sixDigits.at(at)) * 16 + hexDigit(sixDigits.at(at + 1)));
  };
  return {component(0), component(2), component(4)};
}

}  // namespace ui
