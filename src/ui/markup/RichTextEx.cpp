#include "ui/markup/RichTextEx.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Sprite.h"
#include "ui/markup/LabelTTFEx.h"
#include "ui/markup/MarkupElement.h"
#include "ui/text/TextRuns.h"

namespace ui {
namespace {

constexpr std::string_view kDefaultFont = "0_UIPic/gamefont.TTF";
constexpr float kDefaultSize = 24;
constexpr double kLargestLength = 4096;

using Line = std::vector<Node*>;

Color colorOf(const std::string& value) {
  if (value.size() == 4) return colorFromHex(std::string{value[1], value[1], value[2], value[2], value[3], value[3]});
  return value.size() == 7 ? colorFromHex(value.substr(1)) : engine::kBlack;
}

float lengthOf(const MarkupElement& element, const std::string& attribute, float fallback) {
  return static_cast<float>(
      std::clamp(base::parseDouble(element.attribute(attribute)).value_or(fallback), 0.0, kLargestLength));
}

// Stands the lines on each other, from the last one up, and gives the size of the whole.
Size layOut(const std::vector<Line>& lines) {
  Size whole;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    Size extent{0, line->empty() ? kDefaultSize : 0};
    for (Node* node : *line) {
      node->setPosition(Vec2{extent.width, whole.height} + node->center());
      extent = {extent.width + node->width(), std::max(extent.height, node->height())};
    }
    whole = {std::max(whole.width, extent.width), whole.height + extent.height};
  }
  return whole;
}

}  // namespace

RichTextEx::RichTextEx(std::string_view text, Callback callback) : callback_(std::move(callback)) {
  std::vector<Line> lines(1);
  for (const MarkupElement& element : parseMarkup(text)) {
    if (element.tag == "t") lines.back().push_back(&addText(element));
    if (element.tag == "i") lines.back().push_back(&addImage(element));
    if (element.tag == "br") lines.emplace_back();
  }
  setAnchor(anchors::kCenter);
  setSize(layOut(lines));
}

Node& RichTextEx::addText(const MarkupElement& element) {
  auto& run = add<LabelTTFEx>({}, element.text, element.attribute("f", kDefaultFont),
                              lengthOf(element, "s", kDefaultSize), colorOf(element.attribute("c", "#fff")));
  if (element.attributes.contains("id")) run.enableUnderLine();
  makeTappable(run, element, element.text);
  return run;
}

Node& RichTextEx::addImage(const MarkupElement& element) {
  const std::string name = element.attribute("s");
  auto& image = add<Sprite>({}, name);
  image.setSize({lengthOf(element, "w", image.width()), lengthOf(element, "h", image.height())});
  makeTappable(image, element, name.substr(name.starts_with('#') ? 1 : 0));
  return image;
}

void RichTextEx::makeTappable(Node& node, const MarkupElement& element, std::string content) {
  if (!element.attributes.contains("id")) return;
  node.setTouchHandler([this, id = element.attribute("id"), content = std::move(content)](const Touch& touch) {
    if (touch.phase == Touch::Phase::Ended && callback_) callback_(id, content);
    return true;
  });
}

}  // namespace ui
