#include "ui/markup/DescribedFrames.h"

#include "core/Logger.h"
#include "engine/Services.h"
#include "engine/drawing/PictureData.h"
#include "engine/drawing/SheetFrames.h"

namespace ui::creator {
namespace {

using engine::Picture;

constexpr int kLargestCoordinate = 16384;

int coordinate(const base::Json& value) { return std::clamp(value.asInt(), -kLargestCoordinate, kLargestCoordinate); }

// A rotated frame lies in its texture turned a quarter clockwise. The offset moves the pixels within the frame's box.
platform::Bitmap upright(const platform::Bitmap& stored, bool rotated, int right, int up) {
  platform::Bitmap frame(rotated ? platform::PixelSize{stored.height, stored.width} : stored.size());
  const platform::PixelRect shown =
      platform::intersection({0, 0, frame.width, frame.height}, {right, -up, frame.width, frame.height});
  for (int y = shown.y; y < shown.y + shown.height; ++y) {
    for (int x = shown.x; x < shown.x + shown.width; ++x) {
      const int fromX = x - right, fromY = y + up;
      frame.at(x, y) = rotated ? stored.at(stored.width - 1 - fromY, fromX) : stored.at(fromX, fromY);
    }
  }
  return frame;
}

Picture cut(const base::Json& frame) {
  const base::Json& rect = frame["rect"];
  const bool rotated = frame["rotated"].asBool();
  const int width = coordinate(rect["w"]), height = coordinate(rect["h"]);
  const Picture stored =
      Picture(frame["texturePath"].asString())
          .part(coordinate(rect["x"]), coordinate(rect["y"]), rotated ? height : width, rotated ? width : height);
  if (!stored) return {};
  const int right = coordinate(frame["offset"]["x"]), up = coordinate(frame["offset"]["y"]);
  return Picture(
      std::make_shared<engine::PictureData>("#" + frame["name"].asString(), engine::Size{width, height},
                                            [=] { return upright(stored.data()->paint(), rotated, right, up); }));
}

}  // namespace

engine::Sheet loadFrames(const base::Json& spriteFrames) {
  const auto frames = std::make_shared<engine::SheetFrames>();
  for (const base::Json& frame : spriteFrames.items()) {
    const Picture picture = cut(frame);
    if (!picture) continue;
    frames->byName[frame["name"].asString()] = picture;
    poker::Logger("creator").info("Added frame:", frame["name"].asString());
  }
  return engine::services().textures.addSheet(frames);
}

}  // namespace ui::creator
