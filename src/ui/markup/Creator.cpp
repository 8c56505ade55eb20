#include "ui/markup/Creator.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/Label.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "platform/Resources.h"
#include "ui/UIButton.h"
#include "ui/markup/DescribedFrames.h"
#include "ui/markup/LabelTTFEx.h"

namespace ui::creator {
namespace {

using base::Json;

constexpr std::string_view kPlainTypes[] = {"Scene",  "Node",        "EditBox", "ScrollView",
                                            "Toggle", "ToggleGroup", "Slider"};
// OpenGL's blend factors, as the files give them.
constexpr int kOne = 1, kOneMinusSourceColor = 0x301, kDestinationColor = 0x306;
// Large enough to lift a node over any sibling's local order.
constexpr int kGlobalZStep = 1 << 16, kLargestZ = 1 << 14;

class FrameHolder : public Node {
 public:
  explicit FrameHolder(engine::Sheet frames) : frames_(std::move(frames)) {}

 private:
  engine::Sheet frames_;
};

Picture frameOf(const Json& name) { return name.asString().empty() ? Picture() : Picture("#" + name.asString()); }

Vec2 pointOf(const Json& point) { return {point["x"].asDouble(), point["y"].asDouble()}; }

Color colorOf(const Json& color) {
  const auto part = [&](const char* key) {
    return static_cast<std::uint8_t>(std::clamp(color[key].asInt(255), 0, 255));
  };
  return {part("r"), part("g"), part("b")};
}

engine::Blend blendOf(const Json& object) {
  if (object["dstBlend"].asInt() == kOne) return engine::Blend::Additive;
  if (object["dstBlend"].asInt() == kOneMinusSourceColor) return engine::Blend::Screen;
  return object["srcBlend"].asInt() == kDestinationColor ? engine::Blend::Multiply : engine::Blend::Normal;
}

std::unique_ptr<Node> makeSprite(const Json& object) {
  auto sprite = std::make_unique<Sprite>(frameOf(object["spriteFrameName"]));
  sprite->setBlend(blendOf(object));
  return sprite;
}

std::unique_ptr<Node> makeButton(const Json& object) {
  return std::make_unique<UIButton>(ButtonOptions{.normal = frameOf(object["spriteFrameName"]),
                                                  .press = frameOf(object["pressedSpriteFrameName"]),
                                                  .disable = frameOf(object["disabledSpriteFrameName"])});
}

std::unique_ptr<Node> makeLabel(const Json& object) {
  using engine::Align, engine::VerticalAlign;
  auto text = std::make_unique<LabelTTFEx>(object["labelText"].asString(), object["fontName"].asString(),
                                           object["fontSize"].asDouble(engine::LabelStyle{}.size),
                                           colorOf(object["node"]["color"]));
  const std::string across = object["horizontalAlignment"].asString(), down = object["verticalAlignment"].asString();
  auto style = text->label().style();
  style.align = across == "Left" ? Align::Left : across == "Center" ? Align::Center : Align::Right;
  style.verticalAlign = down == "Bottom"   ? VerticalAlign::Bottom
                        : down == "Center" ? VerticalAlign::Center
                                           : VerticalAlign::Top;
  text->label().setStyle(style);
  return text;
}

std::unique_ptr<Node> make(const std::string& type, const Json& object) {
  if (std::ranges::count(kPlainTypes, type) > 0) return std::make_unique<Node>();
  if (type == "Sprite") return makeSprite(object);
  if (type == "Button") return makeButton(object);
  if (type == "Label") return makeLabel(object);
  poker::Logger("creator").warn("Unsupport node tpye:", type);
  return nullptr;
}

void applyShape(Node& node, const Json& properties) {
  node.setAnchor(pointOf(properties["anchorPoint"]));
  node.setPosition(pointOf(properties["position"]));
  node.setScale(properties["scaleX"].asDouble(1), properties["scaleY"].asDouble(1));
  // Each axis has its own rotation; what the vertical one turns beyond the horizontal one is a slant.
  const double rotation = properties["rotationSkewY"].asDouble();
  const double slant = properties["rotationSkewX"].asDouble() - rotation;
  node.setRotation(rotation);
  node.setSkew({properties["skewX"].asDouble() + slant, properties["skewY"].asDouble()});
}

void apply(Node& node, const Json& properties) {
  const auto order = [&](const char* key) { return std::clamp(properties[key].asInt(), -kLargestZ, kLargestZ); };
  const Json& size = properties["contentSize"];
  if (size.isObject()) node.setSize({size["width"].asDouble(), size["height"].asDouble()});
  applyShape(node, properties);
  node.setTint(colorOf(properties["color"]));
  node.setOpacity(properties["opacity"].asDouble(255));
  node.setCascadeOpacity(properties["cascadeOpacityEnabled"].asBool());
  node.setVisible(properties["enabled"].asBool());
  node.setZ(order("globalZOrder") * kGlobalZStep + order("localZOrder"));
  node.setTag(properties["tag"].asInt());
  node.setName(properties["name"].asString());
}

std::unique_ptr<Node> build(const Json& entry) {
  const std::string type = entry["object_type"].asString();
  auto node = make(type, entry["object"]);
  if (!node) return nullptr;
  Json properties = type == "Node" ? entry["object"] : entry["object"]["node"];
  if (type == "Label") {
    properties.erase("color");
    properties.erase("contentSize");
  }
  apply(*node, properties);

  // The file measures from the parent's anchor, the engine from its bottom left corner.
  const Vec2 anchor{node->anchor().x * node->width(), node->anchor().y * node->height()};
  for (const Json& childEntry : entry["children"].items()) {
    auto child = build(childEntry);
    if (!child) continue;
    child->setPosition(child->position() + anchor);
    node->adopt(std::move(child));
  }
  return node;
}

}  // namespace

std::unique_ptr<Node> parseJson(const std::string& file) {
  const Json description = Json::decode(engine::services().ports.resources.read(file).value_or(""));
  if (description.isNull()) {
    poker::Logger("creator").warn("==Fail to parse json from file:", file);
    return nullptr;
  }
  poker::Logger("creator").info(description["version"].asString());
  engine::Sheet frames = loadFrames(description["spriteFrames"]);
  auto root = build(description["root"]);
  if (root) root->add<FrameHolder>({.visible = false}, std::move(frames));
  return root;
}

}  // namespace ui::creator
