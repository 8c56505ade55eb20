/*
 * Fills in the expressions that stand in braces within a text. interpolate() copies the plain
 * parts and hands each expression to an Evaluator, which works on the same view of the remaining
 * text and so leaves it just behind the closing brace. The Evaluator is a recursive descent parser
 * that computes values as it reads, taking variables and further functions from Names. toText(),
 * toNumber() and isTrue() set the conversion rules for operators and functions alike.
 */
#include "baker/catalogue/Expression.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <random>

namespace baker {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// From the loosest binding to the tightest; a longer sign stands before its own prefix.
const std::vector<std::vector<std::string_view>> kOperators{
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Both sides are already evaluated, so "&&" and "||" do not shield their right side: a division
// that may meet zero needs "?:" around it.
Json applyOperator(std::string_view sign, const Json& left, const Json& right) {
  if (sign == "||") return isTrue(left) || isTrue(right);
  if (sign == "&&") return isTrue(left) && isTrue(right);
  if (sign == "==") return left == right;
  if (sign == "!=") return left != right;
  // Must come before the conversions below, which throw on a string: 'a' + 1 gives "a1".
  if (sign == "+" && (left.is_string() || right.is_string())) return toText(left) + toText(right);
  const double a = toNumber(left), b = toNumber(right);
  if (sign == "<=") return a <= b;
  if (sign == ">=") return a >= b;
  if (sign == "<") return a < b;
  if (sign == ">") return a > b;
  if (sign == "+") return a + b;
  if (sign == "-") return a - b;
  if (sign == "*") return a * b;
  if (b == 0) fail("division by zero");
  // The remainder takes the sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
  return sign == "/" ? a / b : a - b * std::floor(a / b);
}

Json element(const Json& whole, const Json& key) {
  if (whole.is_object() && whole.contains(toText(key))) return whole[toText(key)];
  // The range is checked on the number itself, before the conversion to an unsigned index, which
  // drops a fraction: 1.9 picks element 1.
  if (whole.is_array() && toNumber(key) >= 0 && toNumber(key) < whole.size()) return whole[key.get<std::size_t>()];
  fail("no element {} in {}", toText(key), whole.dump());
}

// The same seed gives the same value, from 0 up to but not including 1. Seeds count in
// thousandths, so 1 and 1.0004 give the same.
double scatter(double seed) {
  std::seed_seq spread{std::lround(seed * 1000)};
  return std::mt19937(spread)() / 4294967296.0;
}

Json callFunction(const std::string& name, const std::vector<Json>& arguments, const Names& names) {
  if (arguments.empty()) fail("{}() needs an argument", name);
  const auto number = [&](std::size_t index) {
    if (index >= arguments.size()) fail("{}() needs {} arguments", name, index + 1);
    return toNumber(arguments[index]);
  };
  if (name == "sin") return std::sin(number(0) * kDegree);
  if (name == "cos") return std::cos(number(0) * kDegree);
  if (name == "floor") return std::floor(number(0));
  if (name == "round") return std::round(number(0));
  if (name == "abs") return std::abs(number(0));
  if (name == "min") return std::min(number(0), number(1));
  if (name == "max") return std::max(number(0), number(1));
  if (name == "rand") return scatter(number(0));
  if (name == "len") return arguments[0].size();
  // pad(7, 3) gives "007"; a text that is already longer stays whole.
  if (name == "pad") return fmt::format("{:0>{}}", toText(arguments[0]), static_cast<int>(number(1)));
  if (!names.function) fail("unknown function {}()", name);
  // Asked last, so Names cannot replace a built-in function.
  return names.function(name, arguments);
}

// Evaluates as it parses. In the branch that a condition does not take, it only parses.
class Evaluator {
 public:
  Evaluator(std::string_view& rest, const Names& names) : rest_(rest), names_(names) {}

  Json upToClosingBrace() {
    Json value = choice();
    expect("}");
    return value;
  }

 private:
  // Both branches are parsed, to move past them, but only the chosen one is live. With n = 0, "n
  // == 0 ? 0 : 6 / n" reads the division without doing it. A branch nested in a dead one stays
  // dead, because wasLive is part of both conditions.
  Json choice() {
    Json condition = binary(0);
    if (!take("?")) return condition;
    const bool wasLive = live_, holds = isTrue(condition);
    live_ = wasLive && holds;
    Json first = choice();
    expect(":");
    live_ = wasLive && !holds;
    Json second = choice();
    live_ = wasLive;
    return holds ? first : second;
  }

  Json binary(std::size_t level) {
    if (level == kOperators.size()) return unary();
    Json value = binary(level + 1);
    for (;;) {
      // take() consumes the sign it finds, so the search also moves on. The loop then groups from
      // the left: 10 - 3 - 2 is 5.
      const auto sign = std::ranges::find_if(kOperators[level], [this](auto token) { return take(token); });
      if (sign == kOperators[level].end()) return value;
      const Json right = binary(level + 1);
      if (live_) value = applyOperator(*sign, value, right);
    }
  }

  Json unary() {
    if (take("!")) return !isTrue(unary());
    if (take("-")) {
      const Json value = unary();
      // In a dead branch the value may be null, which toNumber() would refuse.
      return live_ ? -toNumber(value) : 0;
    }
    Json value = primary();
    for (;;) {
      Json key;
      if (take("[")) {
        key = choice();
        expect("]");
      } else if (take(".")) {
        key = name();
      } else {
        return value;
      }
      if (live_) value = element(value, key);
    }
  }

  Json primary() {
    if (take("(")) {
      Json value = choice();
      expect(")");
      return value;
    }
    if (take("[")) return listUpTo("]");
    if (take("'")) return quoted();
    // Must come before name(), which accepts digits too and would make 12 a variable.
    if (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0]))) return number();
    const std::string called = name();
    if (!take("(")) return live_ ? names_.variable(called) : Json();
    const std::vector<Json> arguments = listUpTo(")");
    return live_ ? callFunction(called, arguments, names_) : Json();
  }

  // At least one value is needed: with nothing before the end sign, choice() fails.
  std::vector<Json> listUpTo(std::string_view end) {
    std::vector<Json> values;
    do {
      values.push_back(choice());
    } while (take(","));
    expect(end);
    return values;
  }

  std::string quoted() {
    // Without a closing quote this takes all that is left, and expect() then fails. Blanks and
    // braces inside the quotes are kept as text.
    std::string text = cut(std::min(rest_.find('\''), rest_.size()));
    expect("'");
    return text;
  }

  double number() {
    double value = 0;
    cut(std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr - rest_.data());
    return value;
  }

  std::string name() {
    const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    if (end == rest_.begin()) fail("expected a value at \"{}\"", rest_);
    return cut(end - rest_.begin());
  }

  std::string cut(std::size_t length) {
    std::string front(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return front;
  }

  // Blanks are dropped even if the token is not there; primary() relies on this when it looks at
  // the next character.
  bool take(std::string_view token) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!take(token)) fail("expected \"{}\" at \"{}\"", token, rest_);
  }

  std::string_view& rest_;
  const Names& names_;
  bool live_ = true;
};

}  // namespace

