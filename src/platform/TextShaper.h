#pragma once

#include <string>
#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// All that decides where a text's glyphs go, in design units.
struct TextLayout {
  std::string_view text;  // any bytes
  float fontSize = 24;
  bool bold = false;
  float wrapWidth = 0;  // 0: lines break only at line feeds
  TextAlign align = TextAlign::Left;
  std::string_view font;  // a family to try before the usual ones
};

// An outline or a shadow is left out when its colour is transparent. Alpha is not premultiplied here.
struct TextPaint {
  Rgba color;
  Rgba outlineColor;
  float outlineWidth = 0;
  Rgba shadowColor;
  float shadowX = 0, shadowY = 0;  // y down
};

struct TextExtent {
  float width = 0;  // of the longest line
  float height = 0;
  int lines = 0;
};

struct TextBitmap {
  Bitmap bitmap;
  int left = 0, top = 0;  // its corner, in pixels from the top left of the extent
};

// Lays out and paints text in any script, with font fallback and colour emoji.
class TextShaper {
 public:
  virtual ~TextShaper() = default;

  // Makes a font file, by its full path, usable. Gives its family, or "" when it is no font.
  virtual std::string addFontFile(const std::string& path) = 0;

  virtual TextExtent measure(const TextLayout& layout) = 0;
  virtual TextBitmap paint(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit) = 0;
};

}  // namespace platform
