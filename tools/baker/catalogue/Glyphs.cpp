/*
 * Expands one description of a character set into ordinary catalogue entries, one for each
 * character. glyphEntries derives font and outline from the height, builds one text layer to
 * share, and merges built-in file names with the set's own. Each entry then gets its character,
 * its name as the loop variable g, and a size.
 */
#include "baker/catalogue/Glyphs.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/Files.h"
#include "baker/catalogue/Expression.h"

namespace baker {
namespace {

constexpr std::string_view kNamedAsWritten = "0123456789xkmbtKMBT";
constexpr std::pair<const char*, const char*> kSigns[] = {
    {"+", "plus"}, {"-", "minus"}, {".", "dot"}, {",", "comma"}, {"%", "percent"}, {":", "colon"}, {"/", "slash"}};
constexpr double kFontPerHeight = 0.9;
constexpr double kDigitAdvance = 0.58;
constexpr double kOutlinePerHeight = 0.06;

Json namesByCharacter(const Json& set) {
  Json names;
  for (const char character : kNamedAsWritten) names[std::string(1, character)] = std::string(1, character);
  for (const auto& [character, name] : kSigns) names[character] = name;
  // The set's own names come last, so they replace built-in ones and can add characters.
  names.update(set.value("names", Json::object()));
  return names;
}

}  // namespace

std::vector<Json> glyphEntries(const Json& set) {
  expectKeys(set, {"glyphs", "path", "sheet", "frame", "names", "fill", "outline", "for"});
  const double height = toNumber(set["glyphs"]);
  const double font = height * kFontPerHeight;
  const double outline = set.value("outline", Json()) == "none" ? 0 : std::max(1.2, height * kOutlinePerHeight);

  Json common = set;
  Json layer{{"title", ""}, {"font", font}, {"outlineWidth", outline}, {"fit", false}};
  for (const char* key : {"fill", "outline"}) {
    if (set.contains(key)) layer[key] = set[key];
  }
  // What remains, such as "path" and "for", is carried into each entry.
  for (const char* key : {"glyphs", "names", "fill", "outline"}) common.erase(key);

  std::vector<Json> entries;
  const Json names = namesByCharacter(set);
  for (const auto& [character, name] : names.items()) {
    // Digits share one width, so that a counting number does not jitter.
    const bool isDigit = character.size() == 1 && std::isdigit(static_cast<unsigned char>(character[0]));
    layer["title"] = character;
    Json& entry = entries.emplace_back(common);
    // A character with a list of names yields one picture for each name.
    entry["for"]["g"] = name.is_array() ? name : Json::array({name});
    // Height 40 gives font 36 and outline 2.4, so a digit is ceil(20.88 + 3.36) = 25 wide.
    entry["size"] = {isDigit ? std::ceil(font * kDigitAdvance + outline * 1.4) : height * 3, height};
    entry["trim"] = !isDigit;
    entry["layers"] = layer;
  }
  return entries;
}

}  // namespace baker
