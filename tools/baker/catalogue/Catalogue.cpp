/*
 * Builds the list of pictures from the "pictures" of each area, once, in the constructor. An entry
 * goes through addEntry(), which expands glyphs and families, then nameOf() and add(), which files
 * the picture under its full name. Pictures point into the areas and glyphEntries_, so both must
 * outlive them unmoved.
 */
#include "baker/catalogue/Catalogue.h"

#include "baker/catalogue/Glyphs.h"

namespace baker {
namespace {

std::string describe(const Area& area, const Json& entry) {
  for (const char* key : {"path", "res", "frame"}) {
    if (entry.contains(key)) return fmt::format("{}.json: {}", area.name, entry[key].dump());
  }
  return area.name + ".json";
}

}  // namespace

Catalogue::Catalogue(const Path& project) : sources_(project) {
  for (const Area& area : sources_.areas()) {
    if (!area.content.contains("pictures")) continue;
    for (const Json& entry : area.content["pictures"]) within(describe(area, entry), [&] { addEntry(area, entry); });
  }
}

const Picture& Catalogue::find(const std::string& name) const {
  // A name with a dot or a "#" is looked up as it stands; any other is first turned into its path
  // by Sources.
  const bool isResName = name.find_first_of(".#") == name.npos;
  const auto found = byName_.find(isResName ? sources_.resPath(name) : name);
  if (found == byName_.end()) fail("no picture \"{}\" in the catalogue", name);
  return pictures_[found->second];
}

void Catalogue::addEntry(const Area& area, const Json& entry) {
  if (entry.contains("glyphs")) {
    // A deque leaves its elements in place as it grows at the end, so pointers to earlier glyph
    // entries stay valid.
    for (Json& glyph : glyphEntries(entry)) addEntry(area, glyphEntries_.emplace_back(std::move(glyph)));
    return;
  }
  expectKeys(entry, {"path", "res", "sheet", "frame", "size", "layers", "for", "if", "trim"});
  // Exactly one of the three keys must be there: "path" with "res" adds up to 2 and fails. "sheet"
  // with "path" adds up to 1, but fails the second test.
  if (entry.contains("path") + entry.contains("res") + entry.contains("frame") != 1 ||
      entry.contains("sheet") != entry.contains("frame")) {
    fail("an entry has \"path\", or \"res\", or \"sheet\" with \"frame\"");
  }
  MarketChoice market;
  for (const Scope& scope : Scope{&sources_, &area, &market}.family(entry)) {
    add({toText(scope.resolve(entry.value("sheet", ""))), nameOf(entry, scope), &area, &entry, scope.variables});
  }
  if (market.matters) fail("a picture's name cannot depend on the market");
}

void Catalogue::add(Picture picture) {
  // The index is taken before the push, so it is the new picture's. On a duplicate, emplace()
  // changes nothing and gives the earlier one.
  const auto [place, isNew] = byName_.emplace(picture.fullName(), pictures_.size());
  if (!isNew) fail("{} is already in {}.json", place->first, pictures_[place->second].area->name);
  pictures_.push_back(std::move(picture));
}

std::string Catalogue::nameOf(const Json& entry, const Scope& scope) const {
  if (!entry.contains("res")) return toText(scope.resolve(entry[entry.contains("path") ? "path" : "frame"]));
  std::string path = sources_.resPath(toText(scope.resolve(entry["res"])));
  if (const auto gap = path.find("%s"); gap != path.npos) {
    if (!scope.variables.contains("n")) fail("this name of Res is a family: it needs a \"for\" over n");
    // With n = 3, "chip%s.png" becomes "chip3.png".
    path.replace(gap, 2, toText(scope.variables["n"]));
  }
  return path;
}

}  // namespace baker
