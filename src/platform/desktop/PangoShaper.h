#pragma once

#include <memory>

#include "platform/TextShaper.h"

namespace platform {

// Text through Pango and Cairo, in the system's fonts. Pango is opened for the first text.
class PangoShaper final : public TextShaper {
 public:
  PangoShaper();
  ~PangoShaper() override;

  // Once Pango is open, sets up for the first text, without waiting: the fonts are then read meanwhile.
  void prepareOnceOpen();

  std::string addFontFile(const std::string& path) override;
  TextExtent measure(const TextLayout& layout) override;
  TextBitmap paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit) override;

 private:
  class Typesetter;
  const Typesetter& typesetter();

  std::unique_ptr<Typesetter> typesetter_;
};

}  // namespace platform
