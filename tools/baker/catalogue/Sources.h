#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "baker/Files.h"

namespace baker {

// One catalogue file.
struct Area {
  std::string name;  // the file's name without ".json"
  Json content;
};

// Everything that pictures are made from: catalogue files, SVG files, the markets' texts and the paths of Res.
class Sources {
 public:
  struct Definition {
    const Area* area = nullptr;
    const Json* value = nullptr;  // null when there is no such definition
  };

  explicit Sources(const Path& project);

  const std::vector<Area>& areas() const { return areas_; }

  // Looks in a section ("words", "values", "templates") of the area, then of the kit. "area/name" looks in that area.
  Definition find(const Area& from, const std::string& section, const std::string& name) const;
  // The key is "SECTION.KEY".
  const Json& marketText(std::string_view market, const std::string& key) const;
  const std::string& resPath(const std::string& name) const;
  std::string svg(const std::string& file) const;

 private:
  Definition findIn(std::string_view areaName, const std::string& section, const std::string& name) const;

  Path assets_;
  std::vector<Area> areas_;
  std::map<std::string_view, Json> texts_;
  std::map<std::string, std::string> resPaths_;
};

}  // namespace baker
