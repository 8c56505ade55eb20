#pragma once

#include "baker/catalogue/Expression.h"
#include "baker/catalogue/Sources.h"

namespace baker {

// The market that a picture is being worked out for, and whether anything has depended on it.
struct MarketChoice {
  std::string_view name = kMarkets.front();
  bool matters = false;
};

// The variables and words in sight at one place of a catalogue file.
struct Scope {
  const Sources* sources;
  const Area* area;
  MarketChoice* market;
  Json variables = Json::object();

  // The value with every "{expression}" and "@word" in it replaced.
  Json resolve(const Json& value) const;
  // One scope for each combination of the object's "for" that passes its "if".
  std::vector<Scope> family(const Json& object) const;

 private:
  Json evaluate(const std::string& text) const;
  Json withWords(Json value) const;
  Json variable(const std::string& name) const;
  Json word(const std::string& key) const;
  std::vector<Json> members(const Json& range) const;
};

}  // namespace baker
