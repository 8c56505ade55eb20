#pragma once

#include <cstdint>
#include <string_view>

#include "room/Types.h"

namespace room {

// The dark strip on the felt that tells the amount of a bet or a pot, with room for its pile at the left end. It is
// anchored at its centre, and hidden while the amount is 0.
class BetPlate : public Node {
 public:
  static constexpr std::string_view kCommonPicture = "image/commonroom/bet_bg.png";

  struct Options {
    Size size{120, 30};
    float textLeft = -14;  // from the centre
    Color color;
    std::string_view picture = kCommonPicture;
  };

  explicit BetPlate(const Options& options);

  void setAmount(std::int64_t amount);
  // The strip's size stays.
  void setPicture(std::string_view picture);

 private:
  Label& text_;
  NineSlice& strip_;
};

}  // namespace room
