#pragma once

#include <filesystem>
#include <initializer_list>
#include <vector>

#include "baker/Basics.h"

// Reading sources and writing products. Every failure throws.
namespace baker {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
// A running client never sees half a file.
void writeFile(const Path& path, std::string_view bytes);
// Every file below the folder, sorted; none if there is no such folder.
std::vector<Path> filesBelow(const Path& folder);
std::string digest(std::string_view bytes);

// Comments are allowed; a key given twice in one object is not.
Json readJson(const Path& path);
void expectKeys(const Json& object, std::initializer_list<std::string_view> known);

}  // namespace baker
