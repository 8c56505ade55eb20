#pragma once

#include <vector>

#include "baker/drawing/Image.h"

namespace baker {

struct Frame {
  std::string name;
  Image image;
};

struct Sheet {
  std::string index;  // the JSON text that says where each frame lies
  Image image;
};

Sheet packSheet(const std::vector<Frame>& frames, const std::string& imageName);

}  // namespace baker
