#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Picture.h"
#include "engine/drawing/Atlas.h"

namespace engine {

// What stands behind a Picture: a recipe for its pixels and, once it has been drawn, their place on the graphics card.
class PictureData : public std::enable_shared_from_this<PictureData> {
 public:
  using Painter = std::function<platform::Bitmap()>;
  // Whether the painter may run on another thread: it reads nothing but what it holds.
  enum class Painting { onTheMainThread, anywhere };

  // The painter may give any number of pixels for the size.
  PictureData(std::string name, Size size, Painter painter, Painting painting = Painting::onTheMainThread);
  // A frame, which is drawn from its sheet's texture.
  PictureData(std::string name, Picture sheet, const platform::PixelRect& rect);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  platform::Bitmap paint() const;

  // Has no texture when the pixels turned out broken.
  // Has no texture either while the atlas defers the decoding of it, or of its sheet.
  const TextureArea& area(Atlas& atlas) {
    if (!placed_) place(atlas);
    return area_;
  }
  // Paints ahead of placing, on any thread. For a picture whose painting may run anywhere.
  void prepare();
  // What prepare() painted, until the picture is placed.
  const std::optional<platform::Bitmap>& prepared() const { return prepared_; }

  // Whether a box of this many pixels, each side squared, would skip some of the placed picture's own.
  bool shimmersAt(Size squared) const {
    return 4 * squared.width < pixels_.width * pixels_.width && 4 * squared.height < pixels_.height * pixels_.height;
  }
  // The area of a smaller copy for such a box. Making one takes time, so a picture that only passes through a small
  // size, as in a popup that springs open, keeps its own area until it is drawn at one size in two frames running.
  const TextureArea& reducedArea(Atlas& atlas, Size squared, std::uint64_t frame);

  // One variant for each key, for as long as someone holds it.
  Picture variant(const std::string& key, Size size, Painter painter);

  // Its round cut-out, made ahead where it was decoded; its round variants hold that alone, not this picture's pixels.
  void keepRound(std::shared_ptr<const platform::Bitmap> round) {
    if (round && !round->empty()) madeRound_ = std::move(round);
  }
  const std::shared_ptr<const platform::Bitmap>& madeRound() const { return madeRound_; }

 private:
  void place(Atlas& atlas);
  const Picture& half();

  TextureArea area_;
  Size pixels_;  // once placed
  bool placed_ = false;
  Size size_;
  std::string name_;
  Painter painter_;
  Painting painting_ = Painting::onTheMainThread;
  std::optional<platform::Bitmap> prepared_;
  Picture sheet_;
  platform::PixelRect rect_;
  std::unique_ptr<Atlas::Slot> slot_;
  std::map<std::string, std::weak_ptr<PictureData>> variants_;
  Picture half_;
  std::shared_ptr<const platform::Bitmap> madeRound_;
  std::uint64_t smallFrame_ = 0;  // when it was last drawn small,
  Size smallSize_;                // and how small at first in that frame
};

}  // namespace engine
