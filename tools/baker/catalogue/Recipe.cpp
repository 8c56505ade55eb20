/*
 * Turns a catalogue picture into a tree of plain layers in which expressions, sizes and references
 * are worked out. One Writer walks the tree recursively: layers unrolls families, and layer
 * resolves the attributes and then hands the subject to a template, another picture, a page or a
 * nested group. Each nested list of layers gets its own scope with w and h set to the surrounding
 * box. The writer shares the market choice and the nesting depth across the whole walk, through
 * templates and other pictures too.
 */
#include "baker/catalogue/Recipe.h"

namespace baker {
namespace {

constexpr int kDeepestNesting = 24;
constexpr double kRowWidth = 260, kRowHeight = 72;

using Pair = std::array<double, 2>;

// A number of pixels, or "50%" of the surrounding box.
double length(const Json& value, double whole) {
  // With a whole of 200, "50%" becomes 100.
  if (value.is_string() && toText(value).ends_with('%')) return std::stod(toText(value)) * whole / 100;
  return toNumber(value);
}

Pair pairOf(const Json& value, Pair box) {
  if (!value.is_array()) return {length(value, box[0]), length(value, box[1])};
  if (value.size() != 2) fail("expected [x, y], found {}", value.dump());
  return {length(value[0], box[0]), length(value[1], box[1])};
}

// Zero and less count from the surrounding box.
Pair sizeOf(const Json& value, Pair box) {
  Pair size = pairOf(value, box);
  for (const int axis : {0, 1}) {
    // In a box 200 wide, 0 becomes 200 and -20 becomes 180. A picture's own size is worked out
    // against a box of zero, so there it has to be positive.
    if (size[axis] <= 0) size[axis] += box[axis];
    if (size[axis] <= 0) fail("the size {} leaves nothing to draw in", value.dump());
  }
  return size;
}

Json asList(const Json& value) { return value.is_array() ? value : Json::array({value}); }

class Writer {
 public:
  Writer(const Catalogue& catalogue, MarketChoice& market) : catalogue_(catalogue), market_(market) {}

  Json picture(const Picture& picture) {
    const Json& entry = *picture.entry;
    const Scope scope{&catalogue_.sources(), picture.area, &market_, picture.variables};
    if (!entry.contains("size")) fail("the entry has no \"size\"");
    const Pair size = sizeOf(scope.resolve(entry["size"]), {0, 0});
    return {{"size", size},
            {"trim", entry.value("trim", false)},
            {"layers", layers(entry.value("layers", Json::array()), scope, size)}};
  }

 private:
  Json layers(const Json& list, Scope scope, Pair box) {
    // Templates and pictures can lead back to themselves, and each round passes through here, so
    // the 25th open level stops the recursion.
    if (++depth_ > kDeepestNesting) fail("a template or picture contains itself");
    // The scope is a copy, so the caller keeps its own w and h.
    scope.variables["w"] = box[0];
    scope.variables["h"] = box[1];
    Json result = Json::array();
    for (const Json& source : asList(list)) {
      if (!source.is_object() || source.empty()) fail("a layer is an object, not {}", source.dump());
      for (const Scope& member : scope.family(source)) result.push_back(layer(source, member, box));
    }
    --depth_;
    return result;
  }

