#include "update/BraceNotation.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/Text.h"

namespace update {
namespace {

using base::Json;

constexpr int kDeepestGroup = 16;
constexpr std::size_t kMostFields = 64;
// A list has five values for each file: one of every resource that a build has holds some 18,000, and one of the
// largest size that the host may send, of the shortest entries, some 75,000. This bounds the work of a list of tiny
// values, which would cost far more than its bytes.
constexpr std::size_t kMostValues = 1 << 17;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }
bool isNumberCharacter(unsigned char c) { return std::isdigit(c) || c == '.' || c == '-'; }
bool isBlank(unsigned char c) { return std::isspace(c); }

// Every reading step gives null when the text does not go on as it must.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  Json document() {
    take(kByteOrderMark);
    if (!take("return") || !take("{")) return {};
    auto record = group(1);
    takeWhile(isBlank);
    return rest_.empty() ? record : Json();
  }

 private:
  Json value(int depth) {
    if (++values_ > kMostValues) return {};
    if (take("{")) return group(depth + 1);
    if (take("\"")) return quoted();
    const auto number = base::parseDouble(takeWhile(isNumberCharacter));
    return number ? Json(*number) : Json();
  }

  Json group(int depth) {
    if (depth > kDeepestGroup) return {};
    auto all = Json::array();
    while (!take("}")) {
      if (!entry(all, depth)) return {};
      if (!take(",")) return take("}") ? all : Json();
    }
    return all;
  }

  bool entry(Json& all, int depth) {
    const auto name = fieldName();
    if (!all.empty() && name.has_value() != all.isObject()) return false;
    auto item = value(depth);
    if (item.isNull()) return false;
    if (!name) {
      all.push(std::move(item));
      return true;
    }
    all.set(*name, std::move(item));
    return all.size() <= kMostFields;
  }

  std::optional<std::string_view> fieldName() {
    takeWhile(isBlank);
    const auto before = rest_;
    const auto name = takeWhile(isNameCharacter);
    if (!name.empty() && take("=")) return name;
    rest_ = before;
    return std::nullopt;
  }

  Json quoted() {
    std::string text;
    for (std::size_t at = 0; at < rest_.size(); ++at) {
      if (rest_[at] == '"') {
        rest_.remove_prefix(at + 1);
        return text;
      }
      if (rest_[at] == '\\' && at + 1 < rest_.size()) {
        text += unescaped(rest_[++at]);
      } else {
        text += rest_[at];
      }
    }
    return {};
  }

  static char unescaped(char c) { return c == 'n' ? '\n' : c == 't' ? '\t' : c; }

  bool take(std::string_view token) {
    takeWhile(isBlank);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  std::string_view takeWhile(bool (*wanted)(unsigned char)) {
    const auto run = rest_.substr(0, std::ranges::find_if_not(rest_, wanted) - rest_.begin());
    rest_.remove_prefix(run.size());
    return run;
  }

  std::string_view rest_;
  std::size_t values_ = 0;
};

}  // namespace

Json parseBraceNotation(std::string_view text) { return Reader(text).document(); }

}  // namespace update
