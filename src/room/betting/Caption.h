#pragma once

#include "room/Types.h"
#include "ui/NumberImage.h"

namespace room::betting {

// The face of a betting button: a word, an amount or both, centred on its position and shrunk to fit. A text writes a
// word as its letter: "c200" is the picture of "call" and 200.
class Caption : public ui::NumberImage {
 public:
  struct Options {
    std::string_view digits;
    std::vector<std::pair<char, std::string_view>> words;
    float widest = 184;
  };

  explicit Caption(const Options& options);

  void show(std::string_view text);

 private:
  float widest_;
};

}  // namespace room::betting
