#pragma once

#include "room/Types.h"

namespace qiuqiu {

// A hand that taps the own tiles, to tell a new player that they can be laid out otherwise. It shows on the first
// three deals on a phone and never again. The room must hold kSheet.
class HandGuide : public room::Node {
 public:
  static constexpr std::string_view kSheet = "image/commonroom/guides.sheet";
  static constexpr std::string_view kShowings = "showtimes";  // in the settings store
  static constexpr int kMostShowings = 3, kFrames = 13;

  HandGuide();

  void show();
  void hide();
  bool isShowing() const;

 private:
  room::Sprite& guide_;
};

}  // namespace qiuqiu
