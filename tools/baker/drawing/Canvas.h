#pragma once

#include <functional>
#include <numbers>

#include "baker/drawing/Image.h"
#include "baker/drawing/Paint.h"

namespace baker {

inline constexpr double kDegree = std::numbers::pi / 180;

// Draws on an image. An outline is built with the shape calls, then filled, stroked or clipped to, which uses it up.
class Canvas {
 public:
  using Drawing = std::function<void(Canvas&)>;

  // Undoes, when it ends, the transforms and clips that were made since it began.
  class Saved {
   public:
    explicit Saved(Canvas& canvas) : cairo_(canvas.cairo()) { cairo_save(cairo_); }
    Saved(const Saved&) = delete;
    ~Saved() { cairo_restore(cairo_); }

   private:
    cairo_t* cairo_;
  };

  explicit Canvas(Image image);

  cairo_t* cairo() const { return cairo_.get(); }

  void translate(double x, double y) { cairo_translate(cairo(), x, y); }
  void scale(double x, double y) { cairo_scale(cairo(), x, y); }
  void rotate(double degrees) { cairo_rotate(cairo(), degrees * kDegree); }
  // Pixels for each unit, as the canvas is scaled now.
  double zoom() const;

  Canvas& rounded(Box box, double radius);
  // Top left, top right, bottom right, bottom left.
  Canvas& rounded(Box box, std::array<double, 4> radii);
  Canvas& ellipse(Box box);
  Canvas& circle(Point centre, double radius) { return ellipse({2 * radius, 2 * radius, centre.x, centre.y}); }
  // Degrees clockwise from the top.
  Canvas& arc(double radius, double from, double to);
  Canvas& line(const std::vector<Point>& points);
  Canvas& polygon(const std::vector<Point>& points);

  // A gradient stretches over the outline's own bounds.
  void fill(const Paint& paint);
  void stroke(const Paint& paint, double width);
  // The stroke lies under the fill, so only its outer half shows, and overlapping shapes merge.
  void fillWithRim(const Paint& paint, const Paint& rim, double rimWidth);
  void clip() { cairo_clip(cairo()); }

  // Draws on a transparent image of the same size and under the same transform.
  Image aside(const Drawing& drawing);
  // These three take such an image. An offset is in the image's pixels.
  void put(const Image& image, double opacity = 1);
  void putSilhouette(const Image& image, const Paint& paint, Box paintBox, Point offset = {});
  void keepOnly(const Image& image);

  // Scaled, keeping its shape, to lie inside the box.
  void putFitted(const Image& image, Box box);
  // A soft shadow for a rounded box, reaching the given depth below it.
  void shadow(Box box, double radius, double depth);

 private:
  Box outlineBounds() const;

  Image image_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

}  // namespace baker
