#pragma once

#include <cairo.h>

#include "baker/drawing/Params.h"

namespace baker {

struct Colour {
  double red = 0, green = 0, blue = 0, alpha = 1;

  Colour mixedWith(Colour other, double share) const;
  Colour darker(double share) const { return mixedWith({0.02, 0, 0.05, alpha}, share); }
  Colour lighter(double share) const { return mixedWith({1, 1, 1, alpha}, share); }
  Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

// A rectangle by its centre, with y down as Cairo has it.
struct Box {
  double width = 0, height = 0, x = 0, y = 0;

  double left() const { return x - width / 2; }
  double right() const { return x + width / 2; }
  double top() const { return y - height / 2; }
  double bottom() const { return y + height / 2; }
  double shortSide() const { return width < height ? width : height; }
  Box inset(double by) const { return {width - 2 * by, height - 2 * by, x, y}; }
  Box moved(double dx, double dy) const { return {width, height, x + dx, y + dy}; }
  Box scaled(double sx, double sy) const { return {width * sx, height * sy, x, y}; }
  Box square() const { return {shortSide(), shortSide(), x, y}; }
};

// A colour or a gradient, which stretches over whatever box it fills.
class Paint {
 public:
  enum class Flow { down, across, radial };

  // A name of the palette or "#rrggbb[aa]", with "/40" after it for 40% opacity.
  Paint(std::string_view name);
  Paint(const char* name) : Paint(std::string_view(name)) {}
  Paint(Colour colour) : stops_{colour} {}
  Paint(std::vector<Colour> stops, Flow flow = Flow::down) : stops_(std::move(stops)), flow_(flow) {}
  explicit Paint(Value value);

  bool visible() const;
  Colour first() const { return stops_.front(); }
  Colour middle() const;
  Colour last() const { return stops_.back(); }
  Paint flowing(Flow flow) const { return {stops_, flow}; }
  void setAsSource(cairo_t* cairo, Box box) const;

 private:
  std::vector<Colour> stops_;
  Flow flow_ = Flow::down;
};

}  // namespace baker
