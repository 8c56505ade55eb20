#pragma once

#include <deque>

#include "baker/catalogue/Scope.h"

namespace baker {

// One picture of the catalogue: an entry, or one member of an entry's family.
struct Picture {
  std::string sheet;  // empty for a file of its own
  std::string name;   // the path, or the frame's name
  const Area* area;
  const Json* entry;
  Json variables;

  std::string fullName() const { return sheet.empty() ? name : sheet + "#" + name; }
  std::string origin() const { return area->name + ".json: " + fullName(); }
};

// The list of every picture, and the way to find one by name.
class Catalogue {
 public:
  explicit Catalogue(const Path& project);
  Catalogue(const Catalogue&) = delete;

  const Sources& sources() const { return sources_; }
  const std::vector<Picture>& pictures() const { return pictures_; }
  // By path, by "sheet#frame" or by a name of Res.
  const Picture& find(const std::string& name) const;

 private:
  void addEntry(const Area& area, const Json& entry);
  void add(Picture picture);
  std::string nameOf(const Json& entry, const Scope& scope) const;

  Sources sources_;
  std::deque<Json> glyphEntries_;
  std::vector<Picture> pictures_;
  std::map<std::string, std::size_t> byName_;
};

}  // namespace baker
