/*
 * Turns colour names and recipe values into lists of colour stops, and those into Cairo sources.
 * Text goes through the palette or fromHex; a list joins the stops of its members into one
 * gradient. setAsSource describes a gradient on a square from -1 to 1 and lets a matrix stretch it
 * over the box, so one Paint serves boxes of different sizes.
 */
#include "baker/drawing/Paint.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace baker {
namespace {

// Each name's colours, from top to bottom.
const std::map<std::string_view, std::vector<std::string_view>> kPalette{
    {"gold", {"#fff6c9", "#ffd152", "#e9a21b", "#ffd978"}},
    {"silver", {"#ffffff", "#d5dbe8", "#98a1b8", "#dde2ee"}},
    {"bronze", {"#ffdcb8", "#e59a5a", "#a85c26", "#e0a06a"}},
    {"green", {"#6fe04a", "#1c8f2a"}},
    {"blue", {"#4fb8ff", "#1657c9"}},
    {"yellow", {"#ffd84d", "#ee8500"}},
    {"red", {"#ff6b6b", "#b3132f"}},
    {"grey", {"#b9bcc6", "#666a78"}},
    {"purple", {"#a875ff", "#4f22b0"}},
    {"teal", {"#3fdcc4", "#0b7482"}},
    {"orange", {"#ffa94d", "#dd4a0c"}},
    {"pink", {"#ff8fcb", "#c91f7a"}},
    {"charcoal", {"#4d4d60", "#1b1b26"}},
    {"night", {"#4b2a86", "#0d0722"}},
    {"panel", {"#3b2775", "#1e1244"}},
    {"item", {"#553a9e", "#38246f"}},
    {"well", {"#0d07228c"}},
    {"felt", {"#1fa06a", "#0a5238"}},
    {"wine", {"#b02a4c", "#4f0b22"}},
    {"wood", {"#7c4526", "#33170c"}},
    {"ivory", {"#fffef8", "#e9e1cc"}},
    {"cream", {"#fff3d0"}},
    {"amber", {"#ffd152"}},
    {"lilac", {"#c9b8f5"}},
    {"crimson", {"#c4162f"}},
    {"ink", {"#1b1b26"}},
    {"brown", {"#2e1503"}},
    {"white", {"#ffffff"}},
    {"black", {"#000000"}},
    {"none", {"#00000000"}},
};

// "#ff8000" gives 1, 0.502 and 0 with full alpha; two more digits set the alpha. The digits are
// checked first, so std::stoi finds a number in each pair.
Colour fromHex(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9) ||
      hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
    fail("unknown colour \"{}\"", hex);
  }
  const auto channel = [&](int at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0; };
  return {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1};
}

}  // namespace

// A share of 0 gives this colour and 1 the other.
Colour Colour::mixedWith(Colour other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
          std::lerp(alpha, other.alpha, share)};
}

Paint::Paint(std::string_view name) {
  double opacity = 1;
  if (const auto slash = name.find('/'); slash != name.npos) {
    opacity = std::stod(std::string(name.substr(slash + 1))) / 100;
    name = name.substr(0, slash);
  }
  const auto known = kPalette.find(name);
  // A name outside the palette is taken for a hex colour, so a misspelt one fails in fromHex.
  for (const auto hex : known == kPalette.end() ? std::vector{name} : known->second) {
    // The opacity multiplies the alpha a colour already has: at "/50", an alpha of 0.8 becomes
    // 0.4.
    stops_.push_back(fromHex(hex).faded(opacity));
  }
}

Paint::Paint(Value value) {
  if (value.isObject()) {
    Params flows(value);
    const Value radial = flows["radial"], across = flows["across"];
    flows.expectAllRead();
    flow_ = radial.given() ? Flow::radial : Flow::across;
    // With neither key given, the value is absent, its list is empty and the check below fails. If
    // both are given, radial wins.
    value = radial.given() ? radial : across;
  }
  // A member may bring several stops: "gold" followed by "black" makes five.
  for (const Value stop : value.list()) std::ranges::copy(Paint(stop.text()).stops_, std::back_inserter(stops_));
  if (stops_.empty()) fail("a gradient needs colours");
}

bool Paint::visible() const {
  return std::ranges::any_of(stops_, [](const Colour& stop) { return stop.alpha > 0; });
}

// Four stops mix the second and third; an odd number gives the middle one, mixed with itself.
Colour Paint::middle() const { return stops_[(stops_.size() - 1) / 2].mixedWith(stops_[stops_.size() / 2], 0.5); }

void Paint::setAsSource(cairo_t* cairo, Box box) const {
  // One stop or an empty box would mean dividing by zero below, so the first colour is used flat.
  if (stops_.size() == 1 || box.shortSide() <= 0) {
    const Colour colour = first();
    return cairo_set_source_rgba(cairo, colour.red, colour.green, colour.blue, colour.alpha);
  }
  cairo_pattern_t* pattern = flow_ == Flow::radial   ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)
                             : flow_ == Flow::across ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                                     : cairo_pattern_create_linear(0, -1, 0, 1);
  for (std::size_t i = 0; i < stops_.size(); ++i) {
    const Colour& stop = stops_[i];
    // The stops are spread evenly: four of them lie at 0, 1/3, 2/3 and 1.
    cairo_pattern_add_color_stop_rgba(pattern, i / (stops_.size() - 1.0), stop.red, stop.green, stop.blue, stop.alpha);
  }
  // A pattern's matrix leads from the canvas to the pattern. For a box 200 wide around x 50, its
  // right edge at 150 becomes (150 - 50) * 2 / 200 = 1.
  cairo_matrix_t toUnit;
  cairo_matrix_init_scale(&toUnit, 2 / box.width, 2 / box.height);
  cairo_matrix_translate(&toUnit, -box.x, -box.y);
  cairo_pattern_set_matrix(pattern, &toUnit);
  cairo_set_source(cairo, pattern);
  // The context holds its own reference, so this gives up ours alone.
  cairo_pattern_destroy(pattern);
}

}  // namespace baker
