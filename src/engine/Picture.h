#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace platform {
struct Bitmap;
}

namespace engine {

class PictureData;

// How a node's pixels combine with what lies behind it.
enum class Blend { Normal, Additive, Multiply, Screen };

// A cheap, shared handle to something that can be drawn: a picture file, a frame of a sheet, or a variant of one.
// It keeps its pixels alive. They are decoded and uploaded when first drawn.
class Picture {
 public:
  Picture() = default;
  // A resource path, or "#" and the name of a frame of a loaded sheet. One that is not there is reported as missing
  // and gives an empty picture; "" is empty without a report.
  Picture(std::string_view name);
  Picture(const std::string& name) : Picture(std::string_view(name)) {}
  Picture(const char* name) : Picture(std::string_view(name)) {}
  explicit Picture(std::shared_ptr<PictureData> data) : data_(std::move(data)) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  // The name or file it was loaded by; a variant keeps its original's.
  const std::string& name() const;
  Size size() const;

  // Variants are painted once and then drawn like any picture, so they cost no extra draw call.
  Picture gray() const;
  // Scaled to cover a disc of this diameter and cut to it: an avatar. A picture whose round cut-out was made where it
  // was decoded is drawn from that, and paints nothing.
  Picture round(float diameter) const;
  // The pixels of such a cut-out.
  static platform::Bitmap cutRound(const platform::Bitmap& pixels, float diameter);
  // Scaled to cover the mask and cut to its shape; it takes the mask's size.
  Picture maskedBy(const Picture& mask) const;
  // A rectangle in pixels, y from the top.
  Picture part(int x, int y, int width, int height) const;

  PictureData* data() const { return data_.get(); }
  bool shared() const { return data_.use_count() > 1; }

 private:
  std::shared_ptr<PictureData> data_;
};

}  // namespace engine
