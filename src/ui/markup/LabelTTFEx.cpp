#include "ui/markup/LabelTTFEx.h"

#include <utility>

#include "base/Digest.h"
#include "engine/ColorLayer.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/TextShaper.h"

namespace ui {
namespace {

constexpr float kUnderlinesPerHeight = 18;
constexpr float kSlant = 12, kSlantWidening = 1.02f;
constexpr Vec2 kBoldOffset{0.9f, 0};

// The font system reads only real files, and a resource may lie in an archive, so it is copied out once.
std::string familyOf(const std::string& font) {
  const platform::Ports& ports = engine::services().ports;
  const auto bytes = font.empty() ? std::nullopt : ports.resources.read(font);
  if (!bytes) return font;
  const std::string copy = ports.files.writablePath() + "fonts/" + base::md5Hex(*bytes);
  if (!ports.files.isFileExist(copy)) ports.files.write(copy, *bytes);
  return ports.text.addFontFile(copy);
}

}  // namespace

LabelTTFEx::LabelTTFEx(std::string text, const std::string& font, float size, Color color)
    : family_(familyOf(font)),
      label_(add<Label>({}, std::move(text), engine::LabelStyle{.size = size, .color = color, .font = family_})) {
  setAnchor(anchors::kCenter);
  setSize(label_.size());
  label_.setPosition(center());
}

LabelTTFEx& LabelTTFEx::enableUnderLine() {
  if (std::exchange(underlined_, true)) return *this;
  add<engine::ColorLayer>({}, label_.style().color, Size{label_.width(), label_.height() / kUnderlinesPerHeight});
  return *this;
}

LabelTTFEx& LabelTTFEx::enableItalics() {
  label_.setSkew({kSlant, 0});
  setSize({label_.width() * kSlantWidening, height()});
  return *this;
}

LabelTTFEx& LabelTTFEx::enableBold() {
  auto style = label_.style();
  style.shadow = engine::TextShadow{.color = style.color, .offset = kBoldOffset};
  label_.setStyle(style);
  return *this;
}

}  // namespace ui