Json interpolate(std::string_view text, const Names& names) {
  std::string result;
  std::string_view rest = text;
  for (std::size_t brace; (brace = rest.find('{')) != rest.npos;) {
    // A text that is one expression and nothing else keeps the value's type: "{2 * 3}" gives the
    // number 6, "x{2 * 3}" the text "x6".
    const bool atStart = brace == 0 && rest.size() == text.size();
    result += rest.substr(0, brace);
    rest.remove_prefix(brace + 1);
    if (rest.starts_with('{')) {
      result += '{';
      rest.remove_prefix(1);
      continue;
    }
    Json value = within(text, [&] { return Evaluator(rest, names).upToClosingBrace(); });
    if (atStart && rest.empty()) return value;
    result += toText(value);
  }
  return result.append(rest);
}

std::string toText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // Twelve digits hide rounding errors, so 0.1 + 0.2 reads "0.3", and adding 0.0 turns -0 into 0.
  if (value.is_number()) return fmt::format("{:.12g}", value.get<double>() + 0.0);
  fail("expected a text, found {}", value.dump());
}

double toNumber(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_number()) fail("expected a number, found {}", value.dump());
  return value.get<double>();
}

// Of the strings only the empty one is false, so '0' is true; null and empty lists or objects are
// false.
bool isTrue(const Json& value) {
  if (value.is_string()) return value != "";
  if (value.is_number() || value.is_boolean()) return toNumber(value) != 0;
  return !value.empty();
}

}  // namespace baker
