/*
 * Packs frames into one image and writes a JSON index of where each one lies. Each frame is
 * measured with its padding, the rectangles are arranged, and then the padded pixels are copied in
 * and the unpadded places noted.
 */
#include "baker/output/Sheet.h"

#include <stb_rect_pack.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/Basics.h"

namespace baker {
namespace {

constexpr int kLongestSide = 4096;
// Filled with each frame's own edge, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

// Places the rectangles in a near square, and gives an image that holds them.
Image arrange(std::vector<stbrp_rect>& places) {
  double area = 0;
  int width = 0;
  for (const stbrp_rect& place : places) {
    area += place.w * place.h;
    width = std::max<int>(width, place.w);
  }
  // Frames of 1,000,000 pixels in total get a width of 1250, or that of the widest frame if
  // greater, but never above the limit.
  width = std::min(kLongestSide, std::max<int>(width, std::sqrt(area) * 1.25));
  stbrp_context packer;
  // With one node for each column the packer cannot run out of nodes.
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&packer, width, kLongestSide, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, places.data(), places.size())) fail("the frames do not fit {0} x {0}", kLongestSide);

  // The packer was offered the full height, so the image is cut to what the frames really use.
  int right = 0, bottom = 0;
  for (const stbrp_rect& place : places) {
    right = std::max(right, place.x + place.w);
    bottom = std::max(bottom, place.y + place.h);
  }
  return {right, bottom};
}

}  // namespace

Sheet packSheet(const std::vector<Frame>& frames, const std::string& imageName) {
  std::vector<stbrp_rect> places(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    places[i].w = frames[i].image.width() + 2 * kPadding;
    places[i].h = frames[i].image.height() + 2 * kPadding;
  }
  // The packer fills in x and y but keeps the order, so places[i] still belongs to frames[i].
  const Image sheet = arrange(places);
  Json index{{"image", imageName}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& [name, image] = frames[i];
    const stbrp_rect& place = places[i];
    const Image padded = image.cropped({-kPadding, -kPadding, image.width() + kPadding, image.height() + kPadding});
    for (int y = 0; y < place.h; ++y) std::ranges::copy(padded.row(y), &sheet.row(place.y + y)[place.x]);
    // A 16 x 16 frame packed at 0, 0 takes up 20 x 20 and is listed as 2, 2, 16, 16.
    index["frames"][name] = {place.x + kPadding, place.y + kPadding, image.width(), image.height()};
  }
  // The rows were written straight into the pixels, so cairo has to be told before it uses the
  // surface again.
  cairo_surface_mark_dirty(sheet.surface());
  return {index.dump(), sheet};
}

}  // namespace baker
