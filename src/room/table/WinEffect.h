#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Time.h"
#include "room/Types.h"

namespace room {

// What a win over a seat is drawn with, and when.
struct WinArt {
  std::string_view plate, badge;  // the badge lies on the plate, which swells and shrinks
  std::string_view stars, sparks, light;
  Vec2 lightAt{0, -40};
  std::vector<base::Seconds> moreStars;  // further bursts after the first
  std::optional<std::string_view> halo;  // turns once behind the plate while it plays
  std::array<base::Seconds, 4> swell;    // to larger, smaller, larger and back; the effect lasts as long
};

// Pok Deng's art, which hold'em shares.
extern const WinArt kCardWin;
// Gaple's, which King shares.
extern const WinArt kDominoWin;

// The stars, the light and the "winner" badge over a seat that takes a pot. It plays once and removes itself.
class WinEffect : public Node {
 public:
  explicit WinEffect(const WinArt& art);
};

}  // namespace room
