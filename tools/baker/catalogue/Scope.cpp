/*
 * Replaces expressions and words in catalogue values and unrolls "for" loops into separate scopes.
 * resolve walks a value, evaluates each text through interpolate, then swaps "@" texts for the
 * wording of the current market. Names are looked up in the scope's variables first and in the
 * catalogue's values last. Scopes copied by family share one MarketChoice, so a use of the market
 * in any of them is noted for the whole picture.
 */
#include "baker/catalogue/Scope.h"

namespace baker {
namespace {

// Market texts hold their values as {1}, {2}, ... or as %s.
std::string fillPlaceholders(std::string text, const std::vector<Json>& arguments) {
  // Value 0 is the word's key, so the placeholders count from 1. Without a "{1}", the value takes
  // the first "%s" left: 3 and 5 turn "%s/%s" into "3/5".
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string placeholder = fmt::format("{{{}}}", i);
    if (text.find(placeholder) == text.npos) placeholder = "%s";
    const auto place = text.find(placeholder);
    if (place == text.npos) fail("\"{}\" has no place for value {}", text, i);
    text.replace(place, placeholder.size(), toText(arguments[i]));
  }
  return text;
}

}  // namespace

Json Scope::resolve(const Json& value) const {
  // Expressions go first, so that "@card_{n}" can build the key of a word.
  if (value.is_string()) return withWords(evaluate(value));
  Json result = value;
  if (result.is_structured()) {
    for (Json& member : result) member = resolve(member);
  }
  return result;
}

std::vector<Scope> Scope::family(const Json& object) const {
  std::vector<Scope> scopes{*this};
  const Json loops = object.value("for", Json::object());
  if (!loops.is_object()) fail("\"for\" takes an object such as {{\"n\": \"1..9\"}}");
  for (const auto& [name, range] : loops.items()) {
    std::vector<Scope> longer;
    for (const Scope& outer : scopes) {
      int index = 0;
      // The range is read in the outer scope, so a later loop can use the variables of an earlier
      // one. Loops of three and two members give six scopes, and the "_i" index restarts at 0 for
      // each outer scope.
      for (const Json& member : outer.members(range)) {
        longer.push_back(outer);
        longer.back().variables[name] = member;
        longer.back().variables[name + "_i"] = index++;
      }
    }
    scopes = std::move(longer);
  }
  // The condition is tested after all loops, when each scope has its full set of variables.
  if (object.contains("if"))
    std::erase_if(scopes, [&](const Scope& one) { return !isTrue(one.resolve(object["if"])); });
  return scopes;
}

// Words among the members stay as they are until they are used, when the market is known.
std::vector<Json> Scope::members(const Json& range) const {
  const Json value = range.is_string() ? evaluate(range) : range;
  if (value.is_array()) return value.get<std::vector<Json>>();
  int first = 0, last = 0;
  if (std::sscanf(toText(value).c_str(), "%d..%d", &first, &last) != 2) fail("{} is no list or range", value.dump());
  std::vector<Json> numbers;
  // Both ends are included; "3..1" gives an empty list, and so no scopes.
  for (int n = first; n <= last; ++n) numbers.emplace_back(n);
  return numbers;
}

Json Scope::evaluate(const std::string& text) const {
  const auto function = [this](const std::string& name, const std::vector<Json>& arguments) -> Json {
    if (name != "word") fail("unknown function {}()", name);
    return fillPlaceholders(toText(word(toText(arguments[0]))), arguments);
  };
  return interpolate(text, {[this](const std::string& name) { return variable(name); }, function});
}

Json Scope::withWords(Json value) const {
  if (value.is_structured()) {
    for (Json& member : value) member = withWords(member);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > 1 && text.starts_with('@')) return word(text.substr(1));
  }
  return value;
}

Json Scope::variable(const std::string& name) const {
  if (variables.contains(name)) return variables[name];
  if (name == "market") {
    // Reading the market's name makes the result depend on it, just as using a word does.
    market->matters = true;
    return market->name;
  }
  const auto constant = sources->find(*area, "values", name);
  if (!constant.value) fail("unknown variable \"{}\"", name);
  return *constant.value;
}

Json Scope::word(const std::string& key) const {
  market->matters = true;
  const Json* wordings = sources->find(*area, "words", key).value;
  // Catalogue words win over the market's texts. The latter come back unevaluated, so a "{1}" in
  // them is still there for fillPlaceholders.
  if (!wordings) return sources->marketText(market->name, key);
  if (!wordings->is_array() || wordings->size() != kMarkets.size()) {
    fail("the word \"{}\" needs four wordings: en, id, th, cn", key);
  }
  // Wordings stand in the order of kMarkets, so the market's position picks one.
  const Json& wording = (*wordings)[std::ranges::find(kMarkets, market->name) - kMarkets.begin()];
  return wording.is_string() ? evaluate(wording) : wording;
}

}  // namespace baker
