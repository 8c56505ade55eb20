#pragma once

#include <map>
#include <string>

namespace support {

// The bytes of a ZIP archive that holds these files, by path.
std::string zipOf(const std::map<std::string, std::string>& files);

}  // namespace support
