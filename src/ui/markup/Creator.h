#pragma once

#include <memory>

#include "ui/Types.h"

// Reads JSON scene descriptions.
namespace ui::creator {

// The file's node tree; null when the file is not JSON or has no usable root. The frames that it lists stay loaded for
// as long as the root lives.
std::unique_ptr<Node> parseJson(const std::string& file);

}  // namespace ui::creator