  Json layer(const Json& source, const Scope& scope, Pair box) {
    // The first key names the kind of layer, and its value is the subject.
    const std::string kind = source.begin().key();
    const Json& subject = source.front();
    Json result{{"painter", kind}};
    for (const auto& [key, value] : source.items()) {
      // "for" and "if" were used by family. The subject and the mask wait, because layers inside
      // them must see this layer's w and h, not those of the box around it.
      if (key != kind && key != "for" && key != "if" && key != "mask") result[key] = scope.resolve(value);
    }
    if (result.contains("at")) result["at"] = pairOf(result["at"], box);
    const Pair size = sizeOf(result.value("size", Json(0)), box);
    if (source.contains("mask")) result["mask"] = layers(source["mask"], scope, size);

    // This comes before the size is stored, because otherPicture looks whether the layer gave a
    // size itself.
    if (kind == "picture") return otherPicture(std::move(result), toText(scope.resolve(subject)), size);
    result["size"] = size;
    // Templates are looked up before the built-in kinds, so one named like a built-in kind takes
    // its place.
    if (const auto pattern = scope.sources->find(*scope.area, "templates", kind); pattern.value) {
      return within(kind, [&] { return fromTemplate(std::move(result), pattern, scope.resolve(subject)); });
    }
    if (kind == "group") {
      result[kind] = layers(subject, scope, size);
    } else if (kind == "page") {
      result[kind] = blocks(subject, scope);
    } else if (kind == "svg") {
      result[kind] = scope.sources->svg(toText(scope.resolve(subject)));
    } else {
      result[kind] = scope.resolve(subject);
    }
    return result;
  }

  // The layer becomes a group; what the template does not name as a parameter stays with the group.
  Json fromTemplate(Json group, Sources::Definition pattern, const Json& subject) {
    expectKeys(*pattern.value, {"params", "layers"});
    Scope scope{&catalogue_.sources(), pattern.area, &market_};
    const Json params = pattern.value->value("params", Json::object());
    for (const auto& [name, fallback] : params.items()) {
      // A subject other than "" goes to the first parameter. The others, or all of them when the
      // subject is "", come from the layer's attributes or else the fallback, which can refer to
      // parameters set before it.
      if (scope.variables.empty() && subject != "") {
        scope.variables[name] = subject;
      } else {
        scope.variables[name] = group.contains(name) ? group[name] : scope.resolve(fallback);
        group.erase(name);
      }
    }
    group["painter"] = "group";
    group["group"] = layers(pattern.value->at("layers"), scope, group["size"].get<Pair>());
    return group;
  }

  Json otherPicture(Json group, const std::string& name, Pair size) {
    // The other picture is worked out with its own area and variables; from here it shares the
    // market choice and the depth count.
    const Json other = within(name, [&] { return picture(catalogue_.find(name)); });
    const auto natural = other["size"].get<Pair>();
    if (!group.contains("size")) size = natural;
    Pair scale{size[0] / natural[0], size[1] / natural[1]};
    // A 200 x 100 picture in a 100 x 100 layer has scales 0.5 and 1. Without "stretch" both become
    // 0.5, which keeps its proportions.
    if (!group.value("stretch", false)) scale.fill(std::min(scale[0], scale[1]));
    const Json inner{
        {"painter", "group"}, {"group", other["layers"]}, {"size", natural}, {"scale", scale}, {"clip", true}};
    group.erase("stretch");
    group.update({{"painter", "group"}, {"size", size}, {"group", Json::array({inner})}});
    return group;
  }

  Json blocks(const Json& list, const Scope& scope) {
    Json result = Json::array();
    for (const Json& block : asList(list)) {
      if (!block.is_object()) {
        // A word that resolves to a list gives one text block for each member.
        for (const Json& paragraph : asList(scope.resolve(block))) result.push_back({{"text", paragraph}});
        continue;
      }
      for (const Scope& member : scope.family(block)) result.push_back(pageBlock(block, member));
    }
    return result;
  }

  Json pageBlock(Json block, const Scope& scope) {
    const Json row = block.value("row", Json());
    // The row is set aside unresolved, since its layers need the w and h of the block.
    for (const char* key : {"for", "if", "row"}) block.erase(key);
    block = scope.resolve(block);
    if (row.is_null()) return block;
    // This leaves a size that the block already has.
    block.emplace("size", Pair{kRowWidth, kRowHeight});
    block["row"] = layers(row, scope, sizeOf(block["size"], {0, 0}));
    return block;
  }

  const Catalogue& catalogue_;
  MarketChoice& market_;
  int depth_ = 0;
};

}  // namespace

Json recipeOf(const Picture& picture, const Catalogue& catalogue, MarketChoice& market) {
  return Writer(catalogue, market).picture(picture);
}

}  // namespace baker
