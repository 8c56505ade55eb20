#include "ui/text/TextWidth.h"

#include "engine/Services.h"
#include "platform/TextShaper.h"

namespace ui {

float textWidth(std::string_view text, float fontSize) {
  return engine::services().ports.text.measure({.text = text, .fontSize = fontSize}).width;
}

}  // namespace ui
