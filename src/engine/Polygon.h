#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Picture.h"

namespace engine {

struct PolygonStyle {
  Color fill = kWhite;
  Color line = kWhite;
  float lineWidth = 0;
  // An open path is only a line.
  bool closed = true;
};

// Any shape of straight edges, filled or outlined. Its box and anchor are set so that the points count from its
// position. It is painted anew when they change, so animate the node rather than the points.
class Polygon : public Node {
 public:
  explicit Polygon(const std::vector<Vec2>& points, const PolygonStyle& style = {});

  void setPoints(const std::vector<Vec2>& points);

  // The points of a circle around the origin.
  static std::vector<Vec2> circle(float radius);

 protected:
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  PolygonStyle style_;
  Picture picture_;
};

}  // namespace engine
