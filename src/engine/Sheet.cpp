/*
 * Looks up frames by name in a shared sheet; an empty handle or an unknown name gives an empty
 * picture without a report.
 */
#include "engine/Sheet.h"

#include "engine/Services.h"
#include "engine/drawing/SheetFrames.h"

namespace engine {

Sheet::Sheet(std::string_view path) : Sheet(services().textures.loadSheet(path)) {}

Picture Sheet::frame(std::string_view name) const {
  if (!frames_) return {};
  const auto found = frames_->byName.find(name);
  return found == frames_->byName.end() ? Picture() : found->second;
}

}  // namespace engine
