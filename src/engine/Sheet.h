#pragma once

#include <memory>
#include <string_view>

#include "engine/Picture.h"

namespace engine {

struct SheetFrames;

// Keeps a sheet loaded: while any handle to it lives, its frames can be named as "#frame.png". Where two loaded sheets
// hold one name, the one loaded last wins. A picture taken from a sheet stays good after the sheet has gone.
class Sheet {
 public:
  Sheet() = default;
  // The resource path of a ".sheet" file; one that is not there is reported as missing.
  explicit Sheet(std::string_view path);
  explicit Sheet(std::shared_ptr<const SheetFrames> frames) : frames_(std::move(frames)) {}

  explicit operator bool() const { return frames_ != nullptr; }
  // This sheet's own frame, named without "#"; empty when it has none of that name.
  Picture frame(std::string_view name) const;

 private:
  std::shared_ptr<const SheetFrames> frames_;
};

}  // namespace engine
