/*
 * Loads the catalogue files, the market texts and the resource paths once, in the constructor, and
 * answers lookups from memory; SVG files are read on request. A definition is sought in the asking
 * area and then in the kit. find reports a missing definition with a null value and leaves the
 * reaction to its caller, while marketText and resPath fail.
 */
#include "baker/catalogue/Sources.h"

#include <regex>

namespace baker {
namespace {

constexpr std::string_view kKitArea = "kit";

// The client's header is the one home of these paths, so that entries can go by the names that the code uses.
std::map<std::string, std::string> readResPaths(const Path& header) {
  std::map<std::string, std::string> paths;
  if (!exists(header)) return paths;
  const std::string code = readFile(header);
  // The first group is the constant's name, the second its path. The space after "=" may include a
  // line break.
  const std::regex constant(R"re(string_view (\w+) =\s+"([^"]+)")re");
  for (std::sregex_iterator match(code.begin(), code.end(), constant), end; match != end; ++match) {
    paths[match->str(1)] = match->str(2);
  }
  return paths;
}

}  // namespace

Sources::Sources(const Path& project) : assets_(project / "assets"), resPaths_(readResPaths(project / "src/ui/Res.h")) {
  for (const Path& file : filesBelow(assets_ / "catalogue")) {
    if (file.extension() != ".json") continue;
    areas_.push_back({file.stem(), readJson(file)});
    within(file.filename().string(), [&] {
      expectKeys(areas_.back().content, {"words", "values", "templates", "pictures"});
    });
  }
  for (const std::string_view market : kMarkets) {
    const Path file = assets_ / "data/texts" / market / "lang.json";
    // A market without a file gets an empty table, so the failure comes when one of its words is
    // asked for.
    texts_[market] = exists(file) ? readJson(file) : Json::object();
  }
}

Sources::Definition Sources::find(const Area& from, const std::string& section, const std::string& name) const {
  if (const auto slash = name.find('/'); slash != name.npos) {
    // A name with an area is sought there alone, without falling back to the kit.
    return findIn(name.substr(0, slash), section, name.substr(slash + 1));
  }
  const Definition own = findIn(from.name, section, name);
  return own.value ? own : findIn(kKitArea, section, name);
}

Sources::Definition Sources::findIn(std::string_view areaName, const std::string& section,
                                    const std::string& name) const {
  const auto area = std::ranges::find(areas_, areaName, &Area::name);
  if (area == areas_.end() || !area->content.contains(section) || !area->content[section].contains(name)) return {};
  // The pointers lead into areas_, which is filled in the constructor alone; changing it later
  // could leave them dangling.
  return {&*area, &area->content[section][name]};
}

const Json& Sources::marketText(std::string_view market, const std::string& key) const {
  const Json& table = texts_.at(market);
  const auto dot = key.find('.');
  // The first dot divides the key: "A.B.C" is name "B.C" in section "A". Without a dot both parts
  // are the whole key, and the check below rejects it.
  const std::string section = key.substr(0, dot), name = key.substr(dot + 1);
  if (dot == key.npos || !table.contains(section) || !table[section].contains(name)) {
    fail("no word \"{}\" for the market {}", key, market);
  }
  return table[section][name];
}

const std::string& Sources::resPath(const std::string& name) const {
  const auto found = resPaths_.find(name);
  if (found == resPaths_.end()) fail("Res has no name \"{}\"", name);
  return found->second;
}

std::string Sources::svg(const std::string& file) const { return readFile(assets_ / "svg" / file); }

}  // namespace baker
